#pragma once

#include "engine/scene/node.h"

namespace redoubt {

/// The flash at a barrel's mouth. It is hidden between shots, and plays whenever it is shown.
class MuzzleObject : public Component {
public:
    /// Turns it along that line, where it stands.
    void SetData(Vec2 posStart, Vec2 posEnd);
    /// Shows it from its beginning, for a moment of real time.
    void RunMuzzle();

private:
    void Update() override;

    float shownFor = 0;
};

}  // namespace redoubt
