/*
 * Builds the column of battle buttons and ties each one to the state that it changes. Clicks on
 * speed, pause, zoom, airway and collapse set observables in GamePlayManager or UIGameplayView,
 * and the subscriptions repaint the buttons from those, so a change made elsewhere shows just the
 * same. Speed and pause also set the time scale there. The two offers open popups instead. Build
 * must come before InitButtons, which uses the references bound in it and needs both of those
 * instances.
 */
#include "battle/hud/layout_button_presenter.h"

#include "battle/dialogs/gold_offers.h"
#include "battle/hud/battle_currency.h"
#include "battle/hud/ui_gameplay_view.h"
#include "battle/modes/game_play_manager.h"
#include "battle/tile_popups/click_tile_popup_manager.h"
#include "battle/tile_popups/popup_place_change_turret.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/core/enum_names.h"
#include "engine/core/stream.h"
#include "framework/common/time_controller.h"
#include "player/models/buff_model.h"
#include "player/models/tutorial_model.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

constexpr float glyphSize = 54;
// Used by Build to space the column and by GetLayoutSize to add it up, so the two must go on
// sharing it.
constexpr float keyGap = 1;

template <class... Faces>
View Key(Tone tone, const Faces&... faces) {
    return Pressable(Stack(faces...).Padding({0, 0, 0, 12}).Background(TonedSprite("button", tone)))
        .Size(Theme::touchSize);
}

/// The face of a button that is switched on.
View Lit() {
    return View().Background(TonedSprite("button", Tone::amber)).Fill().Hidden();
}

View Footnote() {
    return Value({}, TextStyle::Small).TextSize(Theme::smallestText);
}

// The value itself serves as the index, so the enum must count up from 0 without gaps, in the
// order of enumValues. With three steps, 1 goes to 2, and 2 goes to (2 + 1) % 3 = 0.
template <class Step>
void Cycle(Observable<Step>& step) {
    step.Set(enumValues<Step>[(static_cast<std::size_t>(step.Get()) + 1) % enumValues<Step>.size()]);
}

GamePlayManager& Battle() {
    return *GamePlayManager::instance;
}

bool IsGoldBuffActive() {
    return Battle().buffActivatingRx.Contains(AdBuffType::buff_gold_kill_object);
}

// Reads the step afresh, so a speed chosen during a pause takes effect when the battle resumes.
void RunAtChosenSpeed() {
    TimeController::SetTimeScale(ConfigManager::GetConfig<GeneralConfig>().GetSpeedGameplay(Battle().speedUp.Get()));
}

void OfferGoldBuff() {
    if (!Tutorial().IsCanPressUIGamePlay()) return;
    // With the buff already running, the player gets a toast and no popup; a press that the
    // tutorial forbids gives no answer at all.
    if (IsGoldBuffActive()) return ToastManager::DisplayToast("uitext_ad_buff_activate_in_battle_in_use");
    PopupManager::OpenPopup<PopupAdGoldBuff>();
}

void OfferGoldPlus() {
    if (!Tutorial().IsCanPressUIGamePlay()) return;
    // Whatever its name suggests, amountReceviedGold is read as what is still left to claim: at 0
    // the offer is refused, and the red dot goes out.
    if (Battle().amountReceviedGold.Get() <= 0) return ToastManager::DisplayToast("uitext_free_reward_none_left");
    PopupManager::OpenPopup<PopupAdGoldPlus>();
}

void TogglePause() {
    // Both conditions must hold to block the button, so a tutorial that is not for gameplay leaves
    // pausing possible.
    if (Tutorial().isRuningTutorial().Get() && Tutorial().IsTutorialForGameplay()) return;
    Battle().isPause.Set(!Battle().isPause.Get());
}

}  // namespace

