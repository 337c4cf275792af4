#pragma once

#include "battle/hud/ui_gameplay_view.h"
#include "framework/common/cooldown.h"

namespace redoubt {

class LayoutAbilityBottomPresenter;

/// The HUD of the stage mode, which adds the item bag.
class UIGameplayNormalView : public UIGameplayView {
public:
    void InitCooldown() override;
    void StartCooldownInventory(float duration) override;
    void SetRemainCooldownInventory(float remain) override;
    void EndCooldownInventory() override;
    std::vector<AbilityIndex> GetAbilityBottom() const override;
    /// The time for which the bag stays locked.
    const Cooldown& GetCooldownInventory() const;

    Vec2 GetPosBtnInventory() const override;
    Vec2 GetPosWithLayouts(Vec2 center, Vec2 halfSize) const override;
    Vec2 GetPosWithLayoutAbilityBottom(Vec2 center, Vec2 halfSize) const;
    Rect GetLayoutAbilityBottomWithWorld() const;

private:
    Views BuildModePanels() override;
    void Start() override;

    Ref<LayoutAbilityBottomPresenter> layoutAbilityBottomPresenter;
};

class UIGameplayInfiniteView : public UIGameplayNormalView {};

}  // namespace redoubt
