/*
 * Names the family of a tile code, so 702 gives "LANDING"; `NONE` is divided to 0, which matches
 * no family, and so gives "NONE".
 */
#include "map/model/tile_code.h"

namespace redoubt {

std::string_view TileCode::FamilyName(int code) {
    switch (Family(code)) {
        case GROUND: return "GROUND";
        case PATH: return "PATH";
        case BASE: return "BASE";
        case SMALL_OBSTACLE: return "SMALL_OBSTACLE";
        case BIG_OBSTACLE: return "BIG_OBSTACLE";
        case DECORATOR: return "DECORATOR";
        case LANDING: return "LANDING";
        default: return "NONE";
    }
}

}  // namespace redoubt
