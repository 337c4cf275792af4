#pragma once

#include "engine/render/draw_list.h"

namespace redoubt {

/// Builds the OpenGL program for a shading; throws with the compiler's words if it cannot. Attributes 0 to 3 are the
/// fields of `DrawList::Vertex`, and the uniform `toClipSpace` holds a scale and an offset for positions.
unsigned BuildProgram(DrawList::Shading shading);

}  // namespace redoubt
