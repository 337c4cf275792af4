/*
 * Connects tutorial values with the objects and controls they concern. Explicit switches are used
 * because the names on the two sides differ, and an input without a counterpart gives `none`.
 */
#include "config/enums/tutorial.h"

namespace redoubt {

// Relies on `random` to `multi_base` staying adjacent, numbers 1 to 5. `basic` and `skill_card`
// lie just outside the range, so a new tutorial's position decides its answer.
bool TutorialTypeExtension::IsTutorialOnlyGamePlay(TutorialType type) {
    return TutorialType::random <= type && type <= TutorialType::multi_base;
}

// The trigger names carry a `spawn_` prefix, so matching by name would not find the aircraft.
ObjectIndex ActiveTriggerTutorialExtension::GetObjectIndex(ActiveTriggerTutorial trigger) {
    switch (trigger) {
        case ActiveTriggerTutorial::spawn_fighter_aircraft_01: return ObjectIndex::fighter_aircraft_01;
        case ActiveTriggerTutorial::spawn_carrier_aircraft_01: return ObjectIndex::carrier_aircraft_01;
        default: return ObjectIndex::none;
    }
}

// Turret kinds are given without a level. Time warping and radar turrets have no control of their
// own here and give `none`.
TabTutorial ObjectTypeExtension::GetTabTutorial(ObjectType type) {
    switch (type) {
        case ObjectType::machine_gun_tower: return TabTutorial::tap_machine_gun_on_ui;
        case ObjectType::cannon_tower: return TabTutorial::tap_cannon_on_ui;
        case ObjectType::sniper_tower: return TabTutorial::tap_sniper_on_ui;
        default: return TabTutorial::none;
    }
}

// Mine, teleport and sonic strike map to `_on_ui` controls, the others to `tap_item_` controls.
TabTutorial AbilityTypeExtension::GetTabTutorial(AbilityIndex ability) {
    switch (ability) {
        case AbilityIndex::mine: return TabTutorial::tap_mine_on_ui;
        case AbilityIndex::teleport: return TabTutorial::tap_teleport_on_ui;
        case AbilityIndex::emp_bomb: return TabTutorial::tap_item_emp_bomb;
        case AbilityIndex::gas: return TabTutorial::tap_item_gas;
        case AbilityIndex::hammer: return TabTutorial::tap_item_hammer;
        case AbilityIndex::change_turret: return TabTutorial::tap_item_change_turret;
        case AbilityIndex::hero: return TabTutorial::tap_item_hero;
        case AbilityIndex::move_turret: return TabTutorial::tap_item_move_turret;
        case AbilityIndex::sonic_strike: return TabTutorial::tap_sonic_strike_on_ui;
        default: return TabTutorial::none;
    }
}

TabTutorial SkillCardIndexExtension::GetTabTutorial(SkillCardIndex card) {
    return card == SkillCardIndex::machine_gun_increase_attack ? TabTutorial::tap_machine_gun_increase_attack_skill_card
                                                               : TabTutorial::none;
}

}  // namespace redoubt
