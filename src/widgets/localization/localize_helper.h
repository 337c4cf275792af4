#pragma once

#include <string>

#include "config/enums/missions.h"
#include "config/enums/modes.h"
#include "config/enums/notifications.h"
#include "config/enums/skill_cards.h"
#include "config/enums/upgrades.h"

/// The text keys of the game's enumerations. A value that has no text gives the empty key unless stated.
namespace redoubt::LocalizeHelper {

inline constexpr const char* TEXT_PURCHASED_SUCCESS = "uitext_shop_purchase_complete";
inline constexpr const char* TEXT_PURCHASED_FAIL = "uitext_shop_purchase_failed";
inline constexpr const char* TEXT_INSUFFICIENT_GOLD = "uitext_common_insufficient_gold";
inline constexpr const char* TEXT_INSUFFICIENT_GOLD_EAGLE = "uitext_common_insufficient_eagle_coin";
inline constexpr const char* BUY_TEXT = "menu_upgrade_buy";
inline constexpr const char* GET_TEXT = "uitext_get_common";
inline constexpr const char* FREE_TEXT = "uitext_common_free";
inline constexpr const char* TAB_AD_TEXT = "uitext_shop_tab_ad";

/// Of an upgrade page. The flag chooses the page that the two support turrets share, whatever the type.
std::string GetNameObjectType(ObjectType type, bool isSelectCombineTimeAndRadar = false);
std::string GetDesObjectType(ObjectType type, bool isSelectCombineTimeAndRadar = false);
std::string GetKeySpecDesObjectType(ObjectType type, bool isSelectCombineTimeAndRadar = false);
std::string GetKeySpecDesObjectType2(ObjectType type, bool isSelectCombineTimeAndRadar = false);

/// Of a turret level or, with the type `support_ability`, of an ability that is upgraded.
std::string GetNameWithIndex(ObjectIndex index, ObjectType type = ObjectType::undefined);
std::string GetDesWithIndex(ObjectIndex index, ObjectType type = ObjectType::undefined);
std::string GetNameUpgrade(UpgradeType stat, ObjectIndex index);
std::string GetDesUpgrade(UpgradeType stat, ObjectIndex index);

/// Of an ability that is spent from a stock.
std::string GetNameAbilitySpec(ObjectIndex index);
std::string GetDesAbilitySpec(ObjectIndex index);

std::string GetNameCard(ObjectIndex index, bool isNormalAbility);
std::string GetNameCardForInfo(ObjectIndex index);
std::string GetNameSkillCard(SkillCardIndex card);
std::string GetDesSkillCard(SkillCardIndex card);
std::string GetKeyDesGameTip(int number);

/// These four give the value's own name when it has no text.
std::string GetKeyMission(MissionType mission);
std::string GetKeyNameAdBuff(AdBuffType buff);
std::string GetKeyTitleNotication(NotificationType type);
std::string GetKeyDesNotication(NotificationType type);

}  // namespace redoubt::LocalizeHelper
