#pragma once

#include <filesystem>

#include "engine/core/bytes.h"

namespace redoubt {

// Both throw `std::filesystem::filesystem_error`.

Bytes ReadWholeFile(const std::filesystem::path& path);

/// Creates the missing folders and replaces the file in one step: a write that fails or is interrupted leaves the old
/// file whole.
void WriteWholeFile(const std::filesystem::path& path, ByteSpan bytes);

}  // namespace redoubt
