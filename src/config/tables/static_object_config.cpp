/*
 * Reads or writes an obstacle's row and picks its reward by mode: `random` has its own column, all
 * other modes share one.
 */
#include "config/tables/static_object_config.h"

namespace redoubt {

void StaticObjectConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, type, reward_in_combat, reward_in_combat_random_mode, hp_init, size_collider);
}

int StaticObjectConfigItem::GetRewardInCombat(GameModeType mode) const {
    return mode == GameModeType::random ? reward_in_combat_random_mode : reward_in_combat;
}

}  // namespace redoubt
