#pragma once
// Marks an object made by a SpawnPool: which pool, which template, and
// whether it is out (spawned) or back in the pool.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class SpawnPool;

class PooledInstance final : public Component {
public:
    Ref<SpawnPool> pool;
    int templateIndex = -1;
    bool spawned = false;
    // Bumped by every spawn and despawn, so a pending delayed despawn from
    // before knows it no longer applies.
    std::uint32_t despawnSerial = 0;
    Vector3 originalScale{1.0f};
};

}  // namespace engine
