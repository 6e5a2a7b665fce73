#pragma once
// Moves its object endlessly along a list of path points after a start delay:
// either as one smooth path tween, or step by step easing towards each point.

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Transform;
}

namespace orvane {

class FollowPath : public VantorBehaviour2D {
public:
    std::vector<engine::Ref<engine::Transform>> path;
    float OrbitTime = 3.0f;
    float OrbitStartTime = 2.1f;
    bool IsLocal = false;
    bool IsManual = false;
    bool Loop = true;
    bool ReversePath = false;

    int CurrentIndex() const { return _currentIndex; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine StartAfterDelay();
    engine::Routine StepRoutine();
    void StartMovement();

    int _currentIndex = 0;
    float _stepDuration = 0.0f;
    bool _isPaused = false;
};

}  // namespace orvane
