/*
 * Streams an ability's row and picks the values that apply to a game mode.
 */
#include "config/tables/ability_config.h"

#include "config/tables/row_tools.h"

namespace redoubt {

// The same calls serve reading and writing, so their order is the order of the stored values.
// Moving a field changes the format of existing files.
void AbilityConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, type, enemy_species, damage_init, damage_init_infinite_mode, attack_range_init_X_axis,
                       attack_range_init_Y_axis);
    ReadOrWriteEffects(stream);
    stream.ReadOrWrite(activity_time_init, activity_time_init_random_mode, activation_time, spawn_delay_time,
                       cooldown_time, cooldown_time_infinite_mode, cooldown_time_random_mode);
}

// Only the infinite mode has its own damage; the random mode shares the campaign's.
double AbilityConfigItem::GetDamageInit(GameModeType mode) const {
    return mode == GameModeType::infinite ? damage_init_infinite_mode : damage_init;
}

float AbilityConfigItem::GetActivityTimeInit(GameModeType mode) const {
    return mode == GameModeType::random ? activity_time_init_random_mode : activity_time_init;
}

// Both special modes have their own cooldown, unlike damage and activity time, where only one of
// them differs.
float AbilityConfigItem::GetCooldownTime(GameModeType mode) const {
    switch (mode) {
        case GameModeType::infinite: return cooldown_time_infinite_mode;
        case GameModeType::random: return cooldown_time_random_mode;
        default: return cooldown_time;
    }
}

std::vector<PathType> AbilityConfigItem::GetListPathType() const {
    return ParseEnumList<PathType>(enemy_species);
}

// Parses the text again on each call. "land,air" counts as air too.
bool AbilityConfigItem::IsAir() const {
    return std::ranges::count(GetListPathType(), PathType::air) > 0;
}

}  // namespace redoubt
