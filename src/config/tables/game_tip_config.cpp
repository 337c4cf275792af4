/*
 * Streams the help pages and finds a category's lowest tip number by scanning all rows, so the
 * rows may stand in any order.
 */
#include "config/tables/game_tip_config.h"

#include <algorithm>
#include <limits>

namespace redoubt {

void GameTipConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, type, tip_number, tip_text, resource);
}

int GameTipConfig::GetTipNumber(CategoryGameTipType type) const {
    int first = std::numeric_limits<int>::max();
    for (const GameTipConfigItem& tip : listConfigItems) {
        if (tip.type == type) first = std::min(first, tip.tip_number);
    }
    return first;
}

}  // namespace redoubt
