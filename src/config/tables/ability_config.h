#pragma once

#include <string>

#include "config/enums/modes.h"
#include "config/tables/object_effects.h"
#include "config/tables/object_table.h"

namespace redoubt {

struct AbilityConfigItem : BaseConfigItem, ObjectEffects<3> {
    void ReadOrWrite(IFileStream& stream) override;

    double GetDamageInit(GameModeType mode) const;
    float GetActivityTimeInit(GameModeType mode) const;
    float GetCooldownTime(GameModeType mode) const;

    /// One entry for each piece of `enemy_species`; `none` for a piece that names no path type.
    std::vector<PathType> GetListPathType() const;
    bool IsAir() const;
    bool IsOneEnv() const { return GetListPathType().size() == 1; }

    ObjectIndex index{};
    ObjectType type{};
    /// What the ability acts on: "land", "air" or "land,air".
    std::string enemy_species;
    double damage_init = 0;
    double damage_init_infinite_mode = 0;
    /// Diameters, in tiles.
    float attack_range_init_X_axis = 0;
    float attack_range_init_Y_axis = 0;
    float activity_time_init = 0;
    float activity_time_init_random_mode = 0;
    float activation_time = 0;
    float spawn_delay_time = 0;
    float cooldown_time = 0;
    float cooldown_time_infinite_mode = 0;
    float cooldown_time_random_mode = 0;
};

class AbilityConfig : public ObjectTable<AbilityConfigItem> {};

}  // namespace redoubt
