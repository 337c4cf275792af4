/*
 * Joins a graphic's own paint to the inherited one: tints multiply, the stronger grayscale wins,
 * and additive is not inherited.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/render/draw_list.h"

namespace redoubt {

Paint Graphic::PaintOver(const Paint& inherited) const {
    return {
        .tint = inherited.tint * color, .grayscale = std::max(inherited.grayscale, grayscale), .additive = additive};
}

}  // namespace redoubt
