#pragma once
// A bumper of the board that the guardian controller wakes: it sets off along
// its path after a short random delay, and later swaps its bumper look for a
// pair of gloves that spin without end.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace orvane {

class Guardian : public VantorBehaviour2D {
public:
    // Activated to start the movement.
    engine::Ref<engine::GameObject> MovementPath;
    engine::Ref<engine::GameObject> BumperGraphics;
    // Hidden on the first frame, shown when punching starts.
    engine::Ref<engine::GameObject> PunchingGraphics;
    // Spins the gloves.
    engine::Ref<engine::Transform> GlovesRoot;
    // One full turn of the gloves, in seconds.
    float RotationDuration = 1.0f;

    Guardian();

    void Start() override;

    // Schedules the path's activation after a random 0 to 1.5 s.
    void StartBumperMovement();
    void InternalActivateMovement();
    void StartPunching();
    void StartRotation();

    bool IsPunching() const { return _isPunching; }

    const engine::MethodTable* Methods() const override;

private:
    bool _isPunching = false;
};

}  // namespace orvane
