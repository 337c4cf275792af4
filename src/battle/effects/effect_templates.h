/*
 * Declares the sources of pool entries for explosions, impacts and traces.
 */
#pragma once

#include "framework/pool/object_pool.h"

namespace redoubt {

ObjectPool::Entries ExplosionTemplates();
ObjectPool::Entries ImpactTemplates();
ObjectPool::Entries TraceTemplates();

}  // namespace redoubt
