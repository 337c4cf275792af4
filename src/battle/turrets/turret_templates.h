#pragma once

#include "battle/turrets/tower_manager.h"

namespace redoubt {

/// The five kinds of turret, each in its three levels.
TowerManager::TemplatesByType TurretTemplates();

}  // namespace redoubt
