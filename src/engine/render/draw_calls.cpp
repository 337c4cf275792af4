/*
 * Sorts batches into draw calls, placing each in the earliest like call it can reach without
 * passing under something it should cover.
 */
#include "engine/render/draw_calls.h"

#include <algorithm>

namespace redoubt {
namespace {

using Batch = DrawList::Batch;

bool AreAlike(const Batch& a, const Batch& b) {
    return a.texture == b.texture && a.shading == b.shading && a.clip == b.clip;
}

/// The earliest call that can take the batch, or null.
DrawCall* FindCallFor(const Batch& batch, std::span<DrawCall> calls) {
    const auto liesUnder = [&batch](const Batch* earlier) { return earlier->bounds.Overlaps(batch.bounds); };
    DrawCall* found = nullptr;
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        // Tested before the overlap, because a batch joins at the end of a call and so still
        // paints over what it overlaps there.
        if (AreAlike(*call->front(), batch)) found = &*call;
        if (std::ranges::any_of(*call, liesUnder)) break;
    }
    return found;
}

}  // namespace

std::vector<DrawCall> PlanDrawCalls(std::span<const Batch> batches) {
    std::vector<DrawCall> calls;
    for (const Batch& batch : batches) {
        // Calls point into `batches`, which must outlive them.
        DrawCall* call = FindCallFor(batch, calls);
        (call ? *call : calls.emplace_back()).push_back(&batch);
    }
    return calls;
}

}  // namespace redoubt
