// Any input, as the text source or as the packaged form of a set of maps, is read or refused with an exception.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "config/files/map_layout_read_write_manager.h"
#include "framework/stream/binary_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using redoubt::MapLayoutReadWriteManager;
    try {
        redoubt::MapLayoutConfig maps;
        MapLayoutReadWriteManager::LoadFromTextFile({reinterpret_cast<const char*>(data), size}, maps);
    } catch (const std::exception&) {
    }
    try {
        redoubt::MapLayoutConfig maps;
        redoubt::BinaryReader reader({data, size});
        MapLayoutReadWriteManager::LoadFromBinary(reader, maps);
    } catch (const std::exception&) {
    }
    return 0;
}
