#pragma once

#include "battle/hud/ui_gameplay_view.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/tables/turret_config.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/tower_controller.h"
#include "support/game/battle_game.h"

namespace redoubt {

/// A battle of a player who owns every turret and three of each item, and whose base outlasts any test.
class EquippedBattle : public BattleGame {
public:
    /// Free ground and road on the first stage.
    static constexpr Vec2i ground{5, 4}, otherGround{7, 5}, road{6, 7};

    explicit EquippedBattle(GameModeType mode = GameModeType::normal, int stage = 1, DriverOptions options = {})
        : BattleGame(mode, stage, std::move(options)) {
        for (const TurretConfigItem& turret : ConfigManager::GetConfig<TurretConfig>().listConfigItems)
            TowerController::UnlockTower(turret.index, true);
        for (AbilityIndex item : GetListAbilityCount()) AbilityController::SetAbility(item, 3);
        Battle().hpMainBase.Set(1000);
        Wait(1);
    }

    static void ClearFirstStages() { StageController::UnlockStage(6, true); }
    static std::int64_t Currency() { return Battle().currency.Get(); }
    static int Stock(AbilityIndex item) { return AbilityController::GetCount(item)->Get(); }
    static std::vector<Ref<TowerObject>> TurretsOn(Vec2i cell) { return TowerManager::instance->GetTurrets(cell); }

    /// As an impatient player does: the second tap lands while the first is still closing its popup.
    void DoubleTap(std::string_view name) {
        Until([&] { return CanTap(name); }, name);
        Wait(0.3);
        const Vec2 point = CenterOf(name);
        TapAt(point);
        TapAt(point);
        Wait(0.3);
    }

    void SelectFromBag(std::string_view item) {
        UIGameplayView::instance->EndCooldownInventory();
        Tap("btnInventory");
        Tap(item);
    }
};

}  // namespace redoubt
