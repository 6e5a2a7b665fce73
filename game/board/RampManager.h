#pragma once
// Keeps the rainbow road ramp in place while its object is active: each
// activation moves the ramp in and shows the ramp's coins; Disable moves it
// back and deactivates the object again, ready for the next activation.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvane {

class RainbowRoadRamp;

class RampManager : public engine::Behaviour {
public:
    RampManager();

    engine::Ref<RainbowRoadRamp> ManagedRamp;
    // The coins shown with the ramp.
    engine::Ref<engine::GameObject> CoinGroup;

    void OnEnable() override;
    void Enable();
    void Disable();
};

}  // namespace orvane
