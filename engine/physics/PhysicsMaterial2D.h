#pragma once
#include <string>

namespace engine {

// Surface properties of a collider. The name is kept because game code tells
// surfaces apart by it ("Wall", "Metal", "Glass"...).
struct PhysicsMaterial2D {
    std::string name;
    float friction = 0.4f;
    float bounciness = 0.0f;
};

}  // namespace engine
