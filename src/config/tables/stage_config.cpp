/*
 * Streams the stages and answers queries by game mode and stage number. The mode queries see only
 * rows for which `IsEnable()` holds. `GetStage` returns null for an unknown stage, while the
 * turret queries go through `RequireStage`, which throws. Object types are not stored in a stage,
 * so they are looked up in `TurretConfig`.
 */
#include "config/tables/stage_config.h"

#include "config/config_manager.h"
#include "config/tables/row_tools.h"
#include "config/tables/turret_config.h"

namespace redoubt {

void StageConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(stage, gameMode, stage_reused, combat_currency_received_init, level_complete_reward,
                       health_bouns_reward);
    for (auto& [item, count] : first_clear_reward) stream.ReadOrWrite(item, count);
    for (ObjectIndex& turret : turret_useds) stream.ReadOrWrite(turret);
    stream.ReadOrWrite(output_csv_data);

    if (stream.IsReading())
        firstClearRewards = SlotsInUse(first_clear_reward, &FirstClearReward::objectIndex, ObjectIndex::none);
}

bool StageConfigItem::IsHasTurret(ObjectIndex turret) const {
    return turret != ObjectIndex::none && std::ranges::count(turret_useds, turret) > 0;
}

// Empty slots are skipped before the look-up. A turret without a row in `TurretConfig` throws, but
// `any_of` stops at the first match, so a slot after the match is not checked.
bool StageConfigItem::IsHasObjectType(ObjectType type) const {
    const auto& turrets = ConfigManager::GetConfig<TurretConfig>();
    return std::ranges::any_of(turret_useds, [&](ObjectIndex turret) {
        return turret != ObjectIndex::none &&
               Required(turrets.GetObj(turret), "{} is no turret", EnumName(turret)).type == type;
    });
}

StageConfig::Rows StageConfig::GetAllStage(GameModeType mode) const {
    return All([mode](const StageConfigItem& row) { return row.IsEnable() && row.gameMode == mode; });
}

const StageConfigItem* StageConfig::GetStage(GameModeType mode, int stage) const {
    return First(
        [&](const StageConfigItem& row) { return row.IsEnable() && row.gameMode == mode && row.stage == stage; });
}

// The number of enabled stages stands for the highest stage number, which relies on the numbers
// running 1, 2, 3 and so on without a gap.
int StageConfig::GetMaxStage(GameModeType mode) const {
    return static_cast<int>(GetAllStage(mode).size());
}

int StageConfig::GetMinStage(GameModeType mode) const {
    const Rows stages = GetAllStage(mode);
    // `std::ranges::min` needs at least one element, so an empty mode must be caught before it.
    if (stages.empty()) throw std::out_of_range("the " + EnumName(mode) + " mode has no stage");
    return std::ranges::min(stages, {}, &StageConfigItem::stage)->stage;
}

bool StageConfig::IsHasTurret(GameModeType mode, int stage, ObjectIndex turret) const {
    return RequireStage(mode, stage).IsHasTurret(turret);
}

bool StageConfig::IsHasObjectType(GameModeType mode, int stage, ObjectType type) const {
    return RequireStage(mode, stage).IsHasObjectType(type);
}

// Gives the turrets that this stage uses and the one before it does not: after a stage with A and
// B, a stage with B and C gives C. Stage 1 has no predecessor, so it returns early, before any
// look-up. For other numbers both stages must be enabled, or `RequireStage` throws.
std::vector<ObjectIndex> StageConfig::GetUnlockTurret(GameModeType mode, int stage) const {
    if (stage == 1) return {};
    const StageConfigItem& previous = RequireStage(mode, stage - 1);
    return SlotsWhere(RequireStage(mode, stage).turret_useds,
                      [&](ObjectIndex turret) { return turret != ObjectIndex::none && !previous.IsHasTurret(turret); });
}

const StageConfigItem& StageConfig::RequireStage(GameModeType mode, int stage) const {
    return Required(GetStage(mode, stage), "the {} mode has no stage {}", EnumName(mode), stage);
}

}  // namespace redoubt
