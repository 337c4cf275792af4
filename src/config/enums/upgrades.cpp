/*
 * Translates unlock conditions into a turret or an upgrade position.
 */
#include "config/enums/upgrades.h"

namespace redoubt {

ObjectIndex UnlockConditionTypeExtension::GetIndexCondition(UnlockConditionType condition) {
    using enum UnlockConditionType;
    // Both enumerations must list the turrets in the same order. `buy_cannon_01` is 6, so 6 - 3 +
    // 1 gives 4, `cannon_01`.
    if (condition < buy_machine_gun_01 || condition > buy_radar_03) return ObjectIndex::none;
    const int turret = static_cast<int>(condition) - static_cast<int>(buy_machine_gun_01);
    return ObjectIndex{static_cast<int>(ObjectIndex::machine_gun_01) + turret};
}

int UnlockConditionTypeExtension::GetIndexUpgrade(UnlockConditionType condition) {
    switch (condition) {
        case UnlockConditionType::buy_upgrade_02: return 1;
        case UnlockConditionType::buy_upgrade_03: return 2;
        default: return 0;
    }
}

}  // namespace redoubt
