/*
 * Turns a map's id into an index and refuses the rest: with 3 maps, 3 gives 2, while 0 and 4
 * throw.
 */
#include "config/map_layout_config.h"

#include <fmt/format.h>
#include <stdexcept>

namespace redoubt {

std::size_t MapLayoutConfig::PositionOf(int mapId) const {
    if (mapId < 1 || mapId > std::ssize(lItems)) throw std::out_of_range(fmt::format("there is no map {}", mapId));
    return static_cast<std::size_t>(mapId - 1);
}

}  // namespace redoubt
