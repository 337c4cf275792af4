#include "menu/stages/tab_stage_select_presenter.h"

#include "menu/hub/menu_views.h"
#include "menu/hub/popup_mission_list.h"
#include "menu/stages/info_stage_presenter.h"
#include "menu/stages/stage_grid.h"

namespace redoubt {

View TabStageSelectPresenter::Build() {
    const View grid = Panel(Column(Gap::Small, TitleBanner("banner_stage", "tab_stage", "menu_campaign_title"),
                                   Make<ScrollViewStagePresenter>().BIND(stagePresenter).Grow()));
    const View rewards = Well(View()).Padding(Gap::Small).Width(314);
    const View info([rewards](Node& node) { node.Add<InfoStagePresenter>().Build(rewards)(node); });
    return Row(Gap::Medium, grid.Grow(2), View().Add(info.BIND(infoPresenter)).Name("parentTabMapNormal").Grow(3.2f))
        .AlignItems(Align::Stretch);
}

void TabStageSelectPresenter::Start() {
    stagePresenter->SpawnItemByGrid(GameModeType::normal).Forget();
    Subscribe(*PopupMissionList::stageSelect,
              [this](int stage) { infoPresenter->SetData(GameModeType::normal, stage); });
}

}  // namespace redoubt
