#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/objects.h"

namespace redoubt {

enum class AbilityIndex {
    none = -1,
    mine,
    teleport,
    emp_bomb,
    gas,
    hammer,
    change_turret,
    hero,
    move_turret,
    barricade,
    sonic_strike,
    balloon,
    tetempest
};
BOOST_DESCRIBE_ENUM(AbilityIndex, none, mine, teleport, emp_bomb, gas, hammer, change_turret, hero, move_turret,
                    barricade, sonic_strike, balloon, tetempest)

/// What a reward can be.
BOOST_DEFINE_ENUM_CLASS(NameItem, none, gold, emp_bomb, gas, hammer, freeze_path, change_turret, move_turret, hero,
                        fire, barricade, balloon, tetempest)

inline namespace AbilityTypeExtension {
/// The abilities that are spent from a stock of items, in the order in which screens list them.
std::vector<AbilityIndex> GetListAbilityCount();
bool IsAbilityCount(AbilityIndex ability);
/// The ability of a shop or reward item name, or `none`. "sonic_strike" is no item.
AbilityIndex GetAbilityType(std::string_view itemName);
/// The shop and reward item name of an ability; empty for the sonic strike.
std::string GetIndexShop(AbilityIndex ability);
ObjectIndex GetObjectIndex(AbilityIndex ability);
/// Used on a placed turret.
bool IsApplyTurret(AbilityIndex ability);
/// Selected as soon as its button is pressed.
bool IsAbilityDirectActive(AbilityIndex ability);
}  // namespace AbilityTypeExtension

inline namespace ObjectIndexExtension {
/// The ability that an object is, or `none`.
AbilityIndex GetAbilityType(ObjectIndex index);
}  // namespace ObjectIndexExtension

inline namespace NameItemExtension {
/// The item of a reward name; "gold_ad" is gold. Throws for a text that is neither an item's name nor a number.
NameItem GetNameItem(std::string_view name);
}  // namespace NameItemExtension

}  // namespace redoubt
