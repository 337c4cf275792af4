#pragma once

#include <filesystem>
#include <string>

#include "game_api.h"

namespace redoubt::server {

/// The two lists behind the more-games page. Each `game-*.png` among the pictures is a sample entry.
struct Promotion {
    Json MainList(const std::string& baseUrl) const;
    Json GameList(const std::string& baseUrl) const;

    std::filesystem::path pictures;
    std::string appId;
    /// The share of starts that show the page, in percent. 0 switches the page off, and nothing is downloaded for it.
    int rate = 0;
};

}  // namespace redoubt::server
