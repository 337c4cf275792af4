#pragma once

#include <string>
#include <string_view>

namespace redoubt {

/// Lays out a number, given as its shortest decimal text ("-12.5", "1E+20"), by one of `FormatArg`'s numeric formats.
/// Working on the digits means that 2.675 rounds as it is written, not as it is stored.
std::string FormatDecimalText(std::string_view number, std::string_view format);

}  // namespace redoubt
