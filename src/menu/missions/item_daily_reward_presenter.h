#pragma once

#include "framework/view/view.h"

namespace redoubt {

class Image;
class LocalizedText;
class RewardPart;
struct DailyRewardConfigItem;

/// One day of the calendar: a free reward above one for an ad. Which day is today is settled when it is filled.
class ItemDailyRewardPresenter : public Component {
public:
    View Build();
    void SetData(const DailyRewardConfigItem& row, bool isEndDay);

private:
    Ref<LocalizedText> txtDay;
    Ref<Image> imgDay;
    Ref<Node> layoutHightlight, layoutNextDay, layoutHightLightNextDay;
    Ref<RewardPart> freePart, adsPart;
};

}  // namespace redoubt
