#pragma once

#include "engine/scene/scenes.h"

namespace redoubt {

/// Lets its node survive scene loads.
class PersistentObject : public Component {
    void Awake() override { Scenes::KeepAlive(GetNode()); }
};

}  // namespace redoubt
