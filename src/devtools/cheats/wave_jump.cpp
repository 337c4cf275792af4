/*
 * Works out the state an endless battle should have at a given wave, then makes the battle play
 * it. `PositionOf` maps the wave to a table row and a number of finished loops; the counting
 * functions turn that into a count for each enemy kind, and `JumpTo` adds the saved waves and the
 * loop number. `JumpToWave` hands this to the battle before setting the wave. Other battles skip
 * the arithmetic and use the wave as it is.
 */
#include "devtools/cheats/wave_jump.h"

#include "battle/modes/endless/game_play_endless_manager.h"
#include "config/config_manager.h"
#include "config/tables/endless_general_config.h"
#include "config/tables/endless_spawn_configs.h"
#include "config/tables/enemy_config.h"
#include "config/tables/row_tools.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace redoubt {
namespace {

/// Where a wave lies among the loops.
struct Position {
    bool isPastFirstPass = false;
    int finishedLoops = 0;
    int configWave = 0;
    /// -1 where the infinite mode's loop begins at another row than its wave's number.
    int offset = 0;
};

Position PositionOf(const EndlessHistory& map, int wave) {
    const EndlessGeneralConfigItem& rules = map.rules;
    const bool isInfinite = map.mode == GameModeType::infinite;
    const int firstRow = rules.wave_used_to_repeat_for_next_wave_min;
    const int loopStart = isInfinite ? rules.cycle_loop_start_from_wave : firstRow;
    const int length = rules.GetAmountWaveInLoop();
    const int loopEnd = loopStart + length - 1;

    Position at{.isPastFirstPass = wave > loopEnd, .configWave = wave};
    if (at.isPastFirstPass) {
        // Stops before the division and the remainder below, which a length of 0 would break.
        if (length < 1) Fail("endless map {} has no waves to repeat", map.order.stage);
        at.finishedLoops = (wave - loopEnd) / length;
        // Take a loop from 11 to 20. Wave 35 has (35 - 20) / 10 = 1 finished repeat after the
        // first pass, and row 10 + 15 % 10 = 15.
        if (!rules.IsApplyAmountFromCfg(wave)) at.configWave = loopStart - 1 + (wave - loopEnd) % length;
        // A remainder of 0 means the last wave of a repeat, not the row before the loop: wave 30
        // first gives row 10 and 1 repeat, corrected to row 20 and 0.
        if (at.configWave == loopStart - 1) {
            at.configWave = loopEnd;
            --at.finishedLoops;
        }
    }
    if (wave > rules.wave_used_to_repeat_for_next_wave_max && firstRow != loopStart) {
        // Moves from the loop's waves to the rows that are repeated. With a loop start of 11 and a
        // first row of 16, row 11 becomes 16.
        at.configWave += firstRow - loopStart;
        at.offset = -1;
    }
    return at;
}

const EndlessSpawnOrderConfigItem::WaveObject& RowOf(const EndlessHistory& map, int row) {
    return Required(map.order.GetWave(row), "endless map {} has no wave {}", map.order.stage, row);
}

/// Adds to each kind of a row; once more if the present loop has already played it.
void Count(WaveJump::CountByUnit& counts, const EndlessHistory& map, int row, int times, bool isPlayedInThisLoop) {
    for (ObjectIndex kind : RowOf(map, row).GetObjectIndexs()) counts[kind] += times + (isPlayedInThisLoop ? 1 : 0);
}

/// For a map whose groups grow from the table's last ones: only the loops after the table count.
WaveJump::CountByUnit CountAfterTable(const EndlessHistory& map, const Position& at) {
    const EndlessGeneralConfigItem& rules = map.rules;
    WaveJump::CountByUnit counts;
    for (ObjectIndex kind : map.allEnemies) counts[kind] = 1;

    const int rows = map.order.GetMaxWave();
    const int tableLoops = rules.GetAmountLoopFromWave(rows);
    // One more when the table stops in the middle of a loop. With 5 finished loops and 3 in the
    // table this gives 3, or 4 for such a table, before the offset.
    const int times = at.finishedLoops - tableLoops + (rules.GetWaveEndOfLoop(tableLoops) > rows ? 2 : 1) + at.offset;
    for (int row = rules.wave_used_to_repeat_for_next_wave_min; row <= rules.wave_used_to_repeat_for_next_wave_max;
         ++row)
        Count(counts, map, row, times, at.isPastFirstPass && row < at.configWave);
    return counts;
}

WaveJump::CountByUnit CountFromStart(const EndlessHistory& map, int wave, const Position& at, int offset) {
    WaveJump::CountByUnit counts;
    for (int row = 1; row <= std::min(wave - 1, map.order.GetMaxWave()); ++row) {
        const bool isBeforeLoop = row < map.rules.wave_used_to_repeat_for_next_wave_min;
        const bool isInLoop = !isBeforeLoop && row <= map.rules.wave_used_to_repeat_for_next_wave_max;
        // Without an offset, for the loop 11 to 20 and wave 35, row 12 counts 2 and one more for
        // the present loop, which are waves 12, 22 and 32; row 17 counts 2 and row 3 counts 1.
        Count(counts, map, row, (isInLoop ? at.finishedLoops + 1 : 1) + offset,
              !isBeforeLoop && at.isPastFirstPass && row < at.configWave);
    }
    return counts;
}

/// Counting from the start, only the wave jumped to takes the offset, and not the saved ones before it.
WaveJump::CountByUnit GetDictAmountSpawn(const EndlessHistory& map, int wave, bool isJumpedTo) {
    const Position at = PositionOf(map, wave);
    return map.rules.IsUsedAmountFromCfg() ? CountAfterTable(map, at)
                                           : CountFromStart(map, wave, at, isJumpedTo ? at.offset : 0);
}

int LoopOf(const EndlessGeneralConfigItem& rules, int wave, const Position& at) {
    const int loop = at.finishedLoops + (at.isPastFirstPass ? 1 : 0);
    if (wave < rules.cycle_loop_start_from_wave) return loop;
    // The present loop is one more than those behind it: wave 35 of a loop from 11 to 20 gives 3.
    // Where amounts come from the table, a loop's last wave may already be counted as finished, so
    // it takes no further 1.
    return rules.IsUsedAmountFromCfg() && rules.GetWaveEndOfLoop(loop) == wave ? loop : loop + 1;
}

template <class GeneralTable, class OrderTable>
EndlessHistory HistoryOf(const GamePlayEndlessManager& battle) {
    const int map = *BattleState::stage;
    return {battle.gameModeType,
            Required(ConfigManager::GetConfig<GeneralTable>().GetConfig(battle.leaderboardType),
                     "{} has no rules of growth", EnumName(battle.leaderboardType)),
            Required(ConfigManager::GetConfig<OrderTable>().GetStage(map), "endless map {} has no waves", map),
            ConfigManager::GetConfig<EnemyConfig>().GetAllEnemy()};
}

/// Hands an endless battle the state of that wave, and returns the row that it has to play.
int CheatForEndless(GamePlayEndlessManager& battle, int wave) {
    // Every mode but infinite reads the random mode's tables.
    const EndlessHistory history = battle.gameModeType == GameModeType::infinite
                                       ? HistoryOf<InfiniteModeGeneralConfig, InfiniteModeEmenySpawnOrderConfig>(battle)
                                       : HistoryOf<RandomModeGeneralConfig, RandomModeEnemySpawnOrderConfig>(battle);
    WaveJump jump = history.JumpTo(wave);
    battle.SetAmountEnemyFromCheat(std::move(jump.saved), std::move(jump.counts), jump.amountLoop);
    return jump.configWave;
}

}  // namespace

