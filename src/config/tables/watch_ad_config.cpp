/*
 * Reads or writes the ad rows, and finds whether one row pairs the given screen location with the
 * given action.
 */
#include "config/tables/watch_ad_config.h"

namespace redoubt {

void WatchAdConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, location, action);
}

bool WatchAdConfig::IsHaveWatchAd(LocationUI location, ActionClick action) const {
    return First([&](const WatchAdConfigItem& row) { return row.location == location && row.action == action; });
}

}  // namespace redoubt
