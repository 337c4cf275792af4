#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The maker's lists of other games come from the network, so nothing in them is trusted. Whatever cannot be read
// throws.

namespace redoubt {

enum class QUOR_OS { _aos, _ios };
/// Landscape and portrait.
enum class QUOR_SCREEN_TYPE { _row, _col };
enum class QUOR_IMGTYPE { _webp, _png };

/// Who is asking for the page.
struct PromotionAudience {
    QUOR_OS os = QUOR_OS::_aos;
    QUOR_IMGTYPE imageType = QUOR_IMGTYPE::_png;
    QUOR_SCREEN_TYPE screenType = QUOR_SCREEN_TYPE::_col;
    std::string package{};
    std::string country{};
};

/// What a game list offers to one audience. Addresses have their extension.
struct PromotionOffer {
    struct Game {
        std::string package, iconAddress;
    };

    /// In percent.
    int viewRate = 0;
    /// Background, got-it badge, icon back, and the more, start and close buttons.
    std::array<std::string, 6> pageAddresses;
    std::vector<Game> games;
};

/// The address of a package's game list, from the main list; nothing when the page is switched off for it.
std::optional<std::string> FindGameList(std::string_view mainList, const std::string& package);
/// Nothing when the list shuts this game out, or leaves a picture of the page empty.
std::optional<PromotionOffer> ReadGameList(std::string_view gameList, const PromotionAudience& audience);

/// Where the picture at an address is kept: in the data folder, under the address's last segment. Throws unless it is
/// a web address that ends in a plain file name.
std::filesystem::path PromotionCacheFile(const std::string& address);

}  // namespace redoubt
