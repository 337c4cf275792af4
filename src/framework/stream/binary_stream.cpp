/*
 * Carries out the shared read-or-write calls in binary: the reader fills the arguments it is
 * given, and the writer stores them in the same order.
 */
#include "framework/stream/binary_stream.h"

#include <fmt/format.h>

#include <utility>

#include "framework/utils/calendar.h"
#include "framework/utils/text.h"

namespace redoubt {

void FileStream_binaryReader::ReadOrWriteString(std::string& value) {
    // The writer applies the same function with the same key, so changing either garbles texts
    // already stored.
    value = StaticUtils::XorString(reader.ReadString(), FileStreamConst::xorEncryptionKey);
}

void FileStream_binaryReader::ReadOrWriteDateTime(DateTime& value) {
    const auto seconds = reader.Read<std::int64_t>();
    try {
        value = StaticUtils::UnixEpochToDateTime(seconds);
    } catch (const std::out_of_range&) {
        throw DataError(fmt::format("the stored time {} is outside the years 1 to 9999", seconds));
    }
}

void FileStream_binaryReader::ReadOrWriteElements(std::size_t, const std::function<void()>& element) {
    const std::int32_t count = reader.ReadInt32();
    // Relies on an element taking at least one byte: a damaged count of 1000 with 20 bytes left
    // fails here, before any element is read. A negative count passes and reads none.
    if (std::cmp_greater(count, reader.Remaining())) {
        throw DataError(fmt::format("unexpected end of data: {} elements in {} bytes", count, reader.Remaining()));
    }
    for (std::int32_t i = 0; i < count; ++i) element();
}

void FileStream_binaryWriter::ReadOrWriteString(std::string& value) {
    writer.WriteString(StaticUtils::XorString(value, FileStreamConst::xorEncryptionKey));
}

int FileStream_binaryWriter::ReadOrWriteVersion(int current) {
    writer.WriteInt32(current);
    // A writer goes by the current version, where a reader gets the stored one.
    return current;
}

void FileStream_binaryWriter::ReadOrWriteElements(std::size_t count, const std::function<void()>& element) {
    writer.WriteInt32(static_cast<std::int32_t>(count));
    for (std::size_t i = 0; i < count; ++i) element();
}

}  // namespace redoubt
