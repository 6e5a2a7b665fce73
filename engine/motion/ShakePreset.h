#pragma once
// A named camera shake, as content: registry.Add<ShakePreset>("BumperHit", {...}).

#include "engine/scene/Math.h"

namespace engine {

struct ShakePreset {
    // The largest offset per axis in world units: its direction is the
    // shake's direction, its size the shake's strength.
    Vector2 strength{0.3f, 0.3f};
    float duration = 0.3f;
    // Shake points per second.
    float vibrato = 25.0f;
    // How far, in degrees, each shake turns away from straight back.
    float randomness = 45.0f;
    bool fadeOut = true;
};

}  // namespace engine
