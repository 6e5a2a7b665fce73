#pragma once
// The ramp that carries the rainbow road. Switched on, it slides into place
// and lights its road; switched off, it slides back out, puts the road out,
// resets its switch group and hides its ramp stars. A ball that rolls into
// its mouth while it is in place is lifted onto the higher floor.
//
// The ramp has two places, in place and out of place (that less the
// offset), and moves only when it changes between them. A ramp that starts
// enabled is built in place; one that does not is built out of place, and
// stays there on its first frame unless its road is lit:
// a repeated switch-on or switch-off does nothing, so the ramp can never
// drift away from its two places.

#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace orvane {

class RainbowRoad;
class SwitchGroup;

class RainbowRoadRamp : public VantorBehaviour2D {
public:
    RainbowRoadRamp();

    // Added when the ramp moves into place, taken off when it moves out.
    engine::Vector3 MoveDistanceOnEnable{0.0f};
    // The ramp starts in place; otherwise it was built out of place.
    bool StartEnabled = false;
    engine::Ref<orvane::RainbowRoad> RainbowRoad;
    int SortOrderVariation = 200;
    std::string SortingLayerOnRamp = "Default";
    // Reset when the ramp moves out; may be empty.
    engine::Ref<orvane::SwitchGroup> SwitchGroup;
    engine::Ref<engine::GameObject> RampStarsRoot;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void EnableRamp();
    void DisableRamp();
    bool IsInPlace() const { return _isInPlace; }

private:
    void MoveTo(const engine::Vector3& target);

    engine::Vector3 _placedPosition{0.0f};
    bool _isInPlace = true;
    engine::Tween _move;
};

}  // namespace orvane
