#pragma once
// A trigger that carries every ball entering it along a smooth path through
// its points, once per entry. The ball's body is left as it is.

#include <vector>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace orvane {

class PutBallOnPath : public VantorBehaviour2D {
public:
    std::vector<engine::Ref<engine::Transform>> Path;
    float PathTime = 2.0f;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace orvane