View LayoutButtonPresenter::Build() {
    // The airway toggle heads the group: the tutorial's hand points at it from above, where it covers no other button.
    const View buttons = Column(
        keyGap, Key(Tone::blue, Lit().BIND(imgSelectEnableAir), Glyph("plane", glyphSize)).BIND(btnEnableAir),
        OfferButtons(), ZoomButton(),
        Key(Tone::blue, Lit().BIND(imgSelectSpeedUp), Glyph("speed", glyphSize).BIND(imgSpeedUp)).BIND(btnSpeedUp),
        Key(Tone::blue, Lit().BIND(imgSelectPause), Glyph("pause", glyphSize).BIND(iconPause)).BIND(btnPause),
        Key(Tone::blue, Glyph("gear", glyphSize)).BIND(btnSetting));
    // The collapse button stands outside layoutExpandGroupBtn; inside it, it would vanish with the
    // group and nothing here could bring the group back.
    return Column(keyGap, buttons.BIND(layoutExpandGroupBtn),
                  Key(Tone::slate, Glyph("chevron_right", 44).BIND(imgCollapseGroupBtn)).BIND(btnCollapseGroupBtn));
}

Views LayoutButtonPresenter::OfferButtons() {
    const View buff =
        Key(Tone::violet, Lit().BIND(imgSelectGoldBuff), GoldBuffIcon(66),
            Footnote().Pin(Anchor::BottomRight, {-10, 10}).BIND(txtGoldBuffCount), RedDot().BIND(reddotGoldBuff));
    const View plus =
        Key(Tone::violet, BattleCurrencyIcon(52).Pin(Anchor::Top, {0, -6}),
            Footnote().Pin(Anchor::Bottom, {0, 10}).BIND(txtAmountGoldPlus), RedDot().BIND(reddotGoldPlus));
    return {buff.BIND(btnGoldBuff), plus.BIND(btnGoldPlus)};
}

View LayoutButtonPresenter::ZoomButton() {
    // Runs once for each zoom value and gathers the dashes in imgDashZoomIn in that order, which
    // InitZoom relies on when it uses the value as an index.
    const auto dash = [this](ZoomInCamType) { return Picture("ui/hud/dash").BIND(imgDashZoomIn); };
    return Key(Tone::blue, Glyph("zoom_in", 48).Pin(Anchor::Top, {-6, -7}),
               Footnote().Pin(Anchor::TopRight, {-10, -6}).BIND(txtLevelZoomIn),
               Row(2, Each(enumValues<ZoomInCamType>, dash)).Pin(Anchor::Bottom, {0, 21}))
        .BIND(btnZoomCam);
}

void LayoutButtonPresenter::InitButtons() {
    InitOffers();
    InitClock();
    InitZoom();
    InitAirway();
    InitCollapse();
    Subscribe(btnSetting->onClick, [] { UIGameplayView::instance->ExitGamePlay(); });
}

void LayoutButtonPresenter::InitOffers() {
    // The label is written this once, so gameModeType must have its final value before
    // InitButtons.
    const int grant = ConfigManager::GetConfig<GeneralConfig>().GetAddBuffReceiveGold(Battle().gameModeType);
    txtAmountGoldPlus->SetText("+" + std::to_string(grant));
    Subscribe(GetPlayerModel<BuffModel>().GetAdBuff(AdBuffType::buff_gold_kill_object).count,
              [this](int held) { txtGoldBuffCount->SetText(std::to_string(held)); });

    const Observable<bool>& isTaught = GetPlayerModel<TutorialModel>().isCompleteTutorialGameplay;
    // One handler serves three sources because each red dot depends on two of them: the end of the
    // gameplay tutorial, and the state of its own offer.
    Subscribe(AnyOf(Battle().buffActivatingRx.CountRx(), Battle().amountReceviedGold, isTaught), [this, &isTaught] {
        imgSelectGoldBuff->SetActive(IsGoldBuffActive());
        reddotGoldBuff->SetActive(isTaught.Get() && !IsGoldBuffActive());
        reddotGoldPlus->SetActive(isTaught.Get() && Battle().amountReceviedGold.Get() > 0);
    });
    Subscribe(btnGoldBuff->onClick, OfferGoldBuff);
    Subscribe(btnGoldPlus->onClick, OfferGoldPlus);
}

void LayoutButtonPresenter::InitClock() {
    Subscribe(btnSpeedUp->onClick, [] { Cycle(Battle().speedUp); });
    Subscribe(btnPause->onClick, TogglePause);
    Subscribe(Battle().speedUp, [this](SpeedUpType speed) { OnSpeedChanged(speed); });
    Subscribe(Battle().isPause, [this](bool isPaused) { OnPauseChanged(isPaused); });
}

