/*
 * Builds the battle HUD that the modes share, keeps it in step with the battle's observables, and
 * works out where things in the world can stand clear of its panels. Build lays out the nodes and
 * binds the references; Start then subscribes through those references, so it needs the built
 * tree. A mode takes part through virtual hooks that Build calls. For placement, a panel's
 * rectangle is turned from screen to world coordinates by InWorld, and HudPanel moves the box off
 * it.
 */
#include "battle/hud/ui_gameplay_view.h"

#include "battle/dialogs/popup_pause.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/hud/banner_wave.h"
#include "battle/hud/battle_currency.h"
#include "battle/hud/hud_look.h"
#include "battle/hud/hud_panel.h"
#include "battle/hud/layout_ability_top_presenter.h"
#include "battle/hud/layout_button_presenter.h"
#include "battle/modes/game_play_manager.h"
#include "engine/core/stream.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_tweens.h"
#include "framework/popup/transition_effect.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

/// Wide enough for its usual values, so that the panel does not twitch as they change.
View Amount(float width) {
    // The width is a minimum and not a limit, so a longer number still widens the panel.
    return Value({}, TextStyle::Heading).AlignText(Align::Start).MinSize(width, 0);
}

}  // namespace

View UIGameplayView::Build() {
    const View panels = View().Add(
        InfoPanel().Pin(Anchor::TopLeft, {margin, -margin}).BIND(layoutInfo),
        EnemiesPanel().Pin(Anchor::Top, {0, -margin}).BIND(layoutAmountEnemy),
        Make<LayoutAbilityTopPresenter>(CountsEveryAbility())
            .Pin(Anchor::TopRight, {-margin, -margin})
            .BIND(layoutAbilityTopPresenter),
        Make<LayoutButtonPresenter>().Pin(Anchor::BottomLeft, {edgeMargin, edgeMargin}).BIND(layoutButtonPresenter),
        BuildModePanels());
    // The order sets what lies over what: the damage flash comes first, beneath the panels. It is
    // untouchable so that it does not swallow taps meant for what lies under it, and hidden until
    // the base is hit. The flash and the banner's parent stay outside the safe area wrapper, which
    // holds the panels alone.
    return View().Add(View().Background("ui/hud/vignette").Untouchable().Hidden().BIND(damageFlash),
                      WithinSafeArea(panels), View().With<Canvas>(UiLayer::WaveBanner).BIND(parent));
}

View UIGameplayView::InfoPanel() {
    const View separator = View().Background("ui/hud/separator").Size(6, 48);
    return HudPlate(Row(Gap::Small, BattleCurrencyIcon(58).BIND(iconCurrency),
                        Amount(112).Tint(Theme::gold).BIND(txtCurrency), separator, Icon("shield", 58).BIND(iconBase),
                        Amount(56).BIND(txtHpMainBase), separator, Icon("wave", 54),
                        Label({}, TextStyle::Heading).TextSize(36).MaxWidth(290).BIND(txtWave)));
}

View UIGameplayView::EnemiesPanel() {
    // The dashes stand in for both numbers until a wave with a total above zero is known.
    const View count = Label("combat_enemies_left", TextStyle::Heading, {"-", "-"}).Width(150);
    return HudPlate(Row(Gap::Small, Icon("enemy", 54), count.BIND(txtEnemyRemain)));
}

void UIGameplayView::Start() {
    Subscribe(PopupManager::instance->onClickBtnBack, [this] { ExitGamePlay(); });
    TransitionEffect::StartScene();
    InitTutorial();

    GamePlayManager& battle = *GamePlayManager::instance;
    Subscribe(battle.currency, [this](EncryptLong amount) {
        txtCurrency->SetText(amount.ToString());
        Bump(*iconCurrency);
    });
    Subscribe(battle.hpMainBase, [this](int hp) { ShowBaseHp(hp); });
    // A change of either count redraws both numbers. While the total is zero the label keeps what
    // it last showed, so it never reads as a count out of nothing.
    Subscribe(AnyOf(EnemyManager::instance->amountDieEnemy, battle.totalEnemyOnWave), [this, &battle] {
        const int total = battle.totalEnemyOnWave.Get();
        if (total > 0) txtEnemyRemain->SetParameters({battle.remainEnemy(), total});
    });
    layoutButtonPresenter->InitButtons();
}

// The text and its colour follow every change, but the bump and the flash are for losses alone.
// shownHp starts at 0, so the first value counts as a gain: 0 to 20 shows 20 quietly, 20 to 18
// flashes, and 18 back to 20 does not. At 3 or less the number turns to the warning colour.
void UIGameplayView::ShowBaseHp(int hp) {
    constexpr int critical = 3;
    txtHpMainBase->SetText(std::to_string(hp));
    txtHpMainBase->color = hp <= critical ? Theme::bad : Theme::text;
    // The exchange stores the new value even when the method returns here, so the next change is
    // compared with what is on screen now.
    if (hp >= std::exchange(shownHp, hp)) return;

    Bump(*iconBase, 1.5f);
    // A second hit within 0.6 seconds starts the fade afresh. The earlier tween has to go first,
    // or both would write the alpha and the older one would hide the flash before the new fade is
    // over.
    KillTweens(*damageFlash);
    damageFlash->SetActive(true);
    damageFlash->color.a = 1;
    TweenAlpha(*damageFlash, 0, 0.6f).OnComplete([this] { damageFlash->SetActive(false); });
}

