#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace redoubt {

/// The rule behind a red dot, which tells the player that something can be done behind a button now.
/// It goes on the button, or on any node but `img` itself.
class RedDotPresenter : public Component {
public:
    /// The dot.
    Ref<Node> img;

protected:
    void Show(bool isLit);
};

}  // namespace redoubt
