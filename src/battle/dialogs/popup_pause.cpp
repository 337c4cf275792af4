/*
 * Shows the pause menu and carries out the choice made in it. Start wires the buttons: settings,
 * help and cheats open over the pause, while Exit and Restart end the current run. Exit reports
 * and ends the stage before it loads the menu, and Restart waits for the stage's own restart and
 * closes the popup only if that succeeds.
 */
#include "battle/dialogs/popup_pause.h"

#include "battle/hud/ui_gameplay_view.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "online/ads/watch_ads_manager.h"
#include "online/analytics/analytics_events.h"
#include "widgets/kit.h"
#include "widgets/ports/dialogs_port.h"
#include "widgets/rewards/popup_recevied_reward.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

// Shows the gold of a random-mode run. Outside that mode Running() gives null, and a run that
// earned 0 gold has nothing to show, so in both cases no popup appears.
void ShowEndOfRunReward() {
    const auto* battle = GamePlayModeRandomManager::Running();
    if (battle && battle->rewardGoldEndMode > 0)
        PopupReceviedReward::ShowReceviedReward(ObjectReceviedReward{NameItem::gold, battle->rewardGoldEndMode});
}

}  // namespace

View PopupPause::Build() {
    const View restart = GlyphButton(Tone::amber, "restart", "uitext_battle_restart")
                             .With<ButtonWatchAds>(LocationUI::combat_setting, ActionClick::click_restart_btn);
    const View exit = GlyphButton(Tone::red, "home", "uitext_battle_exit")
                          .With<ButtonWatchAds>(LocationUI::combat_setting, ActionClick::click_exit_btn);
    return Dialog(
        "uitext_pause_title",
        Column(Gap::Medium,
               Closing(GlyphButton(Tone::green, "play", "uitext_pause_resume")).Height(128).Name("btnResume"),
               Grid(2, Gap::Medium, GlyphButton(Tone::blue, "gear", "uitext_pause_settings").BIND(btnSetting),
                    GlyphButton(Tone::blue, "help", "uitext_pause_help").BIND(btnHelp), restart.BIND(btnRestart),
                    exit.BIND(btnExit)),
               NeutralButton(Value("Cheats", TextStyle::Button)).Hidden(!Dialogs().HasCheatTools()).BIND(btnCheatTool)),
        {.width = 920});
}

void PopupPause::Start() {
    PausingPopup::Start();
    Subscribe(btnExit->onClick, [this] { Exit(); });
    Subscribe(btnRestart->onClick, [this] { Restart().Forget(); });
    Subscribe(btnSetting->onClick, [] { Dialogs().OpenSettings(); });
    Subscribe(btnHelp->onClick, [] { Dialogs().OpenHelp(); });
    Subscribe(btnCheatTool->onClick, [] { Dialogs().OpenCheatToolGamePlay(); });
}

void PopupPause::Exit() {
    isFirstPause = true;
    UIGameplayView::instance->PressBtnExitOnPausePopup();
    GamePlayManager::instance->LogDataFirebase(ResultPlayContentType::Exit);
    GamePlayManager::instance->EndStage();
    // The function is handed over, not called here. It looks the battle up when it is invoked, so
    // the reward must still be readable through Running() at that moment.
    LoadSceneMenuFromGameplay(ShowEndOfRunReward);
    ClosePopup();
}

// Blocks or frees both ways of choosing: the canvas group covers the buttons, and the flag covers
// the back key, which the canvas group does not reach.
void PopupPause::SetChoosable(bool isChoosable) {
    GetNode().GetOrAdd<CanvasGroup>().interactable = isChoosable;
    canCloseByBackKey = isChoosable;
}

Task<> PopupPause::Restart() {
    // An endless mode first posts its score, and nothing else may be chosen meanwhile.
    SetChoosable(false);

    isFirstPause = false;
    UIGameplayView::instance->PressBtnRestartOnPausePopup();
    // Set back before the restart, so that a battle that was sped up does not carry its speed into
    // the new attempt.
    GamePlayManager::instance->speedUp.Set(SpeedUpType::normal);
    GamePlayManager::instance->LogDataFirebase(ResultPlayContentType::Restart);
    try {
        co_await GamePlayManager::instance->RestartStage();
    } catch (...) {
        // A restart that fails gives the other choices back.
        SetChoosable(true);
        // Passing the error on also skips ClosePopup below, so after a failure the popup is still
        // open and its buttons work again.
        throw;
    }
    // The choices stay blocked on success, since the popup is on its way out.
    ClosePopup();
}

}  // namespace redoubt
