#pragma once

#include <array>
#include <string>

#include "config/enums/modes.h"
#include "config/tables/object_table.h"

namespace redoubt {

struct EnemyConfigItem : BaseConfigItem {
    static constexpr int CHILD_ENEMY_COUNT = 2;

    /// A group of troops that a carrier releases once it has landed.
    struct ChildEnemy {
        ObjectIndex index{};
        int unit_min_num = 0;
        int unit_max_num = 0;
        float spawn_time_first_enemy = 0;
        float spawn_enemy_delay_time = 0;
    };

    void ReadOrWrite(IFileStream& stream) override;

    int GetRewardInCombat(GameModeType mode) const;
    /// One entry for each piece of `species`; `none` for a piece that names no path type.
    std::vector<PathType> GetListPathType() const;
    bool IsAir() const;
    bool IsOneEnv() const { return GetListPathType().size() == 1; }
    /// The most troops that the unit can release; one a group during auto-play.
    int GetAmountChildEnemy() const;
    static int GetIndexToCondition(int i) { return i + 1; }

    ObjectIndex index{};
    ObjectType type{};
    std::string species;
    int reward_in_combat = 0;
    int reward_in_combat_random_mode = 0;
    double hp_init = 0;
    double move_speed = 0;
    std::array<ChildEnemy, CHILD_ENEMY_COUNT> childEnemies;
    float size_collider = 0;
    float size_image_x = 0;
    float size_image_y = 0;

    /// The child groups that name a unit.
    std::vector<ChildEnemy> lGroupHaveEnemy;
};

class EnemyConfig : public ObjectTable<EnemyConfigItem> {};

}  // namespace redoubt
