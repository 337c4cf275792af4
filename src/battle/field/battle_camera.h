#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Makes the camera follow the battle: its zoom step, its open dialogs and the size of the screen.
class BattleCamera : public Component {
public:
    /// Shows as much of the map as fills the screen, and keeps the view within it from now on.
    static void FitToMap();

private:
    void Start() override;
};

}  // namespace redoubt
