/*
 * Saves the pending leaderboard results, each item under its own version.
 */
#include "player/models/leaderboard_model.h"

#include "framework/stream/file_stream.h"

namespace redoubt {

void LeaderboardModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("LeaderboardModelItem", version, ModelVersion());
    stream.ReadOrWrite(type, myWave, myCoin);
    // Version 1 records have no round, so a new item read from one keeps the default -1.
    if (version >= 2) stream.ReadOrWrite(round);
}

void LeaderboardModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    stream.ReadOrWrite(lbRank);
}

}  // namespace redoubt
