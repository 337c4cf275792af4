// Any bytes in place of all_config.bin are read or refused with an exception, never a crash, a hang or a huge
// allocation.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "config/files/config_read_write_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        redoubt::ConfigReadWriteManager().ReadConfig({data, size});
    } catch (const std::exception&) {
    }
    return 0;
}
