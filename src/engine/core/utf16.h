#pragma once

#include <string>
#include <string_view>

namespace redoubt {

// Texts are UTF-8 everywhere. Stored formats and length limits count UTF-16 units, and convert here.
// Whatever is not valid becomes U+FFFD.

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

std::size_t Utf16Length(std::string_view text);

/// The longest start of `text` within `maxUnits`. It never ends in half a character.
std::string TruncateUtf16(std::string_view text, std::size_t maxUnits);

}  // namespace redoubt
