/*
 * Swaps a freshly read wave table into the live config while the game runs. The new rows are read
 * into a spare table and then exchanged with the live ones, which leaves the old rows in the spare
 * table for the comparison. After that a running campaign battle starts its current wave again,
 * the differences are logged field by field, and one toast gives the result.
 */
#include "devtools/balance/spawn_table_reload.h"

#include "battle/modes/game_play_manager.h"
#include "config/config_manager.h"
#include "config/files/config_read_write_manager.h"
#include "config/tables/enemy_spawn_config.h"
#include "devtools/log_controller.h"
#include "engine/core/composite_format.h"
#include "engine/core/log.h"
#include "framework/toast/toast_manager.h"

namespace redoubt {
namespace {

using Group = EnemySpawnConfigItem::EnemySpawnObject;

// Indexes 0 to 5 are compared, and the log counts them from 1 to 6.
constexpr int comparedGroups = 6;

/// Logs each field that differs after `place`, and returns whether any does.
bool CompareGroup(const std::string& place, const Group& before, const Group& now) {
    bool changed = false;
    // A pointer to member lets one lambda compare fields of different types. The ">=" in the
    // message is an arrow, not a comparison: unit_num going from 5 to 8 is logged as "5 >= 8".
    const auto compare = [&](std::string_view name, auto Group::* field) {
        if (before.*field == now.*field) return;
        changed = true;
        Log::Info("[BALANCE] {} => {} has been channged {}", place, name,
                  CompositeFormat("{0} >= {1}", before.*field, now.*field));
    };
    compare("unit_type", &Group::unit_type);
    compare("spawn_line", &Group::spawn_line);
    compare("unit_num", &Group::unit_num);
    compare("spawn_time_first_enemy", &Group::spawn_time_first_enemy);
    compare("spawn_enemy_delay_time", &Group::spawn_enemy_delay_time);
    compare("star_type", &Group::star_type);
    compare("unit_hp_increase", &Group::unit_hp_increase);
    compare("unit_hp_decrease", &Group::unit_hp_decrease);
    compare("unit_move_speed_increase", &Group::unit_move_speed_increase);
    compare("unit_move_speed_decrease", &Group::unit_move_speed_decrease);
    return changed;
}

bool CompareTables(const EnemySpawnConfig& before, const EnemySpawnConfig& now) {
    bool changed = false;
    for (const EnemySpawnConfigItem& row : before.listConfigItems) {
        const EnemySpawnConfigItem* newRow = now.GetStage(row.stage);
        // Without a counterpart there is nothing to compare. Fail leaves the loops, and
        // LoadConfigEnemySpawn logs the reason; the new table stays live.
        if (!newRow) Fail("[BALANCE] stage {} is missing from the reloaded table", row.stage);
        for (const auto& wave : row.waveObjects) {
            const std::string place = fmt::format("stage: {} - wave: {}", row.stage, wave.wave);
            const auto* newWave = newRow->GetWave(wave.wave);
            if (!newWave) Fail("[BALANCE] stage {} has no wave {} in the reloaded table", row.stage, wave.wave);
            for (int g = 0; g < comparedGroups; ++g) {
                // The |= calls CompareGroup each time, where a short-circuiting || would stop at
                // the first difference and leave the later ones unlogged.
                changed |= CompareGroup(fmt::format("{} - group: {}", place, g + 1), wave.GetEnemySpawnObject(g),
                                        newWave->GetEnemySpawnObject(g));
            }
        }
    }
    return changed;
}

/// A battle whose wave has gone from the table plays on by its own copy.
void RestartWave(const EnemySpawnConfig& table) {
    const Ref<GamePlayManager> battle = GamePlayManager::instance;
    if (!battle || battle->gameModeType != GameModeType::normal) return;
    const int wave = battle->waveCurrent.Get();
    const EnemySpawnConfigItem* row = table.GetStage(*BattleState::stage);
    if (!row || !row->GetWave(wave)) return;
    // The battle plays by its own copy of the rows, so that copy must be renewed before the wave
    // is set, or the wave would run by the old ones.
    battle->ResetEnemyCfg();
    battle->SetWaveModeFromCheat(wave);
    battle->SetWave(wave);
}

void HandleDataAfterLoadConfig(const EnemySpawnConfig& before, const EnemySpawnConfig& now) {
    // Comes before the comparison, which can fail; the battle has then already taken up the new
    // rows.
    RestartWave(now);
    const bool changed = CompareTables(before, now);
    if (LogController::instance->IsErrorDataEnemySpawnNormal()) {
        ToastManager::DisplayNoLocalizedToast(
            "Load file is success. But have error data please check log error with title [ERROR CONFIG]");
    } else {
        ToastManager::DisplayNoLocalizedToast(changed ? "Load file is success. You can check changed at Log"
                                                      : "Load file is success. Data not changed");
    }
}

}  // namespace

void LoadConfigEnemySpawn(const std::string& tablesFolder) {
    EnemySpawnConfig other;
    try {
        ConfigReadWriteManager::ReadConfig_editor(other, tablesFolder);
    } catch (const std::exception& error) {
        Log::Error("[BALANCE] {}", error.what());
        return ToastManager::DisplayNoLocalizedToast("Load file failed. Please check the log");
    }
    auto& live = ConfigManager::GetConfig<EnemySpawnConfig>();
    // Only the rows change places, so references to the live config object stay valid.
    live.listConfigItems.swap(other.listConfigItems);
    try {
        HandleDataAfterLoadConfig(other, live);
    } catch (const std::runtime_error& error) {
        // The table is loaded, but what became of the rows before it cannot be told.
        Log::Error("{}", error.what());
    }
}

}  // namespace redoubt
