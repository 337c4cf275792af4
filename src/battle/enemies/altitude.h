#pragma once

#include "engine/scene/node.h"

namespace redoubt {

class EnemyObject;

/// Makes an aircraft look high up, and brings it down over the last stretch of its route. It is only a look.
class Altitude final : public Component {
public:
    /// The shadow turns with the aircraft. `groundScale` is how much of its size is left once it is down.
    Altitude(const EnemyObject& aircraft, Node& shadow, float groundScale)
        : aircraft(aircraft), shadow(shadow), groundScale(groundScale) {}

private:
    void LateUpdate() override;

    const EnemyObject& aircraft;
    Node& shadow;
    float groundScale;
};

}  // namespace redoubt
