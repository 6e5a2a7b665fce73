#pragma once
// A zone around a group of extra flippers: they work only while a ball is
// inside, and parts of the board show or hide as balls come and go. A
// multiball freezes the zone's looks while its ball list keeps counting.

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace orvane {

class Flipper2d;

class FlipperVicinity : public VantorBehaviour2D {
public:
    std::vector<engine::Ref<Flipper2d>> AffectedFlippers;
    std::vector<engine::Ref<engine::SpriteRenderer>> RenderersToDisable;
    std::vector<engine::Ref<engine::Collider2D>> CollidersToDisable;
    std::vector<engine::Ref<engine::GameObject>> GameObjectsToDisable;
    float ObjectDeactivationDelay = 0.0f;
    // One entry per entry event.
    std::vector<engine::Ref<engine::GameObject>> BallsInVicinity;

    // Everything on: flippers live, colliders and renderers enabled, objects shown.
    void SetAllActive();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void SetFlippers(bool ballsNear);
    void SetCollidersAndRenderers(bool state);
    void SetObjects(bool state);
    engine::Routine ObjectsRoutine(bool state);
};

}  // namespace orvane
