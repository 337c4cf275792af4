#pragma once

#include "framework/view/view.h"

namespace redoubt {

/// A hand that keeps tapping the point where its node is. The pointer passes through it.
class Finger : public Component {
public:
    /// Where the right hand draws back to between two taps, from its fingertip on the point: up along its finger.
    static constexpr Vec2 tapStroke{12, 17};

    View Build();

    /// Shows it, with its fingertip on that screen point.
    void SetData(Vec2 point);
    /// The right hand reaches down to the point from its upper right, the left hand from its upper left, so that the
    /// hand stays in view at the screen's bottom edge and leaves the label under its fingertip readable.
    void SetDirection(bool isLeft);

private:
    Ref<Node> fingerRight, fingerLeft;
};

}  // namespace redoubt
