#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/view/view.h"

namespace redoubt {

class GroupFirstClearRewardPresenter;
class Text;
struct StageConfigItem;

/// What the next victory on a stage would pay for three, two and one stars, and the items of its first clear.
/// A column at least 290 wide, with no background of its own.
class RewardStagePresenter : public Component {
public:
    View Build();
    void SetData(const StageConfigItem& stage);

private:
    View Tier(int stars);

    /// The amounts of a first and of a later victory, from three stars down.
    std::vector<Ref<Text>> txtCompleteReward;
    std::vector<Ref<Text>> txtCompleteRewardRetry;
    Ref<GroupFirstClearRewardPresenter> layoutFirstClear;
    Subscription skillCard;
};

}  // namespace redoubt
