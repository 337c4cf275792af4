#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"

namespace redoubt {

/// Everything in the packaged folder, by key. A key is only ever looked up in the list of what is there, never opened
/// as a path, so it may come from anywhere.
class Catalogue {
public:
    /// None for an unknown key.
    static Sprite FindSprite(std::string_view key);
    /// The sprites whose keys are `prefix` and a number ("vfx/blast_0", "vfx/blast_1" ...), in the numbers' order.
    static std::vector<Sprite> Frames(std::string_view prefix);
    /// In alphabetical order.
    static std::vector<std::string> SpriteKeys(std::string_view prefix = {});

    /// The contents of a packaged file, whose key is its name within the folder ("text/English.txt").
    static std::optional<std::string> FindText(std::string_view key);
    static std::vector<std::string> TextKeys(std::string_view prefix = {});
};

}  // namespace redoubt
