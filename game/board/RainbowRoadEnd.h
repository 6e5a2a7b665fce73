#pragma once
// The far end of the rainbow road: a ball that leaves it sends the ramp back
// out of place through its manager.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace orvane {

class RampManager;

class RainbowRoadEnd : public engine::Behaviour {
public:
    RainbowRoadEnd();

    engine::Ref<orvane::RampManager> RampManager;

    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace orvane
