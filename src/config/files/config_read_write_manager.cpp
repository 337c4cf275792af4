/*
 * Keeps one object of each config table and moves the whole set between memory and either one
 * binary file or a folder of CSV sources. The binary form is read as a single run without offsets,
 * so the order of listConfigs decides which bytes belong to which table. CSV sources have a file
 * for each table, and a single table can be read alone. Both ways of reading pass through
 * LoggingFailure, which logs the table's name before the error travels on to the caller.
 */
#include "config/files/config_read_write_manager.h"

#include "config/tables/ability_config.h"
#include "config/tables/daily_reward_config.h"
#include "config/tables/endless_general_config.h"
#include "config/tables/endless_spawn_configs.h"
#include "config/tables/enemy_config.h"
#include "config/tables/enemy_spawn_config.h"
#include "config/tables/event_configs.h"
#include "config/tables/game_tip_config.h"
#include "config/tables/general_config.h"
#include "config/tables/mission_configs.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/random_mode_item_configs.h"
#include "config/tables/shop_configs.h"
#include "config/tables/skill_card_configs.h"
#include "config/tables/stage_config.h"
#include "config/tables/static_object_config.h"
#include "config/tables/turret_config.h"
#include "config/tables/tutorial_config.h"
#include "config/tables/unlock_configs.h"
#include "config/tables/watch_ad_config.h"
#include "config/tables/weekly_configs.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "framework/stream/binary_stream.h"
#include "framework/stream/csv_stream.h"

