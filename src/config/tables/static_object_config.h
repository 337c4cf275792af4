/*
 * Describes obstacles as table rows: each holds its type, starting health, collider size and two
 * rewards, of which the game mode selects one.
 */
#pragma once

#include "config/enums/modes.h"
#include "config/tables/object_table.h"

namespace redoubt {

/// One kind of obstacle.
struct StaticObjectConfigItem : BaseConfigItem {
    void ReadOrWrite(IFileStream& stream) override;

    int GetRewardInCombat(GameModeType mode) const;
    // Turns a position counted from 0 into a number counted from 1: 0 gives 1.
    static int GetIndexToCondition(int i) { return i + 1; }

    ObjectIndex index{};
    ObjectType type{};
    int reward_in_combat = 0;
    int reward_in_combat_random_mode = 0;
    double hp_init = 0;
    float size_collider = 0;
};

class StaticObjectConfig : public ObjectTable<StaticObjectConfigItem> {};

}  // namespace redoubt
