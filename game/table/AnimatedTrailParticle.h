#pragma once
// One sprite copy of a particle trail: each time it is shown it plays its
// animation once and hides itself when the animation is over, which is how
// it goes back to its trail.

#include <string>

#include "engine/routine/Routine.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class AnimatedTrailParticle : public VantorBehaviour2D {
public:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine HideAfterAnimation(float duration);

    std::string _animationName;
    float _animationDuration = 0.0f;
    bool _initialized = false;
};

}  // namespace orvane
