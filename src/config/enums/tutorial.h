/*
 * Defines the parts from which a tutorial is described: what starts a step, what completes it,
 * where it points and which control it lets the player tap. The functions at the end translate a
 * turret kind, ability, skill card or completion trigger into these terms or back into an object.
 * They return `none` when there is no counterpart, so callers must be ready for that value.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "config/enums/abilities.h"
#include "config/enums/skill_cards.h"

namespace redoubt {

// The order matters beyond the file format: `IsTutorialOnlyGamePlay` tests a range from `random`
// to `multi_base`, so a value placed between them counts as a battle-only tutorial.
enum class TutorialType {
    none = -1,
    basic,
    random,
    basic_aircraft,
    carrier_aircraft,
    multi_entry,
    multi_base,
    skill_card
};
// Keep this list equal to the enum above; Boost.Describe does not see an enumerator that is
// missing here.
BOOST_DESCRIBE_ENUM(TutorialType, none, basic, random, basic_aircraft, carrier_aircraft, multi_entry, multi_base,
                    skill_card)

/// What starts a tutorial step.
BOOST_DEFINE_ENUM_CLASS(TriggerTutorial, none, before_start_wave, complete_previous_tut, play_wave, clear_stage,
                        go_to_select_stage_first_time, after_select_stage, complete_cooldown_change_card, play_stage,
                        first_carrier_aircraft_landed_at_landing_zone, unlock_turret, after_time, after_wave)

/// What completes a tutorial step.
BOOST_DEFINE_ENUM_CLASS(ActiveTriggerTutorial, none, kill_enemy, static_object_remain_hp_per,
                        menu_tutorial_select_stage_btn, tap_play_button, tap_stage_button, ability_cooldown,
                        distance_card_move_on_rail, spawn_fighter_aircraft_01, kill_all_aircraft_type_enemy,
                        spawn_carrier_aircraft_01, carrier_landed)

BOOST_DEFINE_ENUM_CLASS(DirectionType, none, right, left, up, down)

/// The kind of place that a step points at.
BOOST_DEFINE_ENUM_CLASS(LocationTutorial, none, empty_ground, ui_list_tower, ground_with_tower, ui_tower_detail,
                        ui_list_ability, ground_with_static_object, ui_tutorial, ui_select_stage, ui_item_box,
                        ui_list_item_box, ui_list_tower_change, deck_list, ui_change_card, ui_item_box_popup,
                        ui_item_confirm_popup, airway_btn, airway, ui_list_airway_ability, ui_skill_card)

/// The control that a step allows to be tapped.
BOOST_DEFINE_ENUM_CLASS(TabTutorial, none, tap_empty_ground, tap_machine_gun_on_ui, tap_machine_gun_on_ground,
                        tap_upgrade_btn, tap_teleport_on_ui, tap_static_object, tap_complete_tut_btn,
                        tap_menu_stage_upgrade_btn, tap_menu_stage_stage_01_btn, tap_menu_stage_play_btn, tap_item_box,
                        tap_item_hammer, tap_item_move_turret, tap_item_emp_bomb, tap_item_gas, tap_item_change_turret,
                        tap_cannon_on_ui, tap_item_hero, tap_sniper_on_ui, tap_mine_on_ui, tap_card_order_01,
                        tap_card_order_02, tap_to_continue, tap_change_card_btn, tap_random_box_icon, tap_buy_button,
                        tap_confirm_button, tap_air_way_btn, tap_on_airway, tap_sonic_strike_on_ui,
                        tap_menu_upgrade_skill_card_btn, tap_machine_gun_increase_attack_skill_card,
                        tap_machine_gun_increase_attack_skill_card_unlock_button)

/// What a step's arrow points at.
BOOST_DEFINE_ENUM_CLASS(TutorialArrow, none, spawn_card_timer, ground_with_tower, spawn_card_order_02,
                        item_from_random_box, first_fighter_aircraft_01, first_carrier_aircraft_01, landing_zone,
                        base_entry_01, base_entry_02, ground, machine_gun_increase_cost_sell_in_combat)

inline namespace TutorialTypeExtension {
/// Runs wholly inside a battle, with no step in the menu.
bool IsTutorialOnlyGamePlay(TutorialType type);
}  // namespace TutorialTypeExtension

// This `GetObjectIndex` joins the overloads from the skill card header; the argument's type
// selects the one that runs.
inline namespace ActiveTriggerTutorialExtension {
/// The aircraft whose spawn the trigger waits for, or `none`.
ObjectIndex GetObjectIndex(ActiveTriggerTutorial trigger);
}  // namespace ActiveTriggerTutorialExtension

// Reopens the namespace from the objects header, so the tutorial lookup sits beside the other
// helpers for object kinds without that header depending on tutorials.
inline namespace ObjectTypeExtension {
// The control that picks this turret kind from the list; only machine gun, cannon and sniper have
// one.
TabTutorial GetTabTutorial(ObjectType type);
}  // namespace ObjectTypeExtension

inline namespace AbilityTypeExtension {
// The control that picks this ability, or `none` for an ability without one.
TabTutorial GetTabTutorial(AbilityIndex ability);
}  // namespace AbilityTypeExtension

inline namespace SkillCardIndexExtension {
// Only `machine_gun_increase_attack` has a control; every other card gives `none`.
TabTutorial GetTabTutorial(SkillCardIndex card);
}  // namespace SkillCardIndexExtension

}  // namespace redoubt
