// Any text is split into records or refused with a DataError: no crash, hang or runaway allocation.
#include <cstddef>
#include <cstdint>

#include "framework/csv/csv.h"
#include "framework/stream/binary_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        redoubt::CsvReader reader({reinterpret_cast<const char*>(data), size});
        while (reader.ReadRecord()) {
        }
    } catch (const redoubt::DataError&) {
    }
    return 0;
}
