#pragma once

#include "framework/view/view.h"

namespace redoubt {

class Button;
class CanvasGroup;
class Image;
class LocalizedText;
class ReddotMissionPresenter;
class Slider;
class Text;
struct DailyMissionModelItem;
struct MissionConfigItem;

/// One daily mission: its progress, and its gold, which is claimed once free and once more for an ad.
class ItemDailyMissionPresenter : public Component {
public:
    View Build();
    void Setup(const MissionConfigItem& row);

private:
    void ShowProgress(const MissionConfigItem& row, const DailyMissionModelItem& record);
    void ShowClaims(const DailyMissionModelItem& record);

    Ref<Image> imgMission;
    Ref<Text> txtAmount, txtProgress;
    Ref<LocalizedText> txtNameMission;
    Ref<Slider> sliderProgress;
    Ref<Node> objLock;
    Ref<Button> btnReceive, btnWatchAds;
    Ref<CanvasGroup> grayscaleBtnReceive;
    Ref<ReddotMissionPresenter> reddotMissionPresenter;
    Subscriptions disposables;
};

}  // namespace redoubt
