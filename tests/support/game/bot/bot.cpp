/*
 * Plays a running battle by looking at it every few frames and tapping. PlayBattle waits until the
 * battle can be played, then Bot::Play loops: it notes a new wave, follows a tutorial, and either
 * answers a dialog or acts. Outlook is refreshed once a wave and shared by the ability, card and
 * building code, while Hands does the tapping for them.
 */
#include "support/game/bot/bot.h"

#include "battle/dialogs/popup_victory.h"
#include "battle/modes/game_play_manager.h"
#include "battle/turrets/tower_manager.h"
#include "engine/core/log.h"
#include "engine/core/stream.h"
#include "engine/core/time.h"
#include "framework/common/time_controller.h"
#include "framework/popup/popup_manager.h"
#include "support/game/bot/builder.h"
#include "support/game/bot/card_play.h"
#include "support/game/bot/hands.h"
#include "support/game/bot/outlook.h"
#include "support/game/bot/tactics.h"
#include "support/game/game_driver.h"
#include "support/game/hand_follower.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

constexpr int framesBetweenLooks = 6;
/// Seconds at the screen, after which a wave counts as stuck.
constexpr double longestWave = 600;

class Bot {
public:
    Bot(GameDriver& game, const BotOptions& options) : game(game), options(options) {
        // Game time is summed on every frame, not on every look, so that no frame's share is lost.
        // The callback keeps this, so the bot must not be moved while subscribed.
        clock.Subscribe(EveryFrame(), [this] { seconds += TimeController::deltaTimeGame(); });
    }

    BattleResult Play() {
        while (!IsOver()) {
            // Must precede the deadline check: deadline is 0 until BeginWave sets it.
            if (wave != battle.GetWaveCurrent()) BeginWave();
            if (Time::SinceStartup() > deadline) Fail("wave {} does not end", wave);
            if (Tutorial().IsTutorialForGameplay()) FollowHand(game);
            // An open dialog takes the whole look; the bot acts on the field only once none is
            // left.
            PopupManager::countListPopupOpen() > 0 ? AnswerDialog() : Act();
            game.Step(framesBetweenLooks);
        }
        return {.isWon = IsWon(),
                .wave = battle.GetWaveCurrent(),
                .baseHp = std::max<int>(battle.hpMainBase.Get(), 0),
                .minutes = seconds / 60,
                .turrets = static_cast<int>(TowerManager::instance->lTurret.size())};
    }

private:
    static bool IsWon() { return PopupManager::GetPopup<PopupVictory>() != nullptr; }

    bool IsOver() const {
        // With untilWave at 5, play stops as soon as the counter reads 5, and the result then says
        // not won although nothing is lost.
        return IsWon() || battle.hpMainBase.Get() <= 0 ||
               (options.untilWave && battle.GetWaveCurrent() >= *options.untilWave);
    }

    void BeginWave() {
        wave = battle.GetWaveCurrent();
        deadline = Time::SinceStartup() + longestWave;
        outlook.Update();
    }

    /// Takes a gift, and puts off a review.
    void AnswerDialog() {
        for (const char* button : {"btnTake", "btnLater"}) {
            // If neither button can be tapped nothing happens, and the deadline of the wave goes
            // on counting.
            if (game.CanTap(button)) hands.Press(button);
        }
    }

    void Act() {
        // Stands before the idle check, so a bot that only watches still speeds the battle up.
        // There is one press a look until the speed is triple.
        if (battle.speedUp.Get() != SpeedUpType::speedX3) hands.Press("btnSpeedUp");
        if (options.isIdle) return;
        hands.CloseTilePopup();
        UseAbilities(hands, outlook);
        IsRandomBattle() ? PlayCard(hands, outlook) : builder.Spend();
        ClearObstacles(hands);
    }

    // Members are initialised in this order: hands needs game, and builder reads options.onlyKind,
    // so both references come first.
    GameDriver& game;
    const BotOptions& options;
    GamePlayManager& battle = *GamePlayManager::instance;
    Hands hands{game};
    Outlook outlook;
    Builder builder{hands, outlook, options.onlyKind};
    int wave = 0;
    double deadline = 0;
    double seconds = 0;
    Subscriptions clock;
};

}  // namespace

BattleResult PlayBattle(GameDriver& game, const BotOptions& options) {
    // Health above zero is part of the condition because IsOver takes a base without health for a
    // defeat.
    const auto hasBegun = [] { return GamePlayManager::instance && GamePlayManager::instance->hpMainBase.Get() > 0; };
    game.Until(hasBegun, "a battle");
    game.UntilGone("cover");
    return Bot(game, options).Play();
}

}  // namespace redoubt
