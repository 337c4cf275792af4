#pragma once

#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace redoubt {

enum class VersionComponent { undefined = -1, None, Major, Minor, Build, Count };

}  // namespace redoubt

/// Characters, version texts, scrambling and random identifiers.
namespace redoubt::StaticUtils {

constexpr bool IsDigitCharacter(char32_t c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsLowercaseAlphabetCharacter(char32_t c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool IsUppercaseAlphabetCharacter(char32_t c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsAlphabetCharacter(char32_t c) {
    return IsLowercaseAlphabetCharacter(c) || IsUppercaseAlphabetCharacter(c);
}

/// -1, 0 or 1. A version has two to four numbers joined by dots, and a missing one is lower than 0.
int CompareVersion(std::string_view strVer1, std::string_view strVer2);
/// Always three numbers: raising `Minor` of "1.2.3.4" gives "1.3.0".
std::string IncreaseVersion(std::string_view verStr, VersionComponent component);

/// XOR with a repeating key, which undoes itself; texts go by UTF-16 units. An empty key throws.
std::string XorString(std::string_view str, std::string_view key);
Bytes XorByteArray(ByteSpan arr, ByteSpan key);

std::string RandomAnUID(int length, bool hasNumber = true, bool hasLowercase = true, bool hasUppercase = true);
Bytes RandomAByteArray(int length);

}  // namespace redoubt::StaticUtils
