/*
 * Streams a row of endless-mode rules and answers questions about it: which units a filter
 * selects, by what factor their starting values change, which loop a wave belongs to and what
 * group size that loop imposes. Reading fills fixed arrays of slots, then copies the slots in use
 * into vectors; the factor queries look at those vectors, so before a read they match no unit and
 * return 1. The wave queries build on one another: the repeat wave and the loop length give the
 * wave that is really played, and the imposed group size follows from that wave and its loop.
 */
#include "config/tables/endless_general_config.h"

#include "config/tables/general_config.h"
#include "config/tables/row_tools.h"

namespace redoubt {

namespace {

using Rules = EndlessGeneralConfigItem;

bool AnySelects(const auto& factors, ObjectIndex unit) {
    return std::ranges::any_of(factors, [unit](const auto& entry) {
        const auto& [filter, factor] = entry;
        return Rules::IsApply(filter, unit);
    });
}

// Factors stack when several filters select the same unit: with "all" at 1.5 and "tank_05" at 2,
// tank_05 gets 3 and other units get 1.5.
double ProductFor(const auto& factors, ObjectIndex unit) {
    double product = 1;
    for (const auto& [filter, factor] : factors) {
        if (Rules::IsApply(filter, unit)) product *= factor;
    }
    return product;
}

}  // namespace

// The order of these calls is the stored layout for both directions, so a field that moves here no
// longer matches data already written.
void Rules::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index_map);
    for (auto& [filter, factor] : inscreaseHpInit) stream.ReadOrWrite(filter, factor);
    stream.ReadOrWrite(decrease_hp_init_for_map_two_line_unit_type, decrease_hp_init_for_map_two_line_unit_value,
                       cycle_loop_start_from_wave, wave_used_to_repeat_for_next_wave_min,
                       wave_used_to_repeat_for_next_wave_max);
    for (auto& [wave, factor, share] : inscreaseHp) stream.ReadOrWrite(wave, factor, share);
    stream.ReadOrWrite(increase_move_speed_for_unit_type);
    for (auto& [wave, share] : inscreaseSpeed) stream.ReadOrWrite(wave, share);
    stream.ReadOrWrite(limit_max_move_speed_for_unit_value, increase_hp_init_for_unit_from_wave);
    for (auto& [filter, factor] : inscreaseHpInitDependWave) stream.ReadOrWrite(filter, factor);
    stream.ReadOrWrite(increase_move_speed_init_for_unit_from_wave);
    for (auto& [filter, factor] : inscreaseSpeedInit) stream.ReadOrWrite(filter, factor);
    stream.ReadOrWrite(wave_used_to_adjust_number_for_cycle_loop, unit_used_to_adjust_number_for_cycle_loop,
                       unit_number_init_for_cycle_loop, increase_number_for_each_cycle_loop_normal_wave,
                       increase_number_for_each_cycle_loop_last_wave,
                       wave_auto_increase_unit_number_and_delay_time_for_rest_wave, wave_used_to_repeat_previous_wave);

    // The vectors below are derived and not stored. They are rebuilt on reading alone, so a later
    // change to a slot array does not reach the queries that use them.
    if (!stream.IsReading()) return;
    inscreaseHpInits = SlotsInUse(inscreaseHpInit, &InscreaseHpInit::increase_hp_init_for_unit_type, "none");
    inscreaseHpInitDependWaves =
        SlotsInUse(inscreaseHpInitDependWave, &InscreaseHpInit::increase_hp_init_for_unit_type, "none");
    inscreaseSpeedInits =
        SlotsInUse(inscreaseSpeedInit, &InscreaseSpeedInit::increase_move_speed_init_for_unit_type, "none");
    inscreaseHps = SlotsWhere(inscreaseHp, [](const InscreaseHp& step) { return step.increase_hp_wave_applied > 0; });
    inscreaseSpeeds = SlotsWhere(inscreaseSpeed,
                                 [](const InscreaseSpeed& step) { return step.increase_move_speed_wave_applied > 0; });
}

// A keyword works only as the whole filter. Inside a comma list it is looked up as a unit name
// like any other piece.
bool Rules::IsApply(std::string_view filter, ObjectIndex unit) {
    if (filter == "none") return false;
    if (filter == "all") return true;
    if (filter == "all_except_tank_05") return unit != ObjectIndex::tank_05;
    if (filter == "all_tank") return IsTank(unit);
    return IsApplyUnits(filter, unit);
}

bool Rules::IsApplyUnits(std::string_view names, ObjectIndex unit) {
    // Exact names only: a piece that names no unit stands for none.
    return std::ranges::any_of(SplitText(names, ','), [unit](const std::string& name) {
        return FindEnum<ObjectIndex>(name).value_or(ObjectIndex::none) == unit;
    });
}

bool Rules::IsApplyDescreaseHpInit(ObjectIndex unit) const {
    return IsApply(decrease_hp_init_for_map_two_line_unit_type, unit);
}

