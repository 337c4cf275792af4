/*
 * Streams enemy rows and derives from them the reward for a mode, the path types and the number of
 * troops a unit can release. Reading also gathers the child groups that name a unit, and the troop
 * count relies on that list.
 */
#include "config/tables/enemy_config.h"

#include "config/developer_switches.h"
#include "config/tables/row_tools.h"

namespace redoubt {

void EnemyConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, type, species, reward_in_combat, reward_in_combat_random_mode, hp_init, move_speed);
    for (auto& [unit, least, most, firstAt, delay] : childEnemies)
        stream.ReadOrWrite(unit, least, most, firstAt, delay);
    stream.ReadOrWrite(size_collider, size_image_x, size_image_y);

    if (stream.IsReading()) lGroupHaveEnemy = SlotsInUse(childEnemies, &ChildEnemy::index, ObjectIndex::none);
}

int EnemyConfigItem::GetRewardInCombat(GameModeType mode) const {
    return mode == GameModeType::random ? reward_in_combat_random_mode : reward_in_combat;
}

std::vector<PathType> EnemyConfigItem::GetListPathType() const {
    return ParseEnumList<PathType>(species);
}

// One air entry is enough, even if the unit has other path types too.
bool EnemyConfigItem::IsAir() const {
    return std::ranges::count(GetListPathType(), PathType::air) > 0;
}

// Adds up the upper limits, not the minimums: groups of 1 to 4 and 2 to 3 give 7 outside
// auto-play.
int EnemyConfigItem::GetAmountChildEnemy() const {
    int amount = 0;
    for (const ChildEnemy& group : lGroupHaveEnemy) amount += AutoPlay::GroupSize(group.unit_max_num);
    return amount;
}

}  // namespace redoubt
