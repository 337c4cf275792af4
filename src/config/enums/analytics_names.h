#pragma once

#include <string>

#include "config/enums/abilities.h"
#include "config/enums/skill_cards.h"
#include "config/enums/upgrades.h"

namespace redoubt {

// The texts under which analytics events name things. A value without one gives the empty text unless stated.

inline namespace ObjectTypeExtension {
std::string GetReasonMoneyUse(ObjectType type);
}  // namespace ObjectTypeExtension

inline namespace ObjectIndexExtension {
std::string GetCategoryFirebaseLog(ObjectIndex index);
}  // namespace ObjectIndexExtension

inline namespace AbilityTypeExtension {
/// "NONE" for a value without a name.
std::string ToNameStringEnglish(AbilityIndex ability);
/// "NONE" for an ability that is no item.
std::string ToResourceCategory(AbilityIndex ability);
std::string GetPlaceStrFirebaseLog(AbilityIndex ability);
}  // namespace AbilityTypeExtension

inline namespace SkillCardIndexExtension {
std::string GetReasonMoneyUse(SkillCardIndex card);
std::string GetReasonDetailMoneyUse(SkillCardIndex card);
std::string GetCategoryFirebaseLog(SkillCardIndex card);
}  // namespace SkillCardIndexExtension

inline namespace UpgradeTypeExtensions {
std::string GetIDFirebaseLog(UpgradeType type, ObjectIndex index);
}  // namespace UpgradeTypeExtensions

}  // namespace redoubt
