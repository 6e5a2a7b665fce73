#pragma once
// A small kicker driven by the flipper buttons: a press kicks the balls inside
// its trigger, and those entering during the next frame, once. Holding the
// button gives no further kick.

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace orvane {

class MiniPlunger : public VantorBehaviour2D {
public:
    engine::Vector2 PlungerForceVector{0.0f, 1.0f};
    int SortOrderVariation = 200;
    std::string SortingLayerOnRamp = "DefaultPlus1";
    bool ChangeLayer = false;
    bool IsCircular = false;

    // Called on every physics step while either flipper button is held.
    void Activate();
    // Called on every physics step while neither is held.
    void Deactivate();

    bool IsUp() const { return _isUp; }
    bool IsHitting() const { return _isHitting; }

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void ImpactBalls();
    void PlayHitEffect(engine::Vector3 position);
    void ShowSprite(bool active);
    engine::Routine CloseWindow();

    std::vector<engine::Ref<engine::GameObject>> _targets;
    bool _isUp = false;
    bool _isHitting = false;
    engine::RoutineHandle _stopCoroutine;
};

}  // namespace orvane
