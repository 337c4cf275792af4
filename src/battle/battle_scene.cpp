/*
 * Assembles the battle for a game mode and gives the player code access to the battle in progress.
 * BuildBattleScene adds the field, the combat managers and the interface, and finally the manager
 * that suits the mode. RunningBattle looks up the current manager at each call, so it keeps no
 * battle of its own and can also be asked between battles.
 */
#include "battle/battle_scene.h"

#include "battle/combat/combat_managers.h"
#include "battle/field/field.h"
#include "battle/hud/battle_interface.h"
#include "battle/hud/random/ui_gameplay_random_view.h"
#include "battle/hud/ui_gameplay_normal_view.h"
#include "battle/modes/endless/game_play_infinity_manager.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "battle/modes/stage/game_play_normal_manager.h"
#include "engine/core/port.h"
#include "engine/scene/node.h"
#include "player/ports/running_battle.h"

namespace redoubt {
namespace {

class RunningBattle final : public RunningBattlePort {
    GameModeType GameMode() const override {
        return GamePlayManager::instance ? GamePlayManager::instance->gameModeType : GameModeType::normal;
    }

    Observable<EncryptInt>* GetItemAbility(AbilityIndex ability) override {
        // The result is null unless a random-mode battle is found, so callers must check it.
        GamePlayModeRandomManager* battle = GamePlayModeRandomManager::Running();
        return battle ? &battle->GetItemAbility(ability) : nullptr;
    }

    void AddAbilityUsed(AbilityIndex ability, int count) override {
        // Without a running battle the use goes uncounted.
        if (GamePlayManager::instance) GamePlayManager::instance->AddAbilityUsed(ability, count);
    }

    void RecordWaveHighAbilityUsed(AbilityIndex ability, int count) override {
        if (GamePlayManager::instance) GamePlayManager::instance->RecordWaveHighAbilityUsed(ability, count);
    }
};

// The cases here and in AddManager must match, or a mode gets a view that does not belong to its
// manager. A mode without a case gets the normal view and the normal manager.
View HudOf(GameModeType mode) {
    switch (mode) {
        case GameModeType::infinite: return Make<UIGameplayInfiniteView>();
        case GameModeType::random: return Make<UIGameplayRandomView>();
        default: return Make<UIGameplayNormalView>();
    }
}

GamePlayManager& AddManager(Node& node, GameModeType mode) {
    switch (mode) {
        case GameModeType::infinite: return node.Add<GamePlayInfinityManager>();
        case GameModeType::random: return node.Add<GamePlayModeRandomManager>();
        default: return node.Add<GamePlayNormalManager>();
    }
}

}  // namespace

void BuildBattleScene(Node& scene, GameModeType mode) {
    AddField(scene);
    AddCombatManagers(scene);
    AddBattleInterface(scene, HudOf(mode));
    // Last, so that everything else has had its first frame when the stage starts.
    AddManager(scene.AddChild("manager"), mode);
}

void ConnectBattlePorts() {
    Port<RunningBattlePort>::Connect<RunningBattle>();
    Port<BalanceLogPort>::Connect<BalanceLogPort>();
}

}  // namespace redoubt
