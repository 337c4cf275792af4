#pragma once

#include "config/config_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace redoubt {

/// Gives a running engine a manager that holds the game's packaged tables and maps.
inline ConfigManager& LoadPackagedConfig() {
    auto& manager = Scenes::Active().AddChild("ConfigManager").Add<ConfigManager>();
    manager.LoadAllConfigs();
    return manager;
}

}  // namespace redoubt
