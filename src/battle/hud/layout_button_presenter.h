#pragma once

#include <vector>

#include "config/enums/modes.h"
#include "engine/scene/component.h"
#include "framework/view/view.h"

namespace redoubt {

class Button;
class Image;
class Text;

/// The column of buttons at the bottom left. It is also where the battle's speed step and pause flag become the
/// game's time scale, whoever sets them.
class LayoutButtonPresenter : public Component {
public:
    View Build();
    void InitButtons();
    void SetActiveEnableAirButton(bool show);
    /// On the screen.
    Vec2 GetPosButtonEnableAircraft() const;
    /// The size of the whole group, also while it is collapsed.
    Vec2 GetLayoutSize() const;

private:
    Views OfferButtons();
    View ZoomButton();
    void InitOffers();
    void InitClock();
    void InitZoom();
    void InitAirway();
    void InitCollapse();
    void OnSpeedChanged(SpeedUpType speed);
    void OnPauseChanged(bool isPaused);

    Ref<Button> btnGoldPlus;
    Ref<Node> reddotGoldPlus;
    Ref<Text> txtAmountGoldPlus;
    Ref<Button> btnGoldBuff;
    Ref<Node> reddotGoldBuff;
    Ref<Node> imgSelectGoldBuff;
    Ref<Text> txtGoldBuffCount;
    Ref<Button> btnEnableAir;
    Ref<Node> imgSelectEnableAir;
    Ref<Button> btnZoomCam;
    std::vector<Ref<Image>> imgDashZoomIn;
    Ref<Text> txtLevelZoomIn;
    Ref<Button> btnSpeedUp;
    Ref<Node> imgSelectSpeedUp;
    Ref<Image> imgSpeedUp;
    Ref<Button> btnPause;
    Ref<Node> imgSelectPause;
    Ref<Image> iconPause;
    Ref<Button> btnSetting;
    Ref<Button> btnCollapseGroupBtn;
    Ref<Node> imgCollapseGroupBtn;
    Ref<Node> layoutExpandGroupBtn;
};

}  // namespace redoubt
