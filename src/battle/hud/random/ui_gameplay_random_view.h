#pragma once

#include <functional>

#include "battle/hud/ui_gameplay_view.h"
#include "config/enums/objects.h"
#include "framework/common/cooldown.h"

namespace redoubt {

class AnimSubCurrencyPresenter;
class Button;
class Image;
class ItemCardRandomPresenter;
class LayoutCardRandomPresenter;

/// The HUD of the random mode: no bag, but the card conveyor and the random box along the bottom edge.
class UIGameplayRandomView final : public UIGameplayView {
public:
    /// The running battle's HUD. Throws unless the battle is of the random mode.
    static UIGameplayRandomView& Get();

    /// Also deals the first card.
    void InitCooldown() override;
    void SetActiveNotiUseBoosterAirway(bool show) override;

    void PressBtnExitOnPausePopup() override;
    void PressBtnRestartOnPausePopup() override;
    void PressBtnQuitOnDefeatPopup() override;
    void PressBtnRestartOnDefeatPopup() override;

    /// Deals a card, whether or not the deck has room.
    void SpawnItemCard(ObjectIndex objectIndex, bool isSpawnFromRandomBox);
    /// Flies a card from the box onto the one at that place in the deck, or to the deck's end if there is none.
    void SpawnCardItemFromRandomBox(ObjectIndex objectIndex, int indexCardChanged);
    /// Reserves places in the deck for cards from the box; each gives its place up as it lands.
    void AddAmountSpawnItemAnim(int value);
    /// For a new run: the serial numbers start again, and cards in flight are lost.
    void ResetIndexCard();

    void UseChangedCard();
    bool IsFinishCooldownCard() const;
    void InitCooldownRandomBox() { ResetCooldownRandomBox(0); }
    void ResetCooldownRandomBox(float duration);

    /// Shows the cost, and flies the item to the ability bar. The callback runs when it is there.
    void SpawnAnimAddAbility(AbilityIndex abilityType, int cost, int amountAbility, std::function<void()> callback);

    /// Screen points for the tutorial's pointers.
    Vec2 GetPosBtnRandomBox() const override;
    Vec2 GetPosCard(int index, bool isRandomBox) const;
    Vec2 GetPosCooldownSpawnCard() const;
    Vec2 GetPosCooldownChange() const;

    Vec2 GetPosWithLayouts(Vec2 center, Vec2 halfSize) const override;
    Vec2 GetPosWithLayoutCard(Vec2 center, Vec2 halfSize) const;
    Rect GetLayoutCardWithWorld() const;

private:
    Views BuildModePanels() override;
    bool CountsEveryAbility() const override { return true; }
    void Start() override;
    void Update() override;

    View RandomBoxButton();
    void OpenRandomBox();
    void LandBoxCard(ObjectIndex objectIndex, ItemCardRandomPresenter* target);

    Ref<LayoutCardRandomPresenter> layoutCardRandomPresenter;
    Ref<Node> txtNotiUseBoosterAirway;
    Ref<AnimSubCurrencyPresenter> animSubCurrency;
    Ref<Button> btnRandomBox;
    Ref<Image> progressRandomBox;
    Ref<Node> parentAnim;
    Ref<Node> flyingCards;
    Cooldown cooldownAllowPressRandomBox{0};
};

}  // namespace redoubt
