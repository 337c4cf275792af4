#pragma once

#include "framework/view/view.h"

namespace redoubt {

/// A hand that keeps tapping the point where its node is. The pointer passes through it.
class Finger : public Component {
public:
    View Build();

    /// Shows it, with its fingertip on that screen point.
    void SetData(Vec2 point);
    /// The right hand lies to the right of the point, the left hand to its left.
    void SetDirection(bool isLeft);

private:
    Ref<Node> fingerRight, fingerLeft;
};

}  // namespace redoubt
