// Any text in place of a table's CSV source is read or refused with an exception, for each of the tables.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "config/files/config_read_write_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    for (const auto& table : redoubt::ConfigReadWriteManager().listConfigs) {
        try {
            redoubt::ConfigReadWriteManager::LoadCfgFromStream(*table, csv);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
