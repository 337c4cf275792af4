#pragma once

#include <memory>
#include <typeinfo>

#include "config/enums/modes.h"
#include "config/map_layout_config.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

class ConfigReadWriteManager;
class IBaseConfig;
class MapLayoutReadWriteManager;

/// Owns every table and map layout. Include the header of the table that you ask for:
///
///     const TurretConfigItem* row = ConfigManager::GetConfig<TurretConfig>().GetObj(ObjectIndex::cannon_01);
///
/// The static queries answer from the living manager, and throw when there is none.
class ConfigManager : public SceneSingleton<ConfigManager> {
public:
    ConfigManager();
    ~ConfigManager() override;

    /// Reads the packaged tables, then the packaged maps. Throws when a file is missing or damaged.
    void LoadAllConfigs();

    /// The one table whose class is exactly `Table`.
    template <class Table>
    static Table& GetConfig() {
        return static_cast<Table&>(GetConfig(typeid(Table)));
    }

    /// Map ids count from 1; an id without a map throws `std::out_of_range`.
    static MapTileTheme GetMapTheme(int mapId, GameModeType mode);
    static TileGrid CloneMapData(int mapId, GameModeType mode);
    /// The stored lists themselves; null for a value that is no mode.
    static GridPaths* GetPreBakedPaths(int mapId, GameModeType mode);
    static GridPaths* GetAircraftPaths(int mapId, GameModeType mode);
    static MapLayoutConfig& GetMapLayoutConfig(GameModeType mode, bool isOldData = false);

    const std::unique_ptr<ConfigReadWriteManager> configReadWriteManager;
    const std::unique_ptr<MapLayoutReadWriteManager> mapLayoutReadWriteManager;

private:
    static IBaseConfig& GetConfig(const std::type_info& table);
};

}  // namespace redoubt
