#pragma once

#include <array>
#include <string>
#include <string_view>

#include "config/base_config.h"
#include "config/enums/modes.h"
#include "config/enums/objects.h"

namespace redoubt {

/// How an endless run grows harder. Both endless modes use this row.
///
/// A run plays the configured waves, then replays a stretch of them in loops. A unit filter is "none", "all",
/// "all_except_tank_05", "all_tank" or a comma list of enemy names.
struct EndlessGeneralConfigItem : BaseConfigItem {
    static constexpr int INCREASE_HP_INIT_COUNT = 2;
    static constexpr int INCREASE_HP_COUNT = 6;
    static constexpr int INCREASE_SPEED_COUNT = 4;
    static constexpr int INCREASE_HP_INIT_DEPEND_WAVE_COUNT = 3;
    static constexpr int INCREASE_SPEED_INIT_COUNT = 3;

    /// A factor on the starting hit points of the units that a filter selects.
    struct InscreaseHpInit {
        std::string increase_hp_init_for_unit_type;
        double increase_hp_init_for_unit_value = 0;
    };

    /// From a wave on, each loop multiplies the hit points or adds a share of the starting ones.
    struct InscreaseHp {
        bool IsApplyMultipply() const { return increase_hp_multiply > 0; }

        int increase_hp_wave_applied = 0;
        double increase_hp_multiply = 0;
        double increase_hp_add = 0;
    };

    /// From a wave on, each loop adds a share of the base speed.
    struct InscreaseSpeed {
        int increase_move_speed_wave_applied = 0;
        double increase_move_speed_add_value = 0;
    };

    /// A factor on the base speed of the units that a filter selects.
    struct InscreaseSpeedInit {
        std::string increase_move_speed_init_for_unit_type;
        double increase_move_speed_init_for_unit_value = 0;
    };

    void ReadOrWrite(IFileStream& stream) override;

    static bool IsApply(std::string_view filter, ObjectIndex unit);
    static bool IsApplyUnits(std::string_view names, ObjectIndex unit);
    bool IsApplyDescreaseHpInit(ObjectIndex unit) const;
    bool IsApplyIncreaseMoveSpeed(ObjectIndex unit) const;
    bool IsApplyIncreaseHpInit(ObjectIndex unit) const;
    bool IsApplyIncreaseHpInitDependWave(ObjectIndex unit) const;
    bool IsApplyIncreaseSpeedInitDependWave(ObjectIndex unit) const;

    /// Each is the product of the factors whose filter selects the unit; 1 when none does.
    double GetInscreaseHpInitValue(ObjectIndex unit) const;
    double GetInscreaseHpInitValueDependWave(ObjectIndex unit) const;
    double GetInscreaseSpeedInitValueDependWave(ObjectIndex unit) const;
    /// The factor on starting hit points on a map with two entries.
    double GetDescreaseHpInitValueHave2Line() const { return 1 - decrease_hp_init_for_map_two_line_unit_value; }

    /// Whether any wave, or this wave, takes its counts and delays from the wave table as they stand.
    bool IsUsedAmountFromCfg() const { return wave_auto_increase_unit_number_and_delay_time_for_rest_wave > 0; }
    bool IsApplyAmountFromCfg(int wave) const;

    /// From the repeat wave on, the loop just before it is replayed for ever.
    bool IsHaveRepeat() const { return wave_used_to_repeat_previous_wave > 0; }
    bool IsWaveRepeat(int wave) const { return IsHaveRepeat() && wave >= wave_used_to_repeat_previous_wave; }
    bool IsWaveSaveToRepeat(int wave) const;
    /// The earlier wave that a repeat wave replays; any other wave itself.
    int GetWaveRepeat(int wave) const;

    int GetAmountWaveInLoop() const {
        return wave_used_to_repeat_for_next_wave_max - wave_used_to_repeat_for_next_wave_min + 1;
    }
    /// Loops count from 1; both bounds of loop 0 are wave 1.
    int GetWaveStartOfLoop(int loop) const;
    int GetWaveEndOfLoop(int loop) const;
    int GetAmountLoopFromWave(int wave) const;

    /// The group size that the loop imposes at this wave, or -1; and the units on which it is imposed.
    int GetAdjustAmountUnit_2(int wave, int loop) const;
    bool IsAdjustAmountUnit_2(ObjectIndex unit) const;

    int index_map = 0;
    std::array<InscreaseHpInit, INCREASE_HP_INIT_COUNT> inscreaseHpInit;
    std::string decrease_hp_init_for_map_two_line_unit_type;
    double decrease_hp_init_for_map_two_line_unit_value = 0;
    int cycle_loop_start_from_wave = 0;
    int wave_used_to_repeat_for_next_wave_min = 0;
    int wave_used_to_repeat_for_next_wave_max = 0;
    std::array<InscreaseHp, INCREASE_HP_COUNT> inscreaseHp;
    std::string increase_move_speed_for_unit_type;
    std::array<InscreaseSpeed, INCREASE_SPEED_COUNT> inscreaseSpeed;
    double limit_max_move_speed_for_unit_value = 0;
    int increase_hp_init_for_unit_from_wave = 0;
    std::array<InscreaseHpInit, INCREASE_HP_INIT_DEPEND_WAVE_COUNT> inscreaseHpInitDependWave;
    int increase_move_speed_init_for_unit_from_wave = 0;
    std::array<InscreaseSpeedInit, INCREASE_SPEED_INIT_COUNT> inscreaseSpeedInit;
    int wave_used_to_adjust_number_for_cycle_loop = 0;
    std::string unit_used_to_adjust_number_for_cycle_loop;
    int unit_number_init_for_cycle_loop = 0;
    int increase_number_for_each_cycle_loop_normal_wave = 0;
    int increase_number_for_each_cycle_loop_last_wave = 0;
    int wave_auto_increase_unit_number_and_delay_time_for_rest_wave = 0;
    int wave_used_to_repeat_previous_wave = 0;

    /// The entries in use: those with a filter other than "none", or a wave above 0.
    std::vector<InscreaseHpInit> inscreaseHpInits;
    std::vector<InscreaseHp> inscreaseHps;
    std::vector<InscreaseSpeed> inscreaseSpeeds;
    std::vector<InscreaseHpInit> inscreaseHpInitDependWaves;
    std::vector<InscreaseSpeedInit> inscreaseSpeedInits;
};

using InfiniteModeGeneralConfigItem = EndlessGeneralConfigItem;
using RandomModeGeneralConfigItem = EndlessGeneralConfigItem;

/// One row for each leaderboard of a mode, numbered from 1 at `firstBoard`.
template <LeaderboardType firstBoard>
class EndlessGeneralConfig : public BaseConfig<EndlessGeneralConfigItem> {
public:
    const EndlessGeneralConfigItem* GetConfig(int index_map) const {
        return First(&EndlessGeneralConfigItem::index_map, index_map);
    }
    const EndlessGeneralConfigItem* GetConfig(LeaderboardType board) const {
        return GetConfig(static_cast<int>(board) - static_cast<int>(firstBoard) + 1);
    }
};

class InfiniteModeGeneralConfig : public EndlessGeneralConfig<LeaderboardType::infinity_mode_ranking_1> {};
class RandomModeGeneralConfig : public EndlessGeneralConfig<LeaderboardType::random_mode_ranking_1> {};

}  // namespace redoubt
