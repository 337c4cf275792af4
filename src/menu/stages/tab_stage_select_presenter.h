#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class InfoStagePresenter;
class RewardStagePresenter;
class ScrollViewStagePresenter;
class View;

/// The campaign's tab: the grid of stages, and beside it the one in `PopupMissionList::stageSelect`.
class TabStageSelectPresenter : public Component {
public:
    View Build();

private:
    void Start() override;

    Ref<ScrollViewStagePresenter> stagePresenter;
    Ref<InfoStagePresenter> infoPresenter;
    Ref<RewardStagePresenter> rewardStagePresenter;
};

}  // namespace redoubt
