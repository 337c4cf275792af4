/*
 * Turns the rows of a spawn table into the group sizes, delays, health, speed and stars of a wave
 * that may lie far beyond the table's end. Growth has two sources: how often a kind has appeared
 * sets sizes and delays, while the number of loops begun sets health and speed. For one wave the
 * calls go in order: BeginWave settles the counts, the getters read them, CountAppearances raises
 * them after the spawn, and NextLoopWave moves on. The getters change nothing, so asking twice
 * within a wave gives the same answer.
 */
#include "battle/modes/endless/endless_waves.h"

#include <algorithm>

#include "config/tables/enemy_config.h"
#include "config/tables/row_tools.h"

namespace redoubt {
namespace {

constexpr int lastWaveWithOneStar = 50;
constexpr int lastWaveWithTwoStars = 100;

/// The step of growth that is in force at a wave. The first holds from the start, whatever wave it names.
template <class Step>
const Step& StepAt(const std::vector<Step>& steps, int Step::* fromWave, int wave) {
    // The steps must not be empty, which both callers check, and must be sorted by wave, as the
    // search stops at the first later one. With steps from 10, 20 and 30, wave 5 gets the first
    // and wave 25 the second.
    std::size_t next = 1;
    while (next < steps.size() && steps[next].*fromWave <= wave) ++next;
    return steps[next - 1];
}

}  // namespace

void EndlessWaves::SetTables(const EndlessGeneralConfigItem& general, const EndlessSpawnOrderConfigItem& order,
                             const EndlessSpawnInitConfigItem& init) {
    rules = general;
    enemyCfg.stage = order.stage;
    enemyCfg.waveObjects = order.waveObjects;
    inits = init;
    isHave2Line = enemyCfg.AmountLine() == 2;
}

void EndlessWaves::Reset() {
    displayedWave.Set(1);
    amountLoopWave = 0;
    dictAmountSpawn.clear();
    dictAmountSpawnSave.clear();
}

int EndlessWaves::LastConfigWave() const {
    const int rows = enemyCfg.GetMaxWave();
    // With 30 rows this is 30 up to displayed wave 30, and the end of the repeating rows from 31
    // on. The answer changes with displayedWave, so a stored copy has to be refreshed.
    return rows < displayedWave.Get() ? rules.wave_used_to_repeat_for_next_wave_max : rows;
}

const std::vector<EndlessWaves::Group>& EndlessWaves::GroupsOf(int configWave) const {
    return RowOf(configWave).lGroupHaveEnemy;
}

void EndlessWaves::BeginWave() {
    const int wave = displayedWave.Get();
    // The snapshot is taken before the wave itself is counted, so a later repeat starts from the
    // same counts as this wave did. A repeat with no snapshot starts from empty counts.
    if (rules.IsWaveSaveToRepeat(wave)) dictAmountSpawnSave[wave] = dictAmountSpawn;
    if (rules.IsWaveRepeat(wave)) dictAmountSpawn = dictAmountSpawnSave[rules.GetWaveRepeat(wave)];
}

void EndlessWaves::CountAppearances(int configWave, int change) {
    const int wave = displayedWave.Get();
    // Waves sized straight from the table, and repeats of saved waves, leave the counts as they
    // are, for a change of 1 and of -1 alike.
    if (rules.IsApplyAmountFromCfg(wave) || rules.IsWaveRepeat(wave)) return;
    for (ObjectIndex unit : RowOf(configWave).GetObjectIndexs()) dictAmountSpawn[unit] = Appearances(unit) + change;
}

void EndlessWaves::NextLoopWave() {
    displayedWave.Add(1);
    const int wave = displayedWave.Get();
    // Repeated waves begin no new loop, so health and speed stop growing there. At most one loop
    // is added per call, which relies on the displayed wave rising by one at a time.
    if (wave == rules.GetWaveStartOfLoop(amountLoopWave + 1) && !rules.IsWaveRepeat(wave)) ++amountLoopWave;
}

int EndlessWaves::Appearances(ObjectIndex unit) const {
    if (const auto counted = dictAmountSpawn.find(unit); counted != dictAmountSpawn.end()) return counted->second;
    // A kind whose last table amount is the start of growth has appeared once already, so its
    // first counted wave takes it from 1 to 2; otherwise from 0 to 1.
    return rules.IsUsedAmountFromCfg() && enemyCfg.GetAmountUnitLast(unit) != 0 ? 1 : 0;
}

// The total agrees with the groups only if it is taken after BeginWave and before
// CountAppearances, because both sides read the same counts.
int EndlessWaves::GetAmountAllEnemy(int configWave) const {
    const auto& row = RowOf(configWave);
    // The table's count needs every kind of the wave, those that have not come yet included.
    CountByUnit appearances;
    CountByUnit lastAmounts;
    for (ObjectIndex unit : row.GetObjectIndexs()) {
        appearances[unit] = Appearances(unit);
        lastAmounts[unit] = enemyCfg.GetAmountUnitLast(unit);
    }
    return row.GetAmountAllEnemy(rules, enemyCfg.stage, appearances, displayedWave.Get(), amountLoopWave, lastAmounts);
}

int EndlessWaves::GetUnitNum(const Group& group) const {
    const ObjectIndex unit = group.unit_type;
    if (rules.IsApplyAmountFromCfg(displayedWave.Get())) return group.unit_num;

    // The size imposed by the rules goes before growth by appearances; -1 means that none is
    // imposed at this wave.
    const int imposed = rules.GetAdjustAmountUnit_2(displayedWave.Get(), amountLoopWave);
    if (imposed != -1 && rules.IsAdjustAmountUnit_2(unit)) return imposed;

    const auto& init = InitOf(unit);
    const int start = rules.IsUsedAmountFromCfg() ? enemyCfg.GetAmountUnitLast(unit) : init.unit_num_init;
    return init.GetAdjustAmountUnit_1(Appearances(unit), start);
}

float EndlessWaves::GetSpawnEnemyDelayTime(const Group& group) const {
    const ObjectIndex unit = group.unit_type;
    if (rules.IsApplyAmountFromCfg(displayedWave.Get())) return group.spawn_enemy_delay_time;

    const auto& init = InitOf(unit);
    const float start =
        rules.IsUsedAmountFromCfg() ? enemyCfg.GetDelayTimeLast(unit) : init.spawn_enemy_delay_time_init;
    const float decrease = init.spawn_enemy_delay_time_decrease * static_cast<float>(Appearances(unit));
    // The floor keeps the delay from shrinking without end: a start of 1.0 less 0.1 for each of 4
    // appearances gives 0.6, but a minimum of 0.8 makes it 0.8.
    return std::max(start - decrease, init.spawn_enemy_delay_time_min);
}

double EndlessWaves::GetValHp(const EnemyConfigItem& enemy) const {
    double hp = enemy.hp_init;
    if (isHave2Line && rules.IsApplyDescreaseHpInit(enemy.index)) hp *= rules.GetDescreaseHpInitValueHave2Line();
    hp *= rules.GetInscreaseHpInitValue(enemy.index);
    if (displayedWave.Get() >= rules.increase_hp_init_for_unit_from_wave)
        hp *= rules.GetInscreaseHpInitValueDependWave(enemy.index);

    // Growth comes last, so its additions are shares of the health already scaled above, and they
    // are not multiplied themselves. From 100, one loop of times 1.5 and one that adds 0.2 give 20
    // + 100 * 1.5 = 170.
    const auto [multiplier, addition] = GetStatInscreaseHp(hp);
    return addition + hp * multiplier;
}

EndlessWaves::HpGrowth EndlessWaves::GetStatInscreaseHp(double baseHp) const {
    using Step = EndlessGeneralConfigItem::InscreaseHp;
    HpGrowth growth;
    if (rules.inscreaseHps.empty()) return growth;
    // Growth is rebuilt from the first loop at every call, each loop using the step in force at
    // its own starting wave. Before the first loop the result is a multiplier of 1 and no
    // addition.
    for (int loop = 1; loop <= amountLoopWave; ++loop) {
        const Step& step = StepAt(rules.inscreaseHps, &Step::increase_hp_wave_applied, rules.GetWaveStartOfLoop(loop));
        if (step.IsApplyMultipply()) {
            growth.multiplier *= step.increase_hp_multiply;
        } else {
            growth.addition += step.increase_hp_add * baseHp;
        }
    }
    return growth;
}

double EndlessWaves::GetSpeedEnemy(const EnemyConfigItem& enemy) const {
    double speed = enemy.move_speed;
    if (displayedWave.Get() >= rules.increase_move_speed_init_for_unit_from_wave)
        speed *= rules.GetInscreaseSpeedInitValueDependWave(enemy.index);
    // Kinds left out of the growth by loops also escape the speed limit below.
    if (!rules.IsApplyIncreaseMoveSpeed(enemy.index)) return speed;
    return std::min(GetStatInscreaseSpeed(speed), rules.limit_max_move_speed_for_unit_value);
}

double EndlessWaves::GetStatInscreaseSpeed(double baseSpeed) const {
    using Step = EndlessGeneralConfigItem::InscreaseSpeed;
    double speed = baseSpeed;
    if (rules.inscreaseSpeeds.empty()) return speed;
    for (int loop = 1; loop <= amountLoopWave; ++loop) {
        const Step& step =
            StepAt(rules.inscreaseSpeeds, &Step::increase_move_speed_wave_applied, rules.GetWaveStartOfLoop(loop));
        // Each share is of the base speed, so growth is linear: 2.0 with 0.1 per loop is 2.6 after
        // three loops.
        speed += step.increase_move_speed_add_value * baseSpeed;
    }
    return speed;
}

int EndlessWaves::GetAmountStar() const {
    const int wave = displayedWave.Get();
    // Once the cycle has started, wave 50 gives one star, 51 two and 101 three.
    if (wave < rules.cycle_loop_start_from_wave) return 0;
    if (wave <= lastWaveWithOneStar) return 1;
    return wave <= lastWaveWithTwoStars ? 2 : 3;
}

const EndlessSpawnInitConfigItem::InitObject& EndlessWaves::InitOf(ObjectIndex unit) const {
    return Required(inits.GetInitObject(unit), "endless map {} has no start values for {}", enemyCfg.stage,
                    EnumName(unit));
}

const EndlessSpawnOrderConfigItem::WaveObject& EndlessWaves::RowOf(int configWave) const {
    return Required(enemyCfg.GetWave(configWave), "endless map {} has no wave {}", enemyCfg.stage, configWave);
}

}  // namespace redoubt
