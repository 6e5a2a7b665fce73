#pragma once
// A zone that switches a set of objects on or off as a ball enters or leaves
// it, and rescales the ball on the way (a floor seen closer or further).

#include <vector>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class SetAttachedObjectsStateOnTrigger : public VantorBehaviour2D {
public:
    // React to entry, to exit.
    bool OnEnter = false;
    bool OnExit = false;
    // The active state given to the objects on entry, on exit.
    bool StateOnEnter = false;
    bool StateOnExit = false;
    std::vector<engine::Ref<engine::GameObject>> AttachedObjects;
    // Factors of the ball's normal scale, reached in 0.3 s.
    float BallScaleOnEnter = 1.0f;
    float BallScaleOnExit = 1.0f;

    // Every attached object active := state; entries already gone are skipped.
    void SetAttachedObjectsState(bool state);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace orvane
