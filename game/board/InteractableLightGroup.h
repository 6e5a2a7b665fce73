#pragma once
// Three lane lights (left, centre, right) that the ball lights by passing
// through them. Each flipper press shifts the three states one place towards
// that flipper's side, cyclically; when all three are lit the group pays,
// shows a burst at each light and puts the three out.

#include "engine/scene/Object.h"
#include "game/board/IInteractable.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvane {

class InteractableLight;

class InteractableLightGroup : public VantorBehaviour2D, public IInteractable {
public:
    InteractableLightGroup();

    engine::Ref<InteractableLight> LightLeft;
    engine::Ref<InteractableLight> LightCenter;
    engine::Ref<InteractableLight> LightRight;
    // Particle sorting order of the bursts.
    int SortingOrder = 100;

    // The bursts of the last completion, one per light. The pool takes each
    // back a second after it was handed out, so they are taken at the moment
    // they show, never kept from earlier.
    engine::Ref<engine::GameObject> LeftCollectedEffect;
    engine::Ref<engine::GameObject> CenterCollectedEffect;
    engine::Ref<engine::GameObject> RightCollectedEffect;

    // A right press (GoRight) moves the lit pattern one place right, a left
    // press one place left; a shift never pays.
    void Interact(bool GoRight) override;
    // Pays and puts the lights out when all three are lit; nothing otherwise.
    void RaiseInteractionEvent() override;

    void Start() override;

private:
    engine::Ref<engine::GameObject> ShowBurst(const engine::Ref<InteractableLight>& light);
};

}  // namespace orvane
