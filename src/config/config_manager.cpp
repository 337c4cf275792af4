/*
 * Gives static access to the game's tables and map layouts by passing each question to one of two
 * managers that this object owns. LoadAllConfigs has both read their data, tables before maps. The
 * static queries go through the singleton's instance, so it must exist before they are called.
 */
#include "config/config_manager.h"

#include "config/files/config_read_write_manager.h"
#include "config/files/map_layout_read_write_manager.h"
#include "engine/core/enum_names.h"

namespace redoubt {

namespace {

// False for a number cast to GameModeType that matches no enumerator, such as 3.
bool IsMode(GameModeType mode) {
    return std::ranges::count(enumValues<GameModeType>, mode) > 0;
}

}  // namespace

ConfigManager::ConfigManager()
    : configReadWriteManager(std::make_unique<ConfigReadWriteManager>()),
      mapLayoutReadWriteManager(std::make_unique<MapLayoutReadWriteManager>()) {}

// Defined here because unique_ptr needs the complete manager classes to delete them, and the
// header only declares them.
ConfigManager::~ConfigManager() = default;

void ConfigManager::LoadAllConfigs() {
    configReadWriteManager->ReadConfig_device();
    mapLayoutReadWriteManager->ReadMapLayout_device();
}

IBaseConfig& ConfigManager::GetConfig(const std::type_info& table) {
    return instance->configReadWriteManager->GetConfig(table);
}

MapLayoutConfig& ConfigManager::GetMapLayoutConfig(GameModeType mode, bool isOldData) {
    return instance->mapLayoutReadWriteManager->GetMapLayoutConfig(mode, isOldData);
}

MapTileTheme ConfigManager::GetMapTheme(int mapId, GameModeType mode) {
    return GetMapLayoutConfig(mode).GetTheme(mapId);
}

TileGrid ConfigManager::CloneMapData(int mapId, GameModeType mode) {
    return GetMapLayoutConfig(mode).CloneMapData(mapId);
}

GridPaths* ConfigManager::GetPreBakedPaths(int mapId, GameModeType mode) {
    // The mode is checked before the layout is looked up, so a value that is no mode never reaches
    // GetMapLayoutConfig.
    return IsMode(mode) ? &GetMapLayoutConfig(mode).GetPreBakedPaths(mapId) : nullptr;
}

GridPaths* ConfigManager::GetAircraftPaths(int mapId, GameModeType mode) {
    return IsMode(mode) ? &GetMapLayoutConfig(mode).GetAircraftPaths(mapId) : nullptr;
}

}  // namespace redoubt
