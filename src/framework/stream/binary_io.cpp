/*
 * Copies values out of and into plain bytes; reads all pass through ReadBytes, which checks the
 * bounds before it shortens what remains.
 */
#include "framework/stream/binary_io.h"

#include <fmt/format.h>

#include <utility>

namespace redoubt {
namespace {

constexpr int groupBits = 7;
constexpr int maxLengthGroups = 5;
constexpr std::uint8_t moreFollows = 0x80;

}  // namespace

ByteSpan BinaryReader::ReadBytes(std::int64_t count) {
    if (count < 0 || std::cmp_greater(count, rest.size())) {
        throw DataError(fmt::format("unexpected end of data: {} bytes wanted, {} left", count, rest.size()));
    }
    const ByteSpan bytes = rest.first(count);
    rest = rest.subspan(count);
    return bytes;
}

std::string BinaryReader::ReadString() {
    std::int64_t length = 0;
    for (int group = 0; group < maxLengthGroups; ++group) {
        const auto byte = Read<std::uint8_t>();
        // The lowest group comes first: bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Five groups
        // carry up to 35 bits, so the sum needs 64.
        length |= std::int64_t{byte & ~moreFollows} << (group * groupBits);
        if (byte < moreFollows) return std::string(AsText(ReadBytes(length)));
    }
    throw DataError("the length of a text is malformed");
}

void BinaryWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    // Each byte but the last has its top bit set; a length below 128 takes a single byte.
    for (; length >= moreFollows; length >>= groupBits) Write(static_cast<std::uint8_t>(length | moreFollows));
    Write(static_cast<std::uint8_t>(length));
    WriteBytes(AsBytes(text));
}

}  // namespace redoubt
