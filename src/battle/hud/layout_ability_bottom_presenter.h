#pragma once

#include <array>
#include <vector>

#include "config/enums/abilities.h"
#include "engine/core/observable.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "framework/common/cooldown.h"
#include "framework/view/view.h"

namespace redoubt {

class AbilityFace;
class Button;
class Image;

/// One button of the item bag.
struct ObjAbility {
    AbilityIndex abilityType = AbilityIndex::none;
    Ref<Button> btn{};
    Ref<AbilityFace> face{};
    Ref<Node> bgSelect{};
};

/// The item bag at the bottom right, with the abilities that are aimed at a turret or an obstacle.
/// Using one of them shuts it for a while of game time.
class LayoutAbilityBottomPresenter : public Component {
public:
    View Build();

    void InitCooldownInventory() { cooldownAllowPress.Restart(0); }
    /// Also closes the bag.
    void StartCooldownInventory(float duration);
    void SetRemainCooldownInventory(float remain) { cooldownAllowPress.SetRemain(remain); }
    void EndCooldownInventory() { cooldownAllowPress.CompleteCooldown(); }
    bool IsFinishedCooldown() const { return cooldownAllowPress.IsFinished(); }
    const Cooldown& GetCooldown() const { return cooldownAllowPress; }

    std::vector<AbilityIndex> GetAbilityBottom() const;
    /// Screen points. The second waits while the bag is opening, and throws for an ability that is not in it.
    Vec2 GetPosBtnInventory() const;
    Task<Vec2> GetPosBtnAbility(AbilityIndex ability);

private:
    void Start() override;
    void Update() override;
    View ItemButton(ObjAbility& item);
    void Connect(const ObjAbility& item);
    void OnBagPressed();
    Task<> OpenInventory();
    Task<> CloseInventory();
    /// The buttons and then the decorations, in the order in which they come and go.
    std::vector<Ref<Node>> Contents() const;

    std::array<ObjAbility, 4> btnAbility{
        {{AbilityIndex::hammer}, {AbilityIndex::move_turret}, {AbilityIndex::change_turret}, {AbilityIndex::hero}}};
    std::vector<Ref<Node>> lItemOtherAbility;
    Ref<Button> btnInventory;
    Ref<Image> progress;
    Ref<Node> bgExpand;
    Ref<Image> bag;
    Observable<bool> isCollapse{true};
    bool isRunOpenInventory = false;
    Cooldown cooldownAllowPress;
};

}  // namespace redoubt