namespace redoubt {

namespace {

// Starts with the slash because it is appended directly to a folder name.
constexpr auto binaryFileName = "/all_config.bin";

// The fold over the comma operator runs from left to right, so the list has the order of the
// template arguments. The pointers are pushed one by one because a braced list would have to copy
// them, and a unique_ptr cannot be copied.
template <class... Tables>
std::vector<std::unique_ptr<IBaseConfig>> MakeTables() {
    std::vector<std::unique_ptr<IBaseConfig>> tables;
    (tables.push_back(std::make_unique<Tables>()), ...);
    return tables;
}

// Runs `read` at once. The bare `throw` passes on the same exception with its type intact, so a
// caller can still catch a DataError.
void LoggingFailure(const IBaseConfig& table, auto read) {
    try {
        read();
    } catch (...) {
        Log::Error("[Config] read config {} failed", TypeName(typeid(table)));
        throw;
    }
}

// Takes the stream by value, so that each call starts from the caller's position and not where an
// earlier call stopped.
void ReadRows(IBaseConfig& table, FileStream_csvReader stream, int count) {
    table.Read(stream, count);
    stream.ExpectItemsRead(count);
}

}  // namespace

// This order is also the layout of the binary file. After moving, adding or removing a table, the
// file must be written again, or rows will be read into the wrong tables. A class listed twice
// makes GetConfig throw for it.
ConfigReadWriteManager::ConfigReadWriteManager()
    : listConfigs(
          MakeTables<TurretConfig, StaticObjectConfig, EnemyConfig, AbilityConfig, RandomModeItemConfig,
                     ObjectsUnlockConfig, StageConfig, EnemySpawnConfig, InfiniteModeEmenySpawnOrderConfig,
                     InfiniteModeEnemySpawnInitConfig, GeneralConfig, TutorialConfig, WatchAdConfig,
                     ObjectsUpgradeConfig, MissionConfig, InfiniteModeStageWeeklyConfig, ShopPackageConfig, ShopConfig,
                     InfiniteModeGeneralConfig, ItemUnlockConfig, RandomModeEnemySpawnOrderConfig,
                     MissionRandomModeConfig, RandomModeGeneralConfig, RandomModeEnemySpawnInitConfig,
                     RandomModeItemSpawnConfig, RandomModeItemSpawnWaveAppliedConfig, RandomModeChangeItemConfig,
                     RandomModeChangeItemWaveAppliedConfig, RandomModeShopConfig, RandomModeStageWeeklyConfig,
                     RandomModeRandomBoxItemSpawnConfig, RandomModeCardMirrorItemSpawnConfig, SkillCardConfig,
                     SkillCardBuffTargetConfig, SkillCardUpgradeConfig, GameTipConfig, DailyRewardConfig,
                     EventGeneralConfig, EventOfferConfig, EventEndlessRewardConfig, EventPackageConfig>()) {}

// Defined here because the header only declares IBaseConfig, and deleting the tables needs the
// complete type.
ConfigReadWriteManager::~ConfigReadWriteManager() = default;

// Goes through the whole list even after a match, so that a duplicate is noticed. Types must be
// equal, so asking for a base class finds nothing; that exactness is what makes the static_cast in
// the template overload valid.
IBaseConfig& ConfigReadWriteManager::GetConfig(const std::type_info& table) const {
    IBaseConfig* match = nullptr;
    for (const auto& config : listConfigs) {
        IBaseConfig& candidate = *config;
        if (typeid(candidate) != table) continue;
        if (match) throw std::logic_error("there're more than 1 " + TypeName(table) + " in listConfigs");
        match = &candidate;
    }
    if (!match) throw std::logic_error("there's no " + TypeName(table) + " in listConfigs");
    return *match;
}

void ConfigReadWriteManager::ReadConfig_device(const std::string& folder) {
    ReadConfig(StaticUtils::ReadBinaryFile(folder + binaryFileName, true));
}

// The stream wraps the same reader that supplies the counts, so each table begins where the
// previous one ended. The count is read inside the lambda, so a failure there is also logged under
// the table's name.
void ConfigReadWriteManager::ReadConfig(ByteSpan bytes) {
    BinaryReader reader(bytes);
    FileStream_binaryReader stream(reader);
    for (const auto& table : listConfigs) LoggingFailure(*table, [&] { table->Read(stream, reader.ReadInt32()); });
}

// Each table's Write has to put out its row count before its rows, since ReadConfig takes them in
// that order. The file is written only after every table has been, so an exception from a table
// leaves the file on disk as it was.
void ConfigReadWriteManager::WriteConfig_device(const std::string& folder) const {
    BinaryWriter writer;
    FileStream_binaryWriter stream(writer);
    for (const auto& table : listConfigs) table->Write(stream);
    StaticUtils::WriteBinaryFile(folder + binaryFileName, writer.bytes, true);
}

void ConfigReadWriteManager::ReadConfig_editor(const std::string& folder) {
    for (const auto& table : listConfigs) ReadConfig_editor(*table, folder);
}

void ConfigReadWriteManager::ReadConfig_editor(IBaseConfig& table, const std::string& folder) {
    LoadCfgFromStream(table, StaticUtils::ReadTextFile(folder + "/" + SourceFileName(table), true));
}

// Copies the source files without parsing them, so the tables in memory play no part.
void ConfigReadWriteManager::WriteConfig_standalone(const std::string& sources, const std::string& folder) {
    StaticUtils::CopyFolder(sources, folder, true);
}

// Reads the table twice, so its Read has to replace earlier rows and not add to them. With no
// rows, both passes ask for 0.
void ConfigReadWriteManager::LoadCfgFromStream(IBaseConfig& table, std::string_view csv) {
    LoggingFailure(table, [&] {
        const FileStream_csvReader stream(csv);
        // A header of the wrong width shifts every later row, so try the first row alone and blame the header.
        ReadRows(table, stream, std::min(stream.NumItems(), 1));
        ReadRows(table, stream, stream.NumItems());
    });
}

// The class name is the file name, so renaming a table class means renaming its source.
std::string ConfigReadWriteManager::SourceFileName(const IBaseConfig& table) {
    return TypeName(typeid(table)) + ".csv";
}

}  // namespace redoubt