void LayoutButtonPresenter::OnSpeedChanged(SpeedUpType speed) {
    imgSelectSpeedUp->SetActive(speed != SpeedUpType::normal);
    imgSpeedUp->SetSprite(Sprite(speed == SpeedUpType::speedX3 ? "ui/glyph/speed_3" : "ui/glyph/speed"));
    // While the clock is frozen only the look changes. Without this test, changing the speed
    // during a pause would set the battle running; OnPauseChanged applies the step later.
    if (TimeController::timeScaleGame() != TimeController::TIME_FREEZE) RunAtChosenSpeed();
}

void LayoutButtonPresenter::OnPauseChanged(bool isPaused) {
    imgSelectPause->SetActive(isPaused);
    iconPause->SetSprite(Sprite(isPaused ? "ui/glyph/play" : "ui/glyph/pause"));
    // Pausing ends here, so the popup below is closed on resuming and not on pausing.
    if (isPaused) return TimeController::SetTimeFreeze();

    // The clock comes first: a popup that was opened during a pause brings that pause back as it closes.
    RunAtChosenSpeed();
    ClickTilePopupManager& popups = *ClickTilePopupManager::instance;
    auto* change = popups.GetPopupClick<PopupPlaceChangeTurret>();
    // The popup for changing a turret stays open while a tutorial is in progress, and there may be
    // none to close.
    if (change && !Tutorial().isProgressTutorial()) popups.ClosePopupClick(*change);
}

void LayoutButtonPresenter::InitZoom() {
    Subscribe(btnZoomCam->onClick, [] {
        if (Tutorial().IsCanPressUIGamePlay()) Cycle(Battle().zoomInCamType);
    });
    Subscribe(Battle().zoomInCamType, [this](ZoomInCamType zoom) {
        const auto level = static_cast<std::size_t>(zoom);
        // Every dash is darkened first, so that just the current one is lit. A zoom value of 1
        // lights the second dash and writes "2", as the values count from 0.
        for (const auto& dash : imgDashZoomIn) dash->color = Theme::ink;
        imgDashZoomIn[level]->color = Color::White();
        txtLevelZoomIn->SetText(std::to_string(level + 1));
    });
}

void LayoutButtonPresenter::InitAirway() {
    Subscribe(btnEnableAir->onClick, [] {
        if (!Tutorial().IsCanPressEnableAir()) return;
        // The flag changes before the tutorial step ends, so whatever reacts to the end of that
        // step already finds the new value.
        Battle().isEnableAirRx.Set(!Battle().isEnableAir());
        Tutorial().EndStepTutorial(true);
    });
    Subscribe(Battle().isEnableAirRx, [this](bool isAir) { imgSelectEnableAir->SetActive(isAir); });
}

void LayoutButtonPresenter::InitCollapse() {
    Observable<bool>& isCollapsed = UIGameplayView::instance->isCollapseGroupBtn;
    Subscribe(btnCollapseGroupBtn->onClick, [&isCollapsed] { isCollapsed.Set(!isCollapsed.Get()); });
    Subscribe(isCollapsed, [this](bool collapsed) {
        layoutExpandGroupBtn->SetActive(!collapsed);
        // One chevron serves both states, turned a quarter one way or the other.
        imgCollapseGroupBtn->SetLocalRotation(collapsed ? 90 : -90);
    });
}

void LayoutButtonPresenter::SetActiveEnableAirButton(bool show) {
    btnEnableAir->SetActive(show);
}

Vec2 LayoutButtonPresenter::GetLayoutSize() const {
    // Hidden, the buttons keep the size of their last layout.
    const Vec2 expand = RectOf(*layoutExpandGroupBtn).Size();
    const Vec2 collapse = RectOf(btnCollapseGroupBtn->GetNode()).Size();
    // Adds the two up as Build stacks them: a group of 90 by 500 over a button of 90 by 90 gives
    // 90 by 500 + 1 + 90 = 591.
    return {std::max(expand.x, collapse.x), expand.y + keyGap + collapse.y};
}

Vec2 LayoutButtonPresenter::GetPosButtonEnableAircraft() const {
    return btnEnableAir->GetNode().Position();
}

}  // namespace redoubt
