#pragma once
// One ramp star: hidden until its object is switched on, it then flies from
// here to its own place on the board, spinning and shrinking into it.

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvane {

class RampStarManager : public VantorBehaviour2D {
public:
    RampStarManager();

    engine::Ref<engine::GameObject> RampStar;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Vector3 _originalPosition{0.0f};
    engine::Vector3 _originalScale{1.0f};
    engine::Vector3 _originalAngles{0.0f};
};

}  // namespace orvane
