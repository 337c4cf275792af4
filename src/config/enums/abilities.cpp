/*
 * Sorts abilities into groups and converts between abilities, objects and item names.
 * GetAbilityType and GetIndexShop go through the spelling of the enumerators, so renaming one
 * changes the item name that it answers to.
 */
#include "config/enums/abilities.h"

#include <algorithm>

#include "config/enums/same_name.h"
#include "framework/utils/parsing.h"

namespace redoubt {

std::vector<AbilityIndex> AbilityTypeExtension::GetListAbilityCount() {
    using enum AbilityIndex;
    // Leaves out mine, teleport and sonic_strike. IsAbilityCount searches this same list, so a
    // change here alters both.
    return {gas, emp_bomb, barricade, hammer, move_turret, change_turret, hero, balloon, tetempest};
}

bool AbilityTypeExtension::IsAbilityCount(AbilityIndex ability) {
    return std::ranges::count(GetListAbilityCount(), ability) > 0;
}

AbilityIndex AbilityTypeExtension::GetAbilityType(std::string_view itemName) {
    const AbilityIndex ability = FindEnum<AbilityIndex>(itemName).value_or(AbilityIndex::none);
    // The sonic strike has an enumerator, so the search by name finds it and it has to be turned
    // into none here.
    return ability == AbilityIndex::sonic_strike ? AbilityIndex::none : ability;
}

std::string AbilityTypeExtension::GetIndexShop(AbilityIndex ability) {
    const std::string name = EnumName(ability);
    // A round trip through the name: gas gives "gas", while sonic_strike and none come back as
    // none and give the empty text.
    return GetAbilityType(name) == AbilityIndex::none ? "" : name;
}

ObjectIndex AbilityTypeExtension::GetObjectIndex(AbilityIndex ability) {
    return SameName<ObjectIndex>(ability);
}

bool AbilityTypeExtension::IsApplyTurret(AbilityIndex ability) {
    using enum AbilityIndex;
    return ability == change_turret || ability == hero || ability == move_turret;
}

bool AbilityTypeExtension::IsAbilityDirectActive(AbilityIndex ability) {
    return ability == AbilityIndex::hammer || IsApplyTurret(ability);
}

AbilityIndex ObjectIndexExtension::GetAbilityType(ObjectIndex index) {
    return SameName<AbilityIndex>(index);
}

NameItem NameItemExtension::GetNameItem(std::string_view name) {
    // "gold_ad" is no enumerator of NameItem, so it is caught before the parsing.
    return name == "gold_ad" ? NameItem::gold : StaticUtils::StringToEnum<NameItem>(name);
}

}  // namespace redoubt
