/*
 * Places the stage grid beside an info panel that is wrapped around the rewards, and keeps the
 * panel in step with the grid. The two sides don't call each other: the subscription made in
 * `Start` turns each selected number into its config row and hands that to both presenters.
 */
#include "menu/stages/tab_stage_select_presenter.h"

#include "config/config_manager.h"
#include "config/tables/stage_config.h"
#include "menu/hub/menu_views.h"
#include "menu/hub/popup_mission_list.h"
#include "menu/stages/info_stage_presenter.h"
#include "menu/stages/reward_stage_presenter.h"
#include "menu/stages/stage_grid.h"
#include "player/controllers/required.h"

namespace redoubt {

View TabStageSelectPresenter::Build() {
    const View grid = Panel(Column(Gap::Small, TitleBanner("banner_stage", "tab_stage", "menu_campaign_title"),
                                   Make<ScrollViewStagePresenter>().BIND(stagePresenter).Grow()));
    const View heading = Row(Gap::Tiny, Icon("gift", 48), Label("menu_stage_rewards", TextStyle::Small).TextSize(32));
    const View rewards =
        Well(Column(Gap::Small, heading.Centered(), Make<RewardStagePresenter>().BIND(rewardStagePresenter))
                 .Pack(Justify::Center))
            .Padding(Gap::Small)
            .Width(314);
    const View info = MakeAround<InfoStagePresenter>(rewards).BIND(infoPresenter);
    return SplitPage(grid, View().Add(info).Name("parentTabMapNormal"));
}

void TabStageSelectPresenter::Start() {
    // Must stay ahead of the subscription, which then starts with the newest stage already
    // selected.
    stagePresenter->SpawnItem(GameModeType::normal);
    Subscribe(*PopupMissionList::stageSelect, [this](int stage) {
        // Kept as a reference into the config, because `RewardStagePresenter` stores the row's
        // address.
        const auto& row =
            Required(ConfigManager::GetConfig<StageConfig>().GetStage(GameModeType::normal, stage), "stage", stage);
        infoPresenter->SetData(row);
        rewardStagePresenter->SetData(row);
    });
}

}  // namespace redoubt
