#pragma once

#include "framework/view/view.h"

namespace redoubt {

/// Builds a view over the whole screen, on a new canvas at one of the `UiLayer`s.
Node& AddLayer(Node& parent, int order, const View& view);

/// Builds a scene's interface, and above it the places for its dialogs and tooltips. Call it once in each scene.
Node& BuildScreen(Node& scene, const View& view);

}  // namespace redoubt
