#pragma once
// Shows and hides an object at an uneven rhythm while enabled, starting from
// InitialState on every enabling (game time). Each duration counts down to
// the switch it is named after: the object stays shown for BlinkDurationOff
// and hidden for BlinkDurationOn.

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class BlinkAsymmetric : public VantorBehaviour2D {
public:
    BlinkAsymmetric();

    float BlinkDurationOn = 1.0f;
    float BlinkDurationOff = 1.0f;
    engine::Ref<engine::GameObject> BlinkingObject;
    bool InitialState = true;

    // Called by name ("DoBlink"), each call scheduling the next.
    void DoBlink();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const engine::MethodTable* Methods() const override;

private:
    // How long the object keeps the given state.
    float Hold(bool shown) const { return shown ? BlinkDurationOff : BlinkDurationOn; }

    bool _state = true;
};

}  // namespace orvane
