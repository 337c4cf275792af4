#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/graphic.h"

namespace redoubt {

/// Greys out the `Picture` on its node.
template <class Picture>
class BaseGrayscale : public Component {
public:
    /// From 0, full colour, to 1, grey.
    float grayscale = 0;

private:
    void Start() override { picture = GetNode().template Require<Picture>(); }
    void LateUpdate() override { picture->grayscale = grayscale; }

    Ref<Picture> picture;
};

/// To grey a node's children as well, use a `CanvasGroup`.
using UIGrayscale = BaseGrayscale<Graphic>;
using SpriteGrayscale = BaseGrayscale<SpriteRenderer>;

}  // namespace redoubt
