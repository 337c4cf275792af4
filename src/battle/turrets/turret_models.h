#pragma once

#include <span>
#include <vector>

#include "config/enums/objects.h"

namespace redoubt {

/// How the pictures of one turret fit together.
struct TurretModel {
    ObjectType type;
    ObjectIndex index;
    /// In the art's pixels: the line of each barrel, and how far from the centre their mouths are.
    std::vector<float> barrelsAtY{};
    float muzzleX = 0;
};

/// Kind by kind, each from its first level up.
std::span<const TurretModel> TurretModels();

}  // namespace redoubt
