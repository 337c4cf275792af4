/*
 * Adds the card conveyor, the random box and the purchase effects to the common gameplay view, and
 * passes requests from the battle on to them. A card from the box takes a longer path: a copy
 * outside the deck flies over the screen, and on landing it either changes the card it was aimed
 * at or joins the belt as a new one. While it flies, its target is held still and a count of
 * flights keeps a place for it. A reset has to clear both the flying copies and that count.
 */
#include "battle/hud/random/ui_gameplay_random_view.h"

#include "battle/dialogs/popup_purchase_random_box.h"
#include "battle/hud/hud_look.h"
#include "battle/hud/hud_panel.h"
#include "battle/hud/layout_ability_top_presenter.h"
#include "battle/hud/random/item_card_random_presenter.h"
#include "battle/hud/random/layout_card_random_presenter.h"
#include "battle/hud/random/purchase_animation.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "framework/popup/popup_manager.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

/// Below the currency, from the top left.
constexpr Vec2 purchasePoint{90, -190};
constexpr float noticeHeight = 236;

}  // namespace

// Valid only while this view is the current one: the cast throws std::bad_cast for any other kind
// of view.
UIGameplayRandomView& UIGameplayRandomView::Get() {
    return dynamic_cast<UIGameplayRandomView&>(*instance);
}

Views UIGameplayRandomView::BuildModePanels() {
    const View notice = Pill(Row(Gap::Small, Icon("airway", 52), Label("uitext_random_mode_use_on_airway")));
    // The price and the bought item share purchasePoint, so the icon sets out from where its cost
    // is shown. Cards in flight get a layer of their own that fills the screen and takes no
    // touches.
    return {
        Make<LayoutCardRandomPresenter>(RandomBoxButton())
            .BIND(layoutCardRandomPresenter)
            .Pin(Anchor::BottomRight, {-edgeMargin, 0}),
        notice.Untouchable().BIND(txtNotiUseBoosterAirway).Hidden().Pin(Anchor::Bottom, {0, noticeHeight}),
        Make<AnimSubCurrencyPresenter>().BIND(animSubCurrency).Pin(Anchor::TopLeft, purchasePoint),
        View().Size(0).BIND(parentAnim).Pin(Anchor::TopLeft, purchasePoint),
        View().Fill().Untouchable().BIND(flyingCards),
    };
}

View UIGameplayRandomView::RandomBoxButton() {
    return ConveyorButton(Tone::amber, Icon("ui/picture/random_box", 82), progressRandomBox).BIND(btnRandomBox);
}

void UIGameplayRandomView::Start() {
    UIGameplayView::Start();
    // Keeps the price hidden until the first purchase.
    animSubCurrency->StopAnim();
    Subscribe(btnRandomBox->onClick, [this] { OpenRandomBox(); });
}

void UIGameplayRandomView::Update() {
    progressRandomBox->fillAmount = ShareLeft(cooldownAllowPressRandomBox);
    cooldownAllowPressRandomBox.ReduceCooldownDefaultForGameplay();
}

void UIGameplayRandomView::OpenRandomBox() {
    if (!Tutorial().IsCanPressRandomBox() || cooldownAllowPressRandomBox.IsCooling()) return;
    PopupManager::OpenPopup<PopupPurchaseRandomBox>();
    Tutorial().EndStepTutorial(true);
}

void UIGameplayRandomView::InitCooldown() {
    layoutCardRandomPresenter->InitCooldown();
    InitCooldownRandomBox();
}

void UIGameplayRandomView::ResetCooldownRandomBox(float duration) {
    cooldownAllowPressRandomBox.Restart(duration);
}

void UIGameplayRandomView::SetActiveNotiUseBoosterAirway(bool show) {
    txtNotiUseBoosterAirway->SetActive(show);
}

void UIGameplayRandomView::PressBtnExitOnPausePopup() {
    RandomBattle().LogRamdomResult("exit");
}

void UIGameplayRandomView::PressBtnRestartOnPausePopup() {
    RandomBattle().LogRamdomResult("restart");
}

void UIGameplayRandomView::PressBtnQuitOnDefeatPopup() {
    RandomBattle().LogRamdomResult("lose");
}

// A restart from here is logged as a loss, unlike one from the pause popup, because the run has
// already been lost.
void UIGameplayRandomView::PressBtnRestartOnDefeatPopup() {
    RandomBattle().LogRamdomResult("lose");
}

// There is no capacity check on this path: unlike a card from the timer, this one joins even a
// full belt.
void UIGameplayRandomView::SpawnItemCard(ObjectIndex objectIndex, bool isSpawnFromRandomBox) {
    layoutCardRandomPresenter->SpawnItemCard(objectIndex, false, isSpawnFromRandomBox);
}

