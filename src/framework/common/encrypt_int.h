#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/composite_format.h"

namespace redoubt {

/// An integer that never stands in memory as its plain value, so that a memory scanner does not find it. It converts
/// both ways: compute and compare with it as with a number. Files hold the plain value.
/// One that was never assigned reads as the mask, not as 0.
template <std::signed_integral Int, Int encryptKey>
struct MaskedInteger {
    constexpr MaskedInteger() = default;
    constexpr MaskedInteger(Int plain) : encryptValue(Encrypt(plain)) {}
    constexpr operator Int() const { return Decrypt(encryptValue); }

    static constexpr Int Encrypt(Int plain) { return plain ^ encryptKey; }
    static constexpr Int Decrypt(Int stored) { return stored ^ encryptKey; }

    constexpr int CompareTo(Int other) const { return (*this > other) - (*this < other); }
    constexpr bool Equals(MaskedInteger other) const { return encryptValue == other.encryptValue; }

    constexpr std::int32_t GetHashCode() const {
        const Int plain = *this;
        if constexpr (sizeof(Int) == 8) return static_cast<std::int32_t>(plain ^ (plain >> 32));
        return static_cast<std::int32_t>(plain);
    }

    std::string ToString(std::string_view format = {}) const { return FormatArg(Int{*this}).ToString(format); }

    Int encryptValue = 0;
};

using EncryptInt = MaskedInteger<std::int32_t, 0x5C3A'91E7>;
using EncryptLong = MaskedInteger<std::int64_t, 0x2F6D'B408'73C1'E95A>;

}  // namespace redoubt
