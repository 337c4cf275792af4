#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace redoubt {

/// Batches of one texture, shading and clip, in the order of their list. There is at least one.
using DrawCall = std::vector<const DrawList::Batch*>;

/// Gathers batches into few calls that paint the very same picture: a batch is drawn early, along with others like it,
/// if it overlaps nothing that it overtakes. So a row of buttons takes one call for the plates and one for the labels.
std::vector<DrawCall> PlanDrawCalls(std::span<const DrawList::Batch> batches);

}  // namespace redoubt
