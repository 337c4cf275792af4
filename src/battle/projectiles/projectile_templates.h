#pragma once

#include <string_view>

#include "framework/pool/object_pool.h"

namespace redoubt {

class MuzzleObject;

ObjectPool::Entries BulletTemplates();
ObjectPool::Entries BulletShellTemplates();
/// Gives a fire point, which faces right, a hidden flash with that picture.
MuzzleObject& AddMuzzle(Node& firePoint, std::string_view spriteKey, Color light);

}  // namespace redoubt
