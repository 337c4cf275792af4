#pragma once

#include <functional>
#include <optional>

#include "config/config_manager.h"
#include "engine/scene/scenes.h"
#include "framework/popup/transition_effect.h"
#include "menu/hub/menu_scene.h"
#include "menu/hub/popup_mission_list.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/tower_controller.h"
#include "support/game/game_driver.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {

/// A tutorial that allows what it is told to, and counts what the menu reports.
struct WatchingTutorial : TutorialPort {
    bool isProgressTutorial() const override { return inProgress; }
    bool IsCanPressSkillCardItem(SkillCardIndex card) const override { return !onlyCard || card == *onlyCard; }
    bool IsCanPressUpgradeSkillCard() const override { return !onlyCard; }
    void EndStepTutorial(bool) override { ++stepsEnded; }
    void StartTutorialOtherBasic() override { ++searches; }
    void StartTutorialRandom() override { ++randomStarts; }

    bool inProgress = false;
    std::optional<SkillCardIndex> onlyCard;
    int stepsEnded = 0, searches = 0, randomStarts = 0;
};

/// The started game, standing in the menu, with empty scenes for battles.
class HubGame : public GameDriver {
public:
    /// `progress` shapes the saves just before the menu is first built.
    explicit HubGame(std::function<void()> progress = {}, DriverOptions options = {}, GameOptions game = {})
        : GameDriver(std::move(options), std::move(game), Tutorials::shown) {
        Scenes::Register(SceneName::menu, [this, progress](Node& scene) {
            if (!tutorial) {
                tutorial = &Port<TutorialPort>::Connect<WatchingTutorial>();
                if (progress) progress();
            }
            BuildMenuScene(scene);
        });
        for (const char* battle : {SceneName::gameplay, SceneName::infinite, SceneName::random})
            Scenes::Register(battle, [](Node&) { TransitionEffect::StartScene(); });
        Settle();
    }

    void ReturnToMenu() {
        Scenes::Load(SceneName::menu);
        Step(2);
        Settle();
    }

    WatchingTutorial* tutorial = nullptr;

private:
    void Settle() {
        UntilScene(SceneName::menu);
        Wait(1);
    }
};

/// Reaches a stage with three stars on all before it, and none of the dialogs that would greet such a player.
inline void ReachStage(int stage) {
    StageController::UnlockStage(stage, true);
    *StageController::isOpenClearNewStage = false;
    *PopupMissionList::isOpenGame = false;
}

/// Has cleared stage 6, owns every turret and is rich, so that every tab is open.
inline void Veteran() {
    ReachStage(6);
    StageController::SetAmountStar(6, 2);
    for (const ObjectIndex turret : GetAllTurret()) TowerController::UnlockTower(turret, true);
    CurrencyController::SetCurrencyGold(50'000);
}

/// The row of a table, for a test to change.
template <class Row>
Row& Edit(const Row* row) {
    return const_cast<Row&>(*row);
}

}  // namespace redoubt
