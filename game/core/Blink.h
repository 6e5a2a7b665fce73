#pragma once
// Shows and hides an object at an even rhythm while enabled: shown for one
// BlinkDuration, hidden for the next (game time). The phase carries over
// from one enabling to the next.

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class Blink : public VantorBehaviour2D {
public:
    Blink();

    // Seconds per phase; above 0.
    float BlinkDuration = 1.0f;
    engine::Ref<engine::GameObject> BlinkingObject;

    // Called by name ("DoBlink"), repeating.
    void DoBlink();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const engine::MethodTable* Methods() const override;

private:
    bool _state = true;
};

}  // namespace orvane
