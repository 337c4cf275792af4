#pragma once

#include <string>
#include <vector>

#include "config/enums/objects.h"

namespace redoubt {

/// The trail that each kind of enemy leaves.
struct TraceConfig {
    struct TraceObject {
        ObjectIndex objectIndex{};
        /// How fast its marks fade.
        float rateSpeedAnim = 1;
        /// Seconds of game time between two marks.
        float durationSpawnTrace = 0;
        /// The width of a mark, in tiles.
        float sizeSpawnTrace = 0;
    };

    /// Null for a kind without an entry.
    const TraceObject* GetTrace(ObjectIndex kind) const;
    /// Throws for a kind without an entry.
    const TraceObject& RequireTrace(ObjectIndex kind) const;
    float GetdurationSpawnTrace(ObjectIndex kind) const { return RequireTrace(kind).durationSpawnTrace; }

    /// Authoring, on the entry that `objectIndex` names: store the working entry there, or load it from there.
    void AddOrUpdate();
    void GetTrace();

    std::vector<TraceObject> traceObjects;

    std::string objectIndex{};
    /// Where `GetTrace` found its entry, or -1.
    int elementIndex = -1;
    TraceObject newTraceObject{};
};

}  // namespace redoubt
