#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

/// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

/// Keeps empty pieces: "a,,b" gives three, and the empty text one.
std::vector<std::string> SplitText(std::string_view text, char separator);

/// A line ends at LF, CR or CR LF. A final line end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

std::string JoinText(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace redoubt
