#pragma once

#include <deque>

#include "config/enums/abilities.h"
#include "engine/scene/component.h"
#include "framework/view/view.h"

namespace redoubt {

class AbilityFace;
class Button;

/// One counted button of the ability bar.
struct ObjectAbilityCountUI {
    AbilityIndex abilityType = AbilityIndex::none;
    Ref<Button> btnSelect{};
    Ref<AbilityFace> face{};
};

/// The ability bar at the top right: the stock and the cooldown of each ability that is placed on a route.
class LayoutAbilityTopPresenter : public Component {
public:
    /// Unless every ability is counted, mine, sonic strike and teleport get slots that show only their cooldown.
    explicit LayoutAbilityTopPresenter(bool countsEveryAbility) : countsEveryAbility(countsEveryAbility) {}
    View Build();

    /// Screen points. An ability without a counted button is at (1, 1).
    Vec2 GetPosAbility(AbilityIndex ability) const;
    Vec2 GetPosBtnCollapseAbility() const;
    /// The ability's button pulses, if it has one.
    void AnimAddAbility(AbilityIndex ability);

private:
    void Start() override;
    Views CooldownSlots();
    View CountedSlot(AbilityIndex ability);
    void Connect(const ObjectAbilityCountUI& item);
    const ObjectAbilityCountUI* Find(AbilityIndex ability) const;

    bool countsEveryAbility;
    Ref<Button> btnCollapseAbility;
    Ref<Node> imgCollapseAbility;
    Ref<Node> layoutExpandAbility;
    std::deque<ObjectAbilityCountUI> objectAbilityCountUIs;
    Ref<Node> mine;
    Ref<Node> sonicStrike;
};

}  // namespace redoubt
