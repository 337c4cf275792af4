#pragma once

/// The sorting orders of what the editor draws in the world, back to front.
namespace redoubt::DrawingOrder {

enum : int { ground, tiles, gridLines, marks, generatedPaths, airwayLine, markers, markerLabels, fillPreview, cover };

}  // namespace redoubt::DrawingOrder
