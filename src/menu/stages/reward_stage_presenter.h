#pragma once

#include <array>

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
    /// The amounts of a first and of a later victory for a number of stars.
    struct Amounts {
        int stars;
        Ref<Text>& txtFirst;
        Ref<Text>& txtRetry;
    };

    View Tier(int stars, const View& amounts);
    std::array<Amounts, 3> ByStars();
    void ShowAmounts(bool isFirstVictory);

    Ref<Text> txtCompleteReward3Star, txtCompleteRewardRetry3Star;
    Ref<Text> txtCompleteReward2Star, txtCompleteRewardRetry2Star;
    Ref<Text> txtCompleteReward1Star, txtCompleteRewardRetry1Star;
    Ref<GroupFirstClearRewardPresenter> layoutFirstClear;
    /// Follows the retry card for the stage shown.
    Subscription disposable;
    const StageConfigItem* stage = nullptr;
};

}  // namespace redoubt