void UIGameplayRandomView::SpawnCardItemFromRandomBox(ObjectIndex objectIndex, int indexCardChanged) {
    ItemCardRandomPresenter& flying = layoutCardRandomPresenter->SpawnItemCardAnim(objectIndex, true);
    flying.GetNode().name = "flyingCard";
    flying.GetNode().SetParent(*flyingCards);
    const Ref<ItemCardRandomPresenter> target = RandomBattle().GetItemCard(indexCardChanged, false);
    // The landing point is read once, at take-off, so the target must not ride on while the card
    // is in the air.
    if (target) target->isStopAnimFromRandomBox = true;
    flying.RunAnim(layoutCardRandomPresenter->GetPointMoveCardFromRandomBox(target.Get()),
                   [this, objectIndex, target] { LandBoxCard(objectIndex, target.Get()); });
}

void UIGameplayRandomView::LandBoxCard(ObjectIndex objectIndex, ItemCardRandomPresenter* target) {
    AudioController::PlaySound(AudioKey::star);
    // The timer adds this count to the cards in the deck. With 8 slots, 6 cards and 2 in flight it
    // deals nothing; if a landing did not lower the count, that place would stay taken.
    AddAmountSpawnItemAnim(-1);
    // The card that it flew to may have been played meanwhile.
    if (!target || target->GetNode().IsDoomed()) return SpawnItemCard(objectIndex, true);
    // The selection still holds the kind that the card had when it was tapped, so it is dropped
    // before the kind changes.
    if (RandomBattle().indexCardSelect.Get() == target->indexCard) RandomBattle().CancelCardSelect();
    target->ChangeData(objectIndex, true);
    target->isStopAnimFromRandomBox = false;
}

void UIGameplayRandomView::AddAmountSpawnItemAnim(int value) {
    layoutCardRandomPresenter->countItemCardAnim += value;
}

void UIGameplayRandomView::ResetIndexCard() {
    // Cards in flight belong to no deck, so they are removed here; one that landed later would
    // bring a card of the old run into the new one.
    for (auto* card : flyingCards->GetAllInChildren<ItemCardRandomPresenter>()) card->DespawnItem();
    layoutCardRandomPresenter->countItemCardAnim = 0;
    layoutCardRandomPresenter->ResetIndexCard();
}

void UIGameplayRandomView::UseChangedCard() {
    layoutCardRandomPresenter->UseChangedCard();
}

bool UIGameplayRandomView::IsFinishCooldownCard() const {
    return layoutCardRandomPresenter->IsFinishCooldownCard();
}

void UIGameplayRandomView::SpawnAnimAddAbility(AbilityIndex abilityType, int cost, int amountAbility,
                                               std::function<void()> callback) {
    animSubCurrency->RunAnim(cost);
    // With the bar collapsed the item heads for the collapse button. The point is fixed at
    // take-off, so folding the bar during the flight does not redirect it.
    const Vec2 target = isCollapseAbility.Get() ? layoutAbilityTopPresenter->GetPosBtnCollapseAbility()
                                                : layoutAbilityTopPresenter->GetPosAbility(abilityType);
    AddItem<ItemAbilityAnimPresenter>(*parentAnim).SetData(abilityType, amountAbility, target, [=, this] {
        // The callback must not be empty: it is called without a test, and an empty std::function
        // throws. It runs before the bar plays its own animation.
        callback();
        layoutAbilityTopPresenter->AnimAddAbility(abilityType);
    });
}

Vec2 UIGameplayRandomView::GetPosBtnRandomBox() const {
    return progressRandomBox->GetNode().Position();
}

Vec2 UIGameplayRandomView::GetPosCard(int index, bool isRandomBox) const {
    return layoutCardRandomPresenter->GetPosCard(index, isRandomBox);
}

Vec2 UIGameplayRandomView::GetPosCooldownSpawnCard() const {
    return layoutCardRandomPresenter->GetPosCooldownSpawnCard();
}

Vec2 UIGameplayRandomView::GetPosCooldownChange() const {
    return layoutCardRandomPresenter->GetPosCooldownChange();
}

// The two moves are chained: the conveyor pushes away the point that the base class has already
// moved, not the centre that was passed in.
Vec2 UIGameplayRandomView::GetPosWithLayouts(Vec2 center, Vec2 halfSize) const {
    return GetPosWithLayoutCard(UIGameplayView::GetPosWithLayouts(center, halfSize), halfSize);
}

Vec2 UIGameplayRandomView::GetPosWithLayoutCard(Vec2 center, Vec2 halfSize) const {
    return HudPanel{GetLayoutCardWithWorld(), Anchor::BottomRight}.MoveClear(center, halfSize);
}

// Converted to world space because MoveClear compares it with a centre and half size given there.
Rect UIGameplayRandomView::GetLayoutCardWithWorld() const {
    return InWorld(RectOf(layoutCardRandomPresenter->GetNode()));
}

}  // namespace redoubt
