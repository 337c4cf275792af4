#pragma once

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/bytes.h"

namespace redoubt {

static_assert(std::endian::native == std::endian::little, "stored numbers are copied as they lie in memory");

/// Stored data that is cut short, damaged or not of the expected form.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept StoredNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// Reads little-endian values from bytes that it borrows. Reading past the end throws `DataError`.
class BinaryReader {
public:
    explicit BinaryReader(ByteSpan bytes) : rest(bytes) {}
    explicit BinaryReader(Bytes&&) = delete;

    std::size_t Remaining() const { return rest.size(); }

    template <StoredNumber T>
    T Read() {
        T value;
        std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::int32_t ReadInt32() { return Read<std::int32_t>(); }
    /// A negative count is an error too.
    ByteSpan ReadBytes(std::int64_t count);
    /// A length in 7-bit groups, then that many bytes.
    std::string ReadString();

private:
    ByteSpan rest;
};

/// Collects little-endian values in memory.
class BinaryWriter {
public:
    template <StoredNumber T>
    void Write(T value) {
        WriteBytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }

    void WriteInt32(std::int32_t value) { Write(value); }
    void WriteBytes(ByteSpan more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    void WriteString(std::string_view text);

    Bytes bytes;
};

}  // namespace redoubt
