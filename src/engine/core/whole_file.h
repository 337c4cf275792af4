#pragma once

#include <chrono>
#include <filesystem>

#include "engine/core/bytes.h"

namespace redoubt {

// Both throw `std::filesystem::filesystem_error`.

Bytes ReadWholeFile(const std::filesystem::path& path);

/// Creates the missing folders and replaces the file in one step: a write that fails or is interrupted leaves the old
/// file whole.
void WriteWholeFile(const std::filesystem::path& path, ByteSpan bytes);

/// Removes the drafts in the folder that a program, killed while writing, left unfinished. A draft that is still being
/// written is younger than `age`. Fails silently: a leftover draft harms nothing.
void RemoveAbandonedDrafts(const std::filesystem::path& folder,
                           std::filesystem::file_time_type::duration age = std::chrono::minutes(1));

}  // namespace redoubt
