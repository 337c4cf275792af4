/*
 * Looks up and edits trail settings by enemy kind. The const lookups serve the game, and the other
 * two methods move an entry between the list and the working copy.
 */
#include "battle/effects/trace_config.h"

#include "battle/effects/entries_by_kind.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace redoubt {

const TraceConfig::TraceObject* TraceConfig::GetTrace(ObjectIndex kind) const {
    return FindEntryOfKind(traceObjects, kind);
}

const TraceConfig::TraceObject& TraceConfig::RequireTrace(ObjectIndex kind) const {
    const TraceObject* entry = GetTrace(kind);
    if (!entry) Fail("{} has no trail", EnumName(kind));
    return *entry;
}

void TraceConfig::AddOrUpdate() {
    StoreAsKind(traceObjects, objectIndex, newTraceObject);
}

void TraceConfig::GetTrace() {
    elementIndex = PositionOfKind(traceObjects, objectIndex);
    // With no entry found, the working copy keeps its old values.
    if (elementIndex >= 0) newTraceObject = traceObjects[elementIndex];
}

}  // namespace redoubt
