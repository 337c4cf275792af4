/*
 * Walks a mode's wave table from stage to wave to group, and writes each fault it meets into the
 * shared report. The walk stores the current stage and wave in members, from which the logging
 * helpers build their prefixes, so these must be set before the nested checks run. The number of
 * lines on a stage's map is fetched when a group first needs it and kept for the rest of the pass.
 * The final verdict comes from comparing the report's error count before and after.
 */
#include "devtools/validator/spawn_checks.h"

#include "config/config_manager.h"
#include "config/tables/endless_spawn_configs.h"
#include "config/tables/enemy_config.h"
#include "config/tables/enemy_spawn_config.h"
#include "devtools/validator/map_checks.h"
#include "devtools/validator/validation_report.h"
#include "engine/core/enum_names.h"

namespace redoubt {
namespace {

/// One pass over a wave table. Only the campaign is held to numbered stages, filled waves and stated group sizes: the
/// endless modes work theirs out as they go.
class SpawnCheck {
public:
    SpawnCheck(GameModeType mode, ValidationReport& report) : mode(mode), report(report) {}

    template <class Table>
    void CheckTable() {
        // Rows are expected in ascending order from 1. With stages 1, 2, 4 the third row reports
        // "missing stage 3", and 5 is expected next. A wider gap gives one line, for its first
        // number: 1 then 5 reports just stage 2.
        int expectedStage = 1;
        for (const auto& row : ConfigManager::GetConfig<Table>().listConfigItems) {
            stage = row.stage;
            CheckWaves(row.waveObjects);
            ValidateAirPath(mode, stage, report);
            if (IsCampaign() && stage != expectedStage)
                LogError(expectedStage, fmt::format("missing stage {}", expectedStage));
            expectedStage = stage + 1;
        }
    }

private:
    bool IsCampaign() const { return mode == GameModeType::normal; }

    void CheckWaves(const auto& waveObjects) {
        // Waves are numbered from 1 within each stage, and a gap is reported in the endless modes
        // too, unlike a gap between stages.
        int expectedWave = 1;
        for (const auto& row : waveObjects) {
            wave = row.wave;
            int number = 1;
            for (const auto& group : row.lGroupHaveEnemy) CheckGroup(number++, group);
            if (IsCampaign() && row.lGroupHaveEnemy.empty()) LogErrorEachWave("haven't enemy");
            if (wave != expectedWave) LogError(stage, fmt::format("- stage: {} missing wave {}", stage, expectedWave));
            expectedWave = wave + 1;
        }
    }

    void CheckGroup(int number, const auto& group) {
        // A stage's map is looked at once its first group asks for it.
        if (!linesByStage.contains(stage)) linesByStage[stage] = GetTotalPath(mode, stage, report);
        // Without an entry it is unknown whether the enemy flies, so its line cannot be compared
        // with either count. The rest of the group's checks are skipped.
        const EnemyConfigItem* enemy = ConfigManager::GetConfig<EnemyConfig>().GetObj(group.unit_type);
        if (!enemy) return LogErrorEachWaveOnGroup(number, EnumName(group.unit_type) + " is not in the enemy table");

        // `ValidatePath` refuses only numbers above the count, so zero and below have to be caught
        // here. Lines count from 1: on a map with 3 ground lines a walking enemy may use 1 to 3,
        // and 4 is reported.
        if (group.spawn_line <= 0) LogErrorEachWaveOnGroup(number, "missing spawn_line column");
        const ObjPath& lines = linesByStage.at(stage);
        if (const bool isAir = enemy->IsAir(); lines.ValidatePath(group.spawn_line, isAir)) {
            LogErrorEachWave(fmt::format("have {} {} lines\n=>error at group: {} input is line {}",
                                         lines.GetCountWithEnv(isAir), isAir ? "air" : "ground", number,
                                         group.spawn_line));
        }

        if (!IsCampaign()) return;
        // A delay matters only between units of the same group: 1 unit with delay 0 passes, 5
        // units with delay 0 are reported.
        if (group.unit_num <= 0) {
            LogErrorEachWaveOnGroup(number, "missing unit_num column");
        } else if (group.unit_num != 1 && group.spawn_enemy_delay_time <= 0) {
            LogErrorEachWaveOnGroup(number, "missing 'spawn_enemy_delay_time' column");
        }
    }

    // `underStage` decides which stage the line is filed under. For a missing stage that is the
    // absent number, not the row being read.
    void LogError(int underStage, const std::string& text) {
        report.AddLogError(mode, underStage,
                           fmt::format("[<color=#7EFF75>ERROR CONFIG</color>] mode: {} {}", EnumName(mode), text));
    }
    void LogErrorEachWave(const std::string& text) {
        LogError(stage, fmt::format("- stage: {} - wave: {} {}", stage, wave, text));
    }
    void LogErrorEachWaveOnGroup(int group, const std::string& text) {
        LogErrorEachWave(fmt::format("- group: {} {}", group, text));
    }

    const GameModeType mode;
    ValidationReport& report;
    // Keeps the counts by stage, so that `GetTotalPath`, which also reports map errors, runs once
    // per stage rather than once per group.
    std::map<int, ObjPath> linesByStage;
    int stage = 0;
    int wave = 0;
};

}  // namespace

bool IsErrorDataEnemySpawn(GameModeType mode, ValidationReport& report) {
    // The report may already hold errors from an earlier check, so only the growth counts. Errors
    // that the map checks add during the pass are part of it.
    const int errorsBefore = report.ErrorCount();
    SpawnCheck check(mode, report);
    switch (mode) {
        case GameModeType::normal: check.CheckTable<EnemySpawnConfig>(); break;
        case GameModeType::infinite: check.CheckTable<InfiniteModeEmenySpawnOrderConfig>(); break;
        case GameModeType::random: check.CheckTable<RandomModeEnemySpawnOrderConfig>(); break;
    }
    return report.ErrorCount() > errorsBefore;
}

}  // namespace redoubt
