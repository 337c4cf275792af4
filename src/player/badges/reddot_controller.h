#pragma once

#include "config/enums/objects.h"
#include "config/enums/skill_cards.h"
#include "config/enums/upgrades.h"

namespace redoubt {

struct SkillCardConfigItem;

/// Whether there is something to buy, right now, behind a button of the upgrade tree or the skill cards.
class ReddotController {
public:
    static bool IsEnableReddotItemUpgrade(ObjectType type, ObjectIndex index, UpgradeType stat);
    static bool IsEnableReddotTabUpgrade(ObjectType type);
    static bool IsEnableTurretReddotTabUpgrade(ObjectType type);
    static bool IsEnableAbilityReddotTabUpgrade(ObjectType type);
    static bool IsEnableReddotTabSkillCard(const SkillCardConfigItem& card);
    static bool IsEnableReddotTabSkillCard(SkillCardIndex card);
};

}  // namespace redoubt
