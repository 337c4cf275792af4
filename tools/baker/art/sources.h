#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace redoubt {

/// What the `_parts.svg` of a folder and of the folders above it give to its sprites.
struct SharedParts {
    std::string markup;
    std::string atlas;
};

struct SpriteSource {
    std::string key;
    std::string svg;
    std::shared_ptr<const SharedParts> parts;
};

/// Every sprite below the folder, by atlas, in order of key. A `data-atlas` on the sprite's root names its atlas,
/// or else that of the nearest `_parts.svg`, or else the top folder.
std::map<std::string, std::vector<SpriteSource>> CollectSources(const std::filesystem::path& folder);

}  // namespace redoubt
