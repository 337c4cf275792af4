#pragma once

#include "engine/ui/ui_component.h"

namespace redoubt {

/// Something that a canvas draws in its node's rectangle.
class Graphic : public UiComponent {
public:
    Color color;
    /// From 0, full colour, to 1, grey.
    float grayscale = 0;
    bool additive = false;

protected:
    using UiComponent::UiComponent;

    /// Its own colour on top of what it inherits.
    Paint PaintOver(const Paint& inherited) const;
};

}  // namespace redoubt
