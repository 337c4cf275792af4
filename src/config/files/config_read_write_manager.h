#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "config/files/config_folders.h"
#include "engine/core/bytes.h"

namespace redoubt {

class IBaseConfig;

/// A full set of the tables, and the ways to read and write it. A table that fails to read is logged by name, the
/// error is passed on, and the tables after it stay as they were. Folders are absolute paths.
class ConfigReadWriteManager {
public:
    /// Every table, empty.
    ConfigReadWriteManager();
    ~ConfigReadWriteManager();

    /// The one table whose class is exactly that. Throws `std::logic_error` otherwise.
    IBaseConfig& GetConfig(const std::type_info& table) const;
    template <class Table>
    Table& GetConfig() const {
        return static_cast<Table&>(GetConfig(typeid(Table)));
    }

    /// From all_config.bin: each table's row count and rows, back to back.
    void ReadConfig_device(const std::string& folder = PackagedConfigFolder());
    /// The bytes of all_config.bin.
    void ReadConfig(ByteSpan bytes);
    void WriteConfig_device(const std::string& folder = PackagedConfigFolder()) const;

    /// From the CSV sources. An error names the row and the column, and the failure line the table.
    void ReadConfig_editor(const std::string& folder = EditorConfigFolder());
    static void ReadConfig_editor(IBaseConfig& table, const std::string& folder = EditorConfigFolder());

    /// From CSV sources that were packaged as they are.
    void ReadConfig_standalone() { ReadConfig_editor(PackagedConfigFolder()); }
    static void ReadConfig_standalone(IBaseConfig& table) { ReadConfig_editor(table, PackagedConfigFolder()); }
    static void WriteConfig_standalone(const std::string& sources = EditorConfigFolder(),
                                       const std::string& folder = PackagedConfigFolder());

    static void LoadCfgFromStream(IBaseConfig& table, std::string_view csv);
    /// "TurretConfig.csv".
    static std::string SourceFileName(const IBaseConfig& table);

    /// In the order of the packaged file.
    std::vector<std::unique_ptr<IBaseConfig>> listConfigs;
};

}  // namespace redoubt
