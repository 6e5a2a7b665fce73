/*
 * OnEnable applies InitialState and schedules the first DoBlink; each DoBlink then schedules its
 * successor with the delay Hold gives for the new state, until OnDisable cancels the pending one.
 */
#include "game/core/BlinkAsymmetric.h"

#include "engine/scene/GameObject.h"

namespace orvane {

// Driven by the delayed calls alone.
BlinkAsymmetric::BlinkAsymmetric() { callbackFlags_ = 0; }

void BlinkAsymmetric::Awake() {
    VantorBehaviour2D::Awake();
    _state = true;
}

void BlinkAsymmetric::OnEnable() {
    CancelInvoke("DoBlink");
    if (engine::GameObject* object = BlinkingObject.Get()) object->SetActive(InitialState);
    _state = InitialState;
    // With BlinkDurationOff at 2 and BlinkDurationOn at 0.5, a shown start lasts 2 s, then the
    // object hides for 0.5 s.
    Invoke("DoBlink", Hold(_state));
}

void BlinkAsymmetric::OnDisable() { CancelInvoke("DoBlink"); }

void BlinkAsymmetric::DoBlink() {
    // Flipped before use, because _state holds what was last applied.
    _state = !_state;
    if (engine::GameObject* object = BlinkingObject.Get()) object->SetActive(_state);
    Invoke("DoBlink", Hold(_state));
}

const engine::MethodTable* BlinkAsymmetric::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<BlinkAsymmetric>(
        {{"DoBlink", &BlinkAsymmetric::DoBlink}}, VantorBehaviour2D::Methods());
    return &table;
}

}  // namespace orvane
