/*
 * Shows the life of an enemy or an obstacle, with the developers' read-outs around it. The bar
 * subscribes to its owner's hit points, and each change sets its fill, colour and visibility, so
 * the owner has nothing more to call. The battle's display switches turn the read-outs on and off.
 * A bar comes from a pool, so SetData has to replace whatever its last owner left.
 */
#include "battle/overlay/hp_bar.h"

#include "battle/modes/game_play_manager.h"
#include "battle/overlay/info_object_presenter.h"
#include "battle/overlay/overlay_parts.h"
#include "config/config_manager.h"
#include "engine/core/numbers.h"
#include "engine/text/text_renderer.h"
#include "widgets/kit/theme.h"

namespace redoubt {
namespace {

constexpr CheatThemeColor cheatThemeColors[] = {
    {MapTileTheme::settlement, Theme::text, Theme::gold},       {MapTileTheme::crash_site, Theme::accent, Theme::good},
    {MapTileTheme::arctic_outpost, Theme::gold, Theme::bad},    {MapTileTheme::volcano, Theme::accent, Theme::good},
    {MapTileTheme::coastal_village, Theme::accent, Theme::bad},
};

/// Green through amber to red.
Color HealthColor(float share) {
    constexpr Color full = Color::Hex(0x74e85a), half = Color::Hex(0xffc93c), empty = Color::Hex(0xff4b3e);
    // Both halves meet at amber for a share of 0.5. A share of 0.75 lies midway between amber and
    // green, and 0.25 midway between red and amber.
    return share > 0.5f ? Lerp(half, full, 2 * share - 1) : Lerp(empty, half, 2 * share);
}

}  // namespace

void HpBar::Build(Node& node) {
    HpBar& bar = node.Add<HpBar>();
    bar.slider = AddOverlayBar(node, {}, 1);
    bar.txtHp = AddReadOut(node, {0, 0.66f});
    bar.txtName = AddReadOut(node, {0, -0.3f});
    bar.txtSpeed = AddReadOut(node, {0, -0.5f});
    bar.txtRadiusCollider = AddReadOut(node, {});
    bar.objCollider = AddColliderCircle(node);
}

void HpBar::Start() {
    GamePlayManager& battle = *GamePlayManager::instance;
    Subscribe(battle.isEnableDisplayHp, [this](bool show) {
        txtHp->SetActive(show);
        // The text is not kept up to date while hidden, so it is written afresh when it is shown.
        ShowHpText();
    });
    Subscribe(battle.isEnableDisplayName, [this](bool show) { txtName->SetActive(show); });
    Subscribe(battle.isEnableDisplaySpeed, [this] { ShowSpeedText(); });
    Subscribe(battle.isEnableCollider, [this](bool show) {
        objCollider->SetActive(show);
        txtRadiusCollider->SetActive(show);
    });
}

void HpBar::SetData(Node& followed, const Observable<float>& hp, float maxHp, const std::string& name, float speed,
                    float radius) {
    SetData(followed.Position(), hp, maxHp, name, radius);
    // Has to follow the call above, which clears the target and places the bar for an obstacle.
    target = followed;
    // Above the body: a radius of 0.5 gives 0.64, while one below 0.22 stays at 0.36.
    slider->GetNode().SetLocalPosition({0, std::max(0.36f, radius + 0.14f)});
    txtSpeed->SetText("mov: " + ShortestText(RoundHalfEven(speed, 4)));
    // The first call ran while there was no target and so hid the speed.
    ShowSpeedText();
}

void HpBar::SetData(Vec2 posTarget, const Observable<float>& hp, float maxHp, const std::string& name, float radius) {
    // Otherwise LateUpdate would drag the bar after the enemy it followed in an earlier use.
    target = nullptr;
    GetNode().SetPosition(posTarget);
    // A radius of 0.5 gives a width of 0.95; 0.2 is raised to 0.52 and 1 is cut to 1.4.
    slider->width = std::clamp(1.9f * radius, 0.52f, 1.4f);
    // Within its own square, or it would seem to be the bar of whatever stands above.
    slider->GetNode().SetLocalPosition({0, radius - 0.1f});
    SetUpReadOuts(name, radius);
    hpSubscription = hp.Subscribe([this, maxHp](float value) {
        // With a maximum of 100 it shows at 99 but not at 100 or at 0.
        slider->SetActive(value > 0 && value < maxHp);
        slider->value = value / maxHp;
        slider->color = HealthColor(slider->value);
        shownHp = value;
        ShowHpText();
    });
}

void HpBar::SetUpReadOuts(const std::string& name, float radius) {
    const CheatThemeColor* colors = GetTextColor();
    txtName->paint.color = txtSpeed->paint.color = colors ? colors->color : Color::White();
    txtHp->paint.color = colors ? colors->colorHp : Color::White();
    txtName->SetText(name);
    txtRadiusCollider->SetText("r: " + ShortestText(radius));
    // The circle is one unit wide at scale 1, so the scale is the diameter.
    objCollider->SetLocalScale(2 * radius);
    ShowSpeedText();
}

void HpBar::ShowHpText() {
    if (txtHp->GetNode().IsActive()) txtHp->SetText("hp: " + ShortestText(RoundHalfEven(shownHp, 3)));
}

void HpBar::ShowSpeedText() {
    txtSpeed->SetActive(target && GamePlayManager::instance->isEnableDisplaySpeed.Get());
}

void HpBar::LateUpdate() {
    // With no active target the bar stays where it last stood, as an obstacle's does.
    if (target && target->IsActiveInHierarchy()) GetNode().SetPosition(target->Position());
}

void HpBar::DestroyHp() {
    InfoObjectPresenter::instance->DespawnUI(GetNode());
}

const CheatThemeColor* HpBar::GetTextColor() {
    const MapTileTheme theme =
        ConfigManager::GetMapTheme(*GamePlayManager::stage, GamePlayManager::instance->gameModeType);
    // A theme without an entry gives null, and the read-outs then turn white.
    const auto* found = std::ranges::find(cheatThemeColors, theme, &CheatThemeColor::theme);
    return found == std::end(cheatThemeColors) ? nullptr : found;
}

}  // namespace redoubt