bool Rules::IsApplyIncreaseMoveSpeed(ObjectIndex unit) const {
    return IsApply(increase_move_speed_for_unit_type, unit);
}

bool Rules::IsApplyIncreaseHpInit(ObjectIndex unit) const {
    return AnySelects(inscreaseHpInits, unit);
}

bool Rules::IsApplyIncreaseHpInitDependWave(ObjectIndex unit) const {
    return AnySelects(inscreaseHpInitDependWaves, unit);
}

bool Rules::IsApplyIncreaseSpeedInitDependWave(ObjectIndex unit) const {
    return AnySelects(inscreaseSpeedInits, unit);
}

double Rules::GetInscreaseHpInitValue(ObjectIndex unit) const {
    return ProductFor(inscreaseHpInits, unit);
}

double Rules::GetInscreaseHpInitValueDependWave(ObjectIndex unit) const {
    return ProductFor(inscreaseHpInitDependWaves, unit);
}

double Rules::GetInscreaseSpeedInitValueDependWave(ObjectIndex unit) const {
    return ProductFor(inscreaseSpeedInits, unit);
}

// The limit itself is excluded: with 20, wave 19 still takes its counts from the table and wave 20
// does not. A limit of 0 turns this off for every wave.
bool Rules::IsApplyAmountFromCfg(int wave) const {
    return IsUsedAmountFromCfg() && wave < wave_auto_increase_unit_number_and_delay_time_for_rest_wave;
}

// Selects the last loop's worth of waves before the repeat wave, the ones that GetWaveRepeat can
// return. With repeat wave 31 and loops of 5 waves, these are waves 26 to 30.
bool Rules::IsWaveSaveToRepeat(int wave) const {
    return IsHaveRepeat() && !IsWaveRepeat(wave) && wave >= wave_used_to_repeat_previous_wave - GetAmountWaveInLoop();
}

int Rules::GetWaveRepeat(int wave) const {
    const int length = GetAmountWaveInLoop();
    // The zero check keeps the remainder below from dividing by zero.
    if (!IsWaveRepeat(wave) || length == 0) return wave;
    // With repeat wave 31 and loops of 5, wave 33 plays 31 - 5 + 2 % 5 = 28, and wave 36 starts
    // over at 26.
    return wave_used_to_repeat_previous_wave - length + (wave - wave_used_to_repeat_previous_wave) % length;
}

int Rules::GetWaveStartOfLoop(int loop) const {
    return loop == 0 ? 1 : cycle_loop_start_from_wave + (loop - 1) * GetAmountWaveInLoop();
}

// Both bounds are inclusive. With loops of 5 from wave 11, loop 1 spans waves 11 to 15 and loop 4
// spans 26 to 30.
int Rules::GetWaveEndOfLoop(int loop) const {
    return loop == 0 ? 1 : cycle_loop_start_from_wave + loop * GetAmountWaveInLoop() - 1;
}

int Rules::GetAmountLoopFromWave(int wave) const {
    const int length = GetAmountWaveInLoop();
    // Every repeat wave counts as the first wave of the replayed stretch, so the loop number stops
    // growing. With loops of 5 from wave 11 and repeat wave 31, waves 31 and 90 both become 26 and
    // give 1 + 15 / 5 = 4.
    if (IsWaveRepeat(wave)) wave = wave_used_to_repeat_previous_wave - length;
    if (wave < cycle_loop_start_from_wave || length == 0) return 0;
    return 1 + (wave - cycle_loop_start_from_wave) / length;
}

int Rules::GetAdjustAmountUnit_2(int wave, int loop) const {
    const int played = GetWaveRepeat(wave);
    // The test uses the wave that is played, so a repeat wave is judged by the earlier wave it
    // replays.
    if (played < wave_used_to_adjust_number_for_cycle_loop) return -1;

    // Zero in the loop that holds the adjusting wave, so that loop gets the initial number without
    // growth.
    const int loopsSince = loop - GetAmountLoopFromWave(wave_used_to_adjust_number_for_cycle_loop);
    // Only the closing wave of the loop gets the extra units. With 10 at first, 2 more per loop
    // and 3 for the closing wave, two loops later a normal wave has 14 and the closing one 17.
    const int finale = played == GetWaveEndOfLoop(loop) ? increase_number_for_each_cycle_loop_last_wave : 0;
    return unit_number_init_for_cycle_loop + increase_number_for_each_cycle_loop_normal_wave * loopsSince + finale;
}

bool Rules::IsAdjustAmountUnit_2(ObjectIndex unit) const {
    // Not a unit filter: numbers count, and a piece that names nothing stands for none.
    return std::ranges::count(GeneralConfig::GetAdjustObjectsInfinite(unit_used_to_adjust_number_for_cycle_loop),
                              unit) > 0;
}

}  // namespace redoubt
