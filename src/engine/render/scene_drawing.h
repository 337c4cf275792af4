#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace redoubt {

/// Adds the enabled renderers of one space whose nodes' layers are in the mask, back to front.
void RecordRenderers(DrawList& list, RenderSpace space, std::uint32_t layerMask = ~0u);

/// Replaces the list by all that the screen shows, and answers with the colour behind it.
Color RecordScreen(DrawList& list);

}  // namespace redoubt
