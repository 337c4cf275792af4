#pragma once

#include "config/enums/abilities.h"
#include "engine/scene/component.h"
#include "framework/view/view.h"

namespace redoubt {

class AbilityFace;
class Button;

/// A button of the ability popup, which places its ability at a point.
class BtnPlaceAbilityBasePresenter : public Component {
public:
    explicit BtnPlaceAbilityBasePresenter(AbilityIndex abilityType) : abilityType(abilityType) {}
    View Build();
    void SetData(Vec2 point) { pos = point; }
    /// Makes it the button of that ability for good, and follows the stock if that is counted.
    void SetUp(AbilityIndex ability);
    /// `onClick` runs when a press is accepted, before the ability is placed.
    void SetOnClick(std::function<void()> onClick);

    AbilityIndex abilityType;

protected:
    virtual bool IsCounted() const = 0;
    /// Whatever belongs to a press that has been accepted.
    virtual void Place() = 0;
    virtual void LogPress() const {}

    Vec2 pos;

private:
    /// Tells the player what stands in the way, or leads to the shop.
    bool RefuseIfUnavailable() const;

    Ref<Button> btnSelect;
    Ref<AbilityFace> face;
    Subscription click;
};

/// For an ability that only its cooldown limits, except in the random mode, which counts every use.
class BtnPlaceAbilityCooldownPresenter : public BtnPlaceAbilityBasePresenter {
public:
    using BtnPlaceAbilityBasePresenter::BtnPlaceAbilityBasePresenter;

private:
    bool IsCounted() const override;
    void Place() override;
    void LogPress() const override;
};

/// For an item, of which each use takes one.
class BtnPlaceAbilityCountPresenter : public BtnPlaceAbilityBasePresenter {
public:
    using BtnPlaceAbilityBasePresenter::BtnPlaceAbilityBasePresenter;

private:
    bool IsCounted() const override { return true; }
    void Place() override;
};

}  // namespace redoubt
