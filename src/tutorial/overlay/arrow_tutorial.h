#pragma once

#include "framework/view/view.h"

namespace redoubt {

/// A bobbing arrow that says "look here", where the hand says "tap here". The pointer passes through it.
class ArrowTutorial : public Component {
public:
    View Build();

    /// Shows it, aimed at that screen point.
    void SetData(Vec2 point);
    void SetDirection(bool isUp);

private:
    Ref<Node> arrowUp, arrowDown;
};

}  // namespace redoubt
