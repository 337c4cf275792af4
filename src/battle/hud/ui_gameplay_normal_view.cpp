/*
 * Forwards the bag's cooldown calls and queries to a single panel, which the base view pins among
 * its own through BuildModePanels. The reference is bound as the view is built and is not tested
 * for null, so these calls must come after that. The panel also counts as one more obstacle when a
 * box in the world is moved off the HUD.
 */
#include "battle/hud/ui_gameplay_normal_view.h"

#include "battle/hud/hud_panel.h"
#include "battle/hud/layout_ability_bottom_presenter.h"
#include "battle/modes/game_play_manager.h"
#include "widgets/kit.h"

namespace redoubt {

Views UIGameplayNormalView::BuildModePanels() {
    return {Make<LayoutAbilityBottomPresenter>()
                .Pin(Anchor::BottomRight, {-Gap::Tiny, Gap::Tiny})
                .BIND(layoutAbilityBottomPresenter)};
}

void UIGameplayNormalView::Start() {
    UIGameplayView::Start();
    // Cancelling an ability and using it both set the selection to none, so either way the bag
    // comes back.
    Subscribe(GamePlayManager::instance->abilitySelect, [this](AbilityIndex selected) {
        layoutAbilityBottomPresenter->SetActive(selected == AbilityIndex::none);
    });
}

void UIGameplayNormalView::InitCooldown() {
    layoutAbilityBottomPresenter->InitCooldownInventory();
}

void UIGameplayNormalView::StartCooldownInventory(float duration) {
    layoutAbilityBottomPresenter->StartCooldownInventory(duration);
}

void UIGameplayNormalView::SetRemainCooldownInventory(float remain) {
    layoutAbilityBottomPresenter->SetRemainCooldownInventory(remain);
}

void UIGameplayNormalView::EndCooldownInventory() {
    layoutAbilityBottomPresenter->EndCooldownInventory();
}

std::vector<AbilityIndex> UIGameplayNormalView::GetAbilityBottom() const {
    return layoutAbilityBottomPresenter->GetAbilityBottom();
}

const Cooldown& UIGameplayNormalView::GetCooldownInventory() const {
    return layoutAbilityBottomPresenter->GetCooldown();
}

Vec2 UIGameplayNormalView::GetPosBtnInventory() const {
    return layoutAbilityBottomPresenter->GetPosBtnInventory();
}

Vec2 UIGameplayNormalView::GetPosWithLayouts(Vec2 center, Vec2 halfSize) const {
    // The bag goes last and takes the centre that the shared panels left, so the sideways move
    // made here is not checked against them again.
    return GetPosWithLayoutAbilityBottom(UIGameplayView::GetPosWithLayouts(center, halfSize), halfSize);
}

Vec2 UIGameplayNormalView::GetPosWithLayoutAbilityBottom(Vec2 center, Vec2 halfSize) const {
    return HudPanel{GetLayoutAbilityBottomWithWorld(), Anchor::BottomRight, Axis::Horizontal}.MoveClear(center,
                                                                                                        halfSize);
}

Rect UIGameplayNormalView::GetLayoutAbilityBottomWithWorld() const {
    return InWorld(RectOf(layoutAbilityBottomPresenter->GetNode()));
}

}  // namespace redoubt