WaveJump EndlessHistory::JumpTo(int wave) const {
    const Position at = PositionOf(*this, wave);
    WaveJump jump{.configWave = RowOf(*this, at.configWave).wave};

    const int repeatWave = rules.wave_used_to_repeat_previous_wave;
    const int firstSaved = repeatWave - rules.GetAmountWaveInLoop();
    if (rules.IsWaveSaveToRepeat(wave) || rules.IsWaveRepeat(wave)) {
        // Each saved wave gets its own position and counts. With a repeat wave of 30 and 10 waves
        // to a loop these are 20 to 29.
        for (int saved = firstSaved; saved < repeatWave; ++saved)
            jump.saved[saved] = GetDictAmountSpawn(*this, saved, false);
    }
    if (rules.IsWaveRepeat(wave)) {
        // A repeat wave is handed the saved waves, so `counts` stays empty and the loop is that of
        // the first saved one.
        jump.amountLoop = rules.GetAmountLoopFromWave(firstSaved);
    } else {
        jump.counts = GetDictAmountSpawn(*this, wave, true);
        jump.amountLoop = LoopOf(rules, wave, at);
    }
    return jump;
}

// Call it only while a battle runs, since the instance is dereferenced.
void JumpToWave(int wave) {
    GamePlayManager& battle = *GamePlayManager::instance;
    auto* endless = dynamic_cast<GamePlayEndlessManager*>(&battle);
    const int configWave = endless ? CheatForEndless(*endless, wave) : wave;
    battle.SetWaveModeFromCheat(wave);
    // The call above takes the wave asked for, and this one the table row: with a loop from 11 to
    // 20, wave 35 can play row 15.
    battle.SetWave(configWave);
}

}  // namespace redoubt
