/*
 * Saves and loads the calendar boundaries in a fixed order; the minute boundary needs version 2
 * and the clock offset version 3, so older saves leave those untouched.
 */
#include "player/models/time_model.h"

#include "framework/stream/file_stream.h"

namespace redoubt {

void TimeModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    stream.ReadOrWrite(nextDayReset, nextWeekReset, nextMonthReset);
    if (version >= 2) stream.ReadOrWrite(nextMinuteReset);
    if (version >= 3) stream.ReadOrWrite(cheatMinuteRx);
}

}  // namespace redoubt
