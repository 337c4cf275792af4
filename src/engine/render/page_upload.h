#pragma once

#include <filesystem>

#include "engine/assets/atlas_format.h"
#include "engine/core/math.h"

namespace redoubt {

/// Fills the bound texture with those levels of an atlas page. What a missing or damaged file does not give is magenta,
/// and an error is logged.
void UploadPage(const std::filesystem::path& path, Vec2i size, atlas_format::Levels levels);

}  // namespace redoubt