// Returns at once if a tutorial is already there, so a repeated call adds no second set of
// pointers. Otherwise it makes two fingers and two arrows, and hands them over as parallel lists
// in which the same index means the same location.
void UIGameplayView::InitTutorial() {
    if (Tutorial().IsHaveTutorial()) return;
    constexpr int locationsPerStep = 2;
    std::vector<Ref<Node>> fingers, arrows;
    for (int location = 0; location < locationsPerStep; ++location) {
        fingers.emplace_back(Tutorial().SpawnFinger(GetNode()));
        arrows.emplace_back(Tutorial().SpawnArrowTutorial(GetNode()));
        for (const Ref<Node>& pointer : {fingers.back(), arrows.back()}) {
            // A spawn may give null, which stays in its list to keep the indices matched. The
            // others move to the end of the siblings so that the HUD does not cover them.
            if (pointer) pointer->SetAsLastSibling();
        }
    }
    Tutorial().SpawnUITutorial(GetNode(), fingers, arrows);
}

void UIGameplayView::SetTextWave(std::string key, TextParams pars) {
    txtWave->SetKeyAndParameters(std::move(key), std::move(pars));
}

void UIGameplayView::SpawnBannerWave(std::string key, TextParams pars) {
    // A banner on its way out can still be referenced here, so a doomed one is replaced just like
    // a missing one. One that is still alive is reused and simply takes the new text.
    if (!bannerWave || bannerWave->GetNode().IsDoomed()) bannerWave = AddItem<BannerWave>(*parent);
    bannerWave->SetData(std::move(key), std::move(pars));
}

void UIGameplayView::DestroyBannerWave() {
    if (bannerWave) bannerWave->CloseBanner();
}

void UIGameplayView::SetActiveEnableAirButton(bool show) {
    layoutButtonPresenter->SetActiveEnableAirButton(show);
}

void UIGameplayView::ExitGamePlay() {
    PopupManager::OpenPopup<PopupPause>();
}

Vec2 UIGameplayView::GetPosBtnEnableAircraft() const {
    return layoutButtonPresenter->GetPosButtonEnableAircraft();
}

Vec2 UIGameplayView::GetPosBtnInventory() const {
    return TutorialPort::POS_HIDE_FINGER;
}

Vec2 UIGameplayView::GetPosBtnRandomBox() const {
    return TutorialPort::POS_HIDE_FINGER;
}

// Each step starts from the centre that the one before it returned, so the order affects the
// result. There is a single pass: a later panel may push the box back towards an earlier one.
Vec2 UIGameplayView::GetPosWithLayouts(Vec2 center, Vec2 halfSize) const {
    center = GetPosWithLayoutInfo(center, halfSize);
    center = GetPosWithLayoutBtn(center, halfSize);
    center = GetPosWithLayoutAmountEmeny(center, halfSize);
    return GetPosWithLayoutAbility(center, halfSize);
}

Vec2 UIGameplayView::GetPosWithLayoutInfo(Vec2 center, Vec2 halfSize) const {
    return HudPanel{GetLayoutInfo(true), Anchor::TopLeft, Axis::Vertical}.MoveClear(center, halfSize);
}

Vec2 UIGameplayView::GetPosWithLayoutBtn(Vec2 center, Vec2 halfSize) const {
    return HudPanel{GetLayoutBtnWithWorld(), Anchor::BottomLeft, Axis::Horizontal}.MoveClear(center, halfSize);
}

Vec2 UIGameplayView::GetPosWithLayoutAmountEmeny(Vec2 center, Vec2 halfSize) const {
    return HudPanel{GetLayoutAmountEmenyWithWorld(), Anchor::Top, Axis::Vertical}.MoveClear(center, halfSize);
}

Vec2 UIGameplayView::GetPosWithLayoutAbility(Vec2 center, Vec2 halfSize) const {
    // The ability bar is left sideways while it is collapsed and vertically while it is open.
    const Axis escape = isCollapseAbility.Get() ? Axis::Horizontal : Axis::Vertical;
    return HudPanel{GetLayoutAbilityWithWorld(), Anchor::TopRight, escape}.MoveClear(center, halfSize);
}

Rect UIGameplayView::GetLayoutInfo(bool isWorld) const {
    const Rect area = InWorld(*layoutInfo);
    return isWorld ? area : Rect::Around(layoutInfo->ScreenRect().Center(), area.Size());
}

Rect UIGameplayView::GetLayoutBtnWithWorld() const {
    const LayoutButtonPresenter& group = *layoutButtonPresenter;
    RectTransform& laidOut = RectOf(group.GetNode());
    const Rect area = InWorld(laidOut);
    if (!isCollapseGroupBtn.Get()) return area;
    // Collapsed, the group is laid out as its collapse button, and keeps the size of its whole layout about it.
    const Vec2 size = group.GetLayoutSize();
    // The ratio of the world area to the laid out size gives world units per layout unit, and the
    // full size is scaled by it. If a button 100 wide covers 2 units of the world, a group 300
    // wide covers 300 * 2 / 100 = 6.
    return Rect::Around(area.Center(),
                        {size.x * area.Width() / laidOut.Width(), size.y * area.Height() / laidOut.Height()});
}

Rect UIGameplayView::GetLayoutAbilityWithWorld() const {
    return InWorld(RectOf(layoutAbilityTopPresenter->GetNode()));
}

Rect UIGameplayView::GetLayoutAmountEmenyWithWorld() const {
    return InWorld(*layoutAmountEnemy);
}

Rect UIGameplayView::InWorld(RectTransform& rect) {
    // Pending layout changes are applied first, since the screen rectangle would otherwise be that
    // of the previous layout. The inverse of the camera's matrix then takes it from the screen to
    // the world.
    rect.ForceLayout();
    return Camera::Main()->WorldToScreenMatrix().Inverse().Bounds(rect.ScreenRect());
}

}  // namespace redoubt
