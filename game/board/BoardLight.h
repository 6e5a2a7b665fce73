#pragma once
// A light that fades in each time it is switched on: the sprite shows after
// half the delay (or at once), the animation starts after the whole delay.

#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Animator;
}  // namespace engine

namespace orvane {

class BoardLight : public VantorBehaviour2D {
public:
    BoardLight();

    // Seconds from switching on to the animation's start.
    float AnimationStartDelay = 0.0f;
    // The sprite waits for half the delay instead of showing at once.
    bool DelaySpriteEnabled = false;

    void OnEnable() override;

private:
    engine::Routine LightUp(float halfDelay);

    engine::RoutineHandle _lightUp;
};

}  // namespace orvane
