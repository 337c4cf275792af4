/*
 * Supplies the analytics texts for turrets, abilities, skill cards and upgrades. Three tables hold
 * one row per enumerator, in the order of the enumeration's numbers, and EntryOf finds a row by
 * its distance from the first one. The public functions then pick a single column and copy it into
 * a string. Nothing in a row says which enumerator it belongs to, so reordering an enumeration
 * means reordering its table.
 */
#include "config/enums/analytics_names.h"

#include <string_view>

namespace redoubt {
namespace {

/// The entry of a table that is laid out in the order of an enumeration's numbers, starting at `first`.
template <class Entry, std::size_t count, class Enum>
Entry EntryOf(const Entry (&table)[count], Enum value, Enum first, Entry otherwise = {}) {
    // Catches values such as AbilityIndex::none, which is -1 and lies below mine at 0.
    if (value < first) return otherwise;
    const auto position = static_cast<std::size_t>(value) - static_cast<std::size_t>(first);
    // With mine as the first, hammer is 4 - 0 = 4 and takes the fifth row. A value past the end of
    // the table gets the fallback.
    return position < count ? table[position] : otherwise;
}

struct TurretNames {
    std::string_view category, moneyReason;
};
// Read in two ways: by ObjectType through EntryOf, and by the kind that GetCategoryFirebaseLog
// works out from an ObjectIndex. The order of the rows has to suit both.
constexpr TurretNames turretNames[] = {
    {"Laser Turret", "LaserUpgrade"}, {"Plasma Turret", "PlasmaUpgrade"}, {"Railgun Turret", "RailgunUpgrade"},
    {"EMP Turret", "EmpUpgrade"},     {"Sensor Turret", "SensorUpgrade"},
};

struct AbilityNames {
    std::string_view english, resourceCategory, place;
};
// The texts often differ from the enumerators, so match rows by position: emp_bomb is 2 and reads
// "RADIATION", gas is 3 and reads "TIME STOP".
constexpr AbilityNames abilityNames[] = {
    {"BOMBARD", "NONE", ""},
    {"WORMHOLE", "NONE", ""},
    {"RADIATION", "Radiation", "empbomb"},
    {"TIME STOP", "Timestop", "stunnedgas"},
    {"HAMMER", "Hammer", "hammer"},
    {"CHANGE TURRET", "Changeturret", "changeturret"},
    {"HERO", "Heroturret", "hero"},
    {"MOVE TURRET", "Moveturret", "moveturret"},
    {"NULL ZONE", "Barricade", "barricade"},
    {"SONIC STRIKE", "NONE", ""},
    {"BALLOON", "Balloon", ""},
    {"TEMPEST", "Tempest", ""},
};

AbilityNames NamesOf(AbilityIndex ability) {
    return EntryOf(abilityNames, ability, AbilityIndex::mine, {"NONE", "NONE", ""});
}

struct CardNames {
    std::string_view category, moneyReason, moneyDetail;
};
// Rows come in fives, one group per gun kind: attack, refund, range, a card unrelated to that gun,
// and reduced cost. The unrelated cards have a category but no money texts.
constexpr CardNames cardNames[] = {
    {"LaserAttack", "LaserSkillUpgrade", "increase_attack"},
    {"LaserRefund", "LaserSkillUpgrade", "increase_cost_sell_in_combat"},
    {"LaserRange", "LaserSkillUpgrade", "increase_attack_range"},
    {"Bombard/SonicStrikeDuration", "", ""},
    {"LaserReduceCost", "LaserSkillUpgrade", "reduce_cost"},
    {"PlasmaAttack", "PlasmaSkillUpgrade", "increase_attack"},
    {"PlasmaRefund", "PlasmaSkillUpgrade", "increase_cost_sell_in_combat"},
    {"PlasmaRange", "PlasmaSkillUpgrade", "increase_attack_range"},
    {"RetryReward", "", ""},
    {"PlasmaReduceCost", "PlasmaSkillUpgrade", "reduce_cost"},
    {"RailgunAttack", "RailgunSkillUpgrade", "increase_attack"},
    {"RailgunRefund", "RailgunSkillUpgrade", "increase_cost_sell_in_combat"},
    {"RailgunRange", "RailgunSkillUpgrade", "increase_attack_range"},
    {"HammerBonus", "", ""},
    {"RailgunReduceCost", "RailgunSkillUpgrade", "reduce_cost"},
};

CardNames NamesOf(SkillCardIndex card) {
    // No fallback is passed, so an unknown card gives three empty texts.
    return EntryOf(cardNames, card, SkillCardIndex::machine_gun_increase_attack);
}

}  // namespace

std::string ObjectTypeExtension::GetReasonMoneyUse(ObjectType type) {
    return std::string(EntryOf(turretNames, type, ObjectType::machine_gun_tower).moneyReason);
}

std::string ObjectIndexExtension::GetCategoryFirebaseLog(ObjectIndex index) {
    if (const int level = GetLevelTower(index); level > 0) {
        // Relies on turret indexes being numbered in threes, kind after kind in the order of
        // turretNames. An index of 5 at level 2 gives (5 - 2) / 3 = 1, and the text is "Plasma
        // Turret 2".
        const int kind = (static_cast<int>(index) - level) / 3;
        return std::string(turretNames[kind].category) + ' ' + std::to_string(level);
    }
    switch (index) {
        case ObjectIndex::teleport: return "WormHole";
        case ObjectIndex::mine: return "Bombard";
        case ObjectIndex::sonic_strike: return "SonicStrike";
        default: return {};
    }
}

std::string AbilityTypeExtension::ToNameStringEnglish(AbilityIndex ability) {
    return std::string(NamesOf(ability).english);
}

std::string AbilityTypeExtension::ToResourceCategory(AbilityIndex ability) {
    return std::string(NamesOf(ability).resourceCategory);
}

std::string AbilityTypeExtension::GetPlaceStrFirebaseLog(AbilityIndex ability) {
    return std::string(NamesOf(ability).place);
}

std::string SkillCardIndexExtension::GetReasonMoneyUse(SkillCardIndex card) {
    return std::string(NamesOf(card).moneyReason);
}

std::string SkillCardIndexExtension::GetReasonDetailMoneyUse(SkillCardIndex card) {
    return std::string(NamesOf(card).moneyDetail);
}

std::string SkillCardIndexExtension::GetCategoryFirebaseLog(SkillCardIndex card) {
    return std::string(NamesOf(card).category);
}

std::string UpgradeTypeExtensions::GetIDFirebaseLog(UpgradeType type, ObjectIndex index) {
    // A level above 0 marks a turret, the same test as in GetCategoryFirebaseLog. It changes the
    // answer: damage is "DamageLand" for a turret and "Damage" otherwise, while activity_time has
    // a text only for what is no turret.
    const bool isTurret = GetLevelTower(index) > 0;
    switch (type) {
        case UpgradeType::damage: return isTurret ? "DamageLand" : "Damage";
        case UpgradeType::attack_range: return "Range";
        case UpgradeType::fire_rate: return isTurret ? "FireRate" : "";
        case UpgradeType::damage_vs_air: return isTurret ? "DamageAir" : "";
        case UpgradeType::activity_time: return isTurret ? "" : "Duration";
        default: return {};
    }
}

}  // namespace redoubt
