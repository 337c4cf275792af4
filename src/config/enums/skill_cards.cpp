/*
 * Converts between skill card enumerations and object indexes by matching enumerator names through
 * `SameName`. A value without a namesake becomes `none`, so respelling an enumerator on one side
 * silently breaks its link.
 */
#include "config/enums/skill_cards.h"

#include "config/enums/same_name.h"

namespace redoubt {

SkillCardBuffTarget ObjectIndexExtension::GetSkillCardBuffTarger(ObjectIndex index) {
    return SameName<SkillCardBuffTarget>(index);
}

ObjectIndex SkillCardBuffTargetExtension::GetObjectIndex(SkillCardBuffTarget target) {
    return SameName<ObjectIndex>(target);
}

SkillCardIndex SkillCardUnlockConditionRequiredExtension::GetSkillCardIndex(SkillCardUnlockConditionRequired required) {
    return SameName<SkillCardIndex>(required);
}

ObjectIndex SkillCardUnlockConditionRequiredExtension::GetObjectIndex(SkillCardUnlockConditionRequired required) {
    return SameName<ObjectIndex>(required);
}

}  // namespace redoubt
