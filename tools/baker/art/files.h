#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace redoubt {

/// Both throw on failure.
std::string ReadWhole(const std::filesystem::path& path);
/// Other processes see the old file or the new one, never a part.
void WriteWhole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace redoubt
