/*
 * Holds the global objects behind the developer switches and looks up replaced critical chances by
 * level.
 */
#include "config/developer_switches.h"

#include "engine/core/global.h"

namespace redoubt {

namespace {

Global<Observable<bool>> autoPlay;
Global<CriticalOverrides> criticalOverrides;

}  // namespace

Observable<bool>& AutoPlay::isAutoPlayRx() {
    return *autoPlay;
}

CriticalOverrides& CriticalOverrides::Current() {
    return *criticalOverrides;
}

double CriticalOverrides::GetCritRate(const ChanceByLevel& chances, int level) {
    const auto found = chances.find(level);
    // A level without an entry gives -1, so an entry of 0 still counts as a replacement.
    return found == chances.end() ? none : found->second;
}

}  // namespace redoubt
