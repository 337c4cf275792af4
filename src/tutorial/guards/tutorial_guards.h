#pragma once

#include "tutorial/flow/tutorial_state.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {

/// The half of the port that answers what the player may do now. It changes nothing.
///
/// While a battle step waits, all battle guards refuse; once it is shown, what its two locations name passes. An unused
/// location names `none`, and so does a card past the deck's second slot, or a skill card other than the first.
class TutorialGuards : public TutorialPort {
public:
    bool isProgressTutorial() const override { return State().isProgressTutorial; }
    const Observable<bool>& isRuningTutorial() const override { return State().isRuningTutorial; }
    bool IsTutorialForGameplay() const override { return State().IsTutorialForGameplay(); }

    bool IsCanPressBuildTurret(ObjectType type) const override { return AllowsNamed(GetTabTutorial(type)); }
    bool IsCanPressChangeTurret(ObjectType type) const override { return AllowsNamed(GetTabTutorial(type)); }
    bool IsCanPressAbility(AbilityIndex ability) const override { return AllowsNamed(GetTabTutorial(ability)); }
    bool IsCanPressUpdateTurret() const override { return Allows(TabTutorial::tap_upgrade_btn); }
    bool IsCanPressSellTurret() const override { return !IsTutorialForGameplay(); }
    bool IsCanPressInventory() const override { return Allows(TabTutorial::tap_item_box); }
    bool IsCanPressRandomBox() const override { return Allows(TabTutorial::tap_random_box_icon); }
    bool IsCanPressEnableAir() const override { return Allows(TabTutorial::tap_air_way_btn); }
    bool IsCanPressCard(int slot) const override;
    bool IsCanPressChangeCard() const override { return Allows(TabTutorial::tap_change_card_btn); }
    bool IsCanPressUIGamePlay() const override;

    bool IsCanClickTurret() const override { return AllowsCell(LocationTutorial::ground_with_tower, std::nullopt); }
    bool IsCanOpenTurret(Vec2i cell) const override { return AllowsCell(LocationTutorial::empty_ground, cell); }
    bool IsCanOpenAbility(Vec2i cell) const override { return AllowsCell(LocationTutorial::empty_ground, cell); }
    bool IsCanClickObstacle(Vec2i cell) const override {
        return AllowsCell(LocationTutorial::ground_with_static_object, cell);
    }
    bool IsCanOpenChangeTurret(Vec2i cell) const override {
        return AllowsCell(LocationTutorial::ground_with_tower, cell);
    }

    bool IsCooldownAbility() const override { return !IsTutorialForGameplay() || State().indexTutorialCurrent > 1; }

    bool IsCanPressTabUpgrade() const override { return AllowsInMenu(TabTutorial::tap_menu_stage_upgrade_btn); }
    bool IsCanPressTabSkillCard() const override { return AllowsInMenu(TabTutorial::tap_menu_upgrade_skill_card_btn); }
    bool IsCanPressSkillCardItem(SkillCardIndex card) const override { return AllowsInMenu(GetTabTutorial(card)); }
    bool IsCanPressUpgradeSkillCard() const override {
        return AllowsInMenu(TabTutorial::tap_machine_gun_increase_attack_skill_card_unlock_button);
    }
    bool IsCanPressUIMenu() const override {
        return !isProgressTutorial() || IsTutorialForGameplay() || isWaitRunTutorial();
    }

    bool IsCanClosePopup() const override { return !isProgressTutorial(); }
    bool IsCanPressBtnFromYesNo() const override { return !isProgressTutorial(); }

private:
    virtual const TutorialState& State() const = 0;

    bool Allows(TabTutorial control) const;
    /// As `Allows`, but a control that has no code never passes during a battle step.
    bool AllowsNamed(TabTutorial control) const;
    /// Without a cell, any of that kind will do.
    bool AllowsCell(LocationTutorial kind, std::optional<Vec2i> cell) const;
    bool AllowsInMenu(TabTutorial control) const;
    bool IsShownWith(TabTutorial control) const;
};

}  // namespace redoubt
