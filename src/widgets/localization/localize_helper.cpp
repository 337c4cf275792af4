/*
 * Maps enumeration values to keys of the text tables. Where a key follows a pattern it is put
 * together from a prefix, the enumerator's name or a stem, and a suffix; where the table departs
 * from the pattern, the key is written out. Around joins the parts and lets an empty stem through
 * as an empty key, which is how most lookups say that there is no text. Since enumerator names end
 * up inside keys, renaming one changes the key that is looked up.
 */
#include "widgets/localization/localize_helper.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"

namespace redoubt::LocalizeHelper {
namespace {

// Misspelt keys ("upport", "learderboard") are the keys of the text tables.

std::string Around(std::string_view prefix, std::string_view stem, std::string_view suffix = {}) {
    // Without this test an unknown value would give a key such as "menu_upgrade__title", which
    // looks real but has no stem.
    return stem.empty() ? std::string() : fmt::format("{}{}{}", prefix, stem, suffix);
}

// Turret stems drop the "_tower" of the enumerator, so they are listed and not taken from
// EnumName. Types that are not listed give an empty stem, and through Around an empty key.
std::string_view StemOf(ObjectType type) {
    switch (type) {
        case ObjectType::support_ability: return "support_ability";
        case ObjectType::machine_gun_tower: return "machine_gun";
        case ObjectType::cannon_tower: return "cannon";
        case ObjectType::sniper_tower: return "sniper";
        case ObjectType::time_warping_tower: return "time_warping";
        case ObjectType::radar_tower: return "radar";
        default: return {};
    }
}

// Abilities carry an extra prefix: mine with the type support_ability gives
// "support_ability_mine", and with any other type just "mine".
std::string StemOf(ObjectIndex index, ObjectType type) {
    return (type == ObjectType::support_ability ? "support_ability_" : "") + EnumName(index);
}

std::string NotificationKey(NotificationType type, std::string_view suffix) {
    const auto key = [suffix](std::string_view stem) { return Around("uitext_push_notification_", stem, suffix); };
    switch (type) {
        case NotificationType::SelectStage: return key("select_stage");
        case NotificationType::TurretUnlocked: return key("unlock_turret");
        case NotificationType::UpgradeTurrets: return key("upgrade_turret");
        case NotificationType::MissionReset: return key("mission_reset");
        case NotificationType::WeeklyLeaderboardReset: return key("learderboard_reset");
        case NotificationType::LoginGame: return key("login_game");
    }
    // A type without a case gives its bare name, and the suffix is dropped, so its title and its
    // description are the same string.
    return EnumName(type);
}

}  // namespace

std::string GetNameObjectType(ObjectType type, bool isSelectCombineTimeAndRadar) {
    // The flag wins over the type. The stem here is "support_turret", but the description below
    // uses "upport_turret", so the two cannot share one constant.
    return Around("menu_upgrade_", isSelectCombineTimeAndRadar ? "support_turret" : StemOf(type), "_title");
}

std::string GetDesObjectType(ObjectType type, bool isSelectCombineTimeAndRadar) {
    return Around("menu_upgrade_", isSelectCombineTimeAndRadar ? "upport_turret" : StemOf(type), "_desc");
}

std::string GetKeySpecDesObjectType(ObjectType type, bool isSelectCombineTimeAndRadar) {
    if (isSelectCombineTimeAndRadar) return "menu_upgrade_upport_turret_spec_desc_01";
    // Two conditions must hold: IsHaveDesSpec accepts the type, and StemOf knows it. Otherwise the
    // key is empty.
    return IsHaveDesSpec(type) ? Around("menu_upgrade_", StemOf(type), "_spec_desc") : "";
}

// Only the shared page has a second line, so the type is not looked at.
std::string GetKeySpecDesObjectType2(ObjectType, bool isSelectCombineTimeAndRadar) {
    return isSelectCombineTimeAndRadar ? "menu_upgrade_upport_turret_spec_desc_02" : "";
}

std::string GetNameWithIndex(ObjectIndex index, ObjectType type) {
    return Around("menu_upgrade_", StemOf(index, type), "_title");
}

std::string GetDesWithIndex(ObjectIndex index, ObjectType type) {
    return Around("menu_upgrade_", StemOf(index, type), "_desc");
}

std::string GetNameUpgrade(UpgradeType stat, ObjectIndex index) {
    // Teleport has one name for whatever stat is asked.
    if (index == ObjectIndex::teleport) return "menu_upgrade_support_ability_teleport_time";
    // These two abilities have their own names for damage and range, as in
    // "menu_upgrade_support_ability_mine_damage". Their other stats fall through to the general
    // key below.
    if (index == ObjectIndex::mine || index == ObjectIndex::sonic_strike) {
        const std::string ability = "menu_upgrade_support_ability_" + EnumName(index);
        if (stat == UpgradeType::damage) return ability + "_damage";
        if (stat == UpgradeType::attack_range) return ability + "_range";
    }
    return Around("menu_upgrade_", EnumName(stat), "_title");
}

std::string GetDesUpgrade(UpgradeType stat, ObjectIndex index) {
    // The order matters: a duration reads the same for every index, so it is settled before the
    // index is looked at.
    if (stat == UpgradeType::activity_time) return "menu_upgrade_duration";
    if (stat == UpgradeType::damage && index == ObjectIndex::sonic_strike) return "menu_sonic_strike_upgrade_stat";
    if (stat == UpgradeType::damage && index == ObjectIndex::mine) return "menu_mine_upgrade_stat";
    // Unlike the name, the general description has no suffix: attack_range gives
    // "menu_upgrade_attack_range".
    return "menu_upgrade_" + EnumName(stat);
}

std::string GetNameAbilitySpec(ObjectIndex index) {
    using enum ObjectIndex;
    // The enumerator and the key spell this one differently, so the key cannot be built from the
    // name.
    if (index == tetempest) return "uitext_spec_support_ability_tempest";
    // The range relies on the order in which ObjectIndex is declared. An enumerator placed between
    // emp_bomb and barricade gets a key here, and one moved out of it loses its key.
    const bool counted = (index >= emp_bomb && index <= barricade) || index == balloon;
    return counted ? "uitext_spec_support_ability_" + EnumName(index) : "";
}

std::string GetDesAbilitySpec(ObjectIndex index) {
    // Built on the name's key, so that both cover the same abilities: balloon gives
    // "uitext_spec_support_ability_balloon_desc", and an empty name stays empty.
    return Around("", GetNameAbilitySpec(index), "_desc");
}

std::string GetNameCard(ObjectIndex index, bool isNormalAbility) {
    // With the flag set, the index is not checked against a list; without it, only the four cards
    // below have a key.
    if (isNormalAbility) return Around("uitext_random_mode_", EnumName(index), "_card");
    switch (index) {
        case ObjectIndex::card_recover_life_time: return "uitext_random_mode_add_life_card";
        case ObjectIndex::card_mirror: return "uitext_random_mode_mirror_card";
        case ObjectIndex::card_upgrade_turret: return "uitext_random_mode_upgrade_card";
        case ObjectIndex::card_increase_damage: return "uitext_random_mode_add_dmg_card";
        default: return {};
    }
}

std::string GetNameCardForInfo(ObjectIndex index) {
    return "uitext_random_mode_random_box_item_" + EnumName(index);
}

std::string GetNameSkillCard(SkillCardIndex card) {
    return Around("menu_skill_card_", EnumName(card), "_title");
}

std::string GetDesSkillCard(SkillCardIndex card) {
    return Around("menu_skill_card_", EnumName(card), "_desc");
}

std::string GetKeyDesGameTip(int number) {
    // Pads to two digits: 7 ends in "07" and 12 in "12".
    return fmt::format("uitext_game_tip_detail_tip_{:02}", number);
}

std::string GetKeyMission(MissionType mission) {
    switch (mission) {
        case MissionType::defeat_small_object: return "uitext_mission_defeat_tree";
        case MissionType::defeat_medium_object_and_large_object: return "uitext_mission_defeat_stone";
        // The keys of these missions follow their names, as in "uitext_mission_clear_stage". A new
        // mission must be added here, or it gets its bare name without the prefix.
        case MissionType::login_daily:
        case MissionType::stay_connected:
        case MissionType::defeat_house:
        case MissionType::clear_all_daily_missions:
        case MissionType::defeat_enemy:
        case MissionType::clear_stage: return "uitext_mission_" + EnumName(mission);
        default: return EnumName(mission);
    }
}

std::string GetKeyNameAdBuff(AdBuffType buff) {
    switch (buff) {
        case AdBuffType::buff_combat_speed: return "uitext_ad_unlock_in_game_double_speed";
        case AdBuffType::buff_gold_kill_object: return "uitext_ad_buff_increase_gold_from_kill_object_add";
    }
    // Reached by a value that has no case above.
    return EnumName(buff);
}

std::string GetKeyTitleNotication(NotificationType type) {
    return NotificationKey(type, "_title");
}

std::string GetKeyDesNotication(NotificationType type) {
    return NotificationKey(type, "_des");
}

}  // namespace redoubt::LocalizeHelper
