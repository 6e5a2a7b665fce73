/*
 * OnEnable starts a repeating DoBlink and OnDisable cancels it; DoBlink applies _state before
 * flipping it, so the field holds what the next call will apply.
 */
#include "game/core/Blink.h"

#include "engine/scene/GameObject.h"

namespace orvane {

// Driven by the repeating call alone.
Blink::Blink() { callbackFlags_ = 0; }

void Blink::Awake() {
    VantorBehaviour2D::Awake();
    _state = true;
}

void Blink::OnEnable() {
    // Clears any repeat still pending, since two at once would break the even rhythm.
    CancelInvoke("DoBlink");
    InvokeRepeating("DoBlink", 0.0f, BlinkDuration);
}

void Blink::OnDisable() { CancelInvoke("DoBlink"); }

void Blink::DoBlink() {
    if (engine::GameObject* object = BlinkingObject.Get()) object->SetActive(_state);
    _state = !_state;
}

const engine::MethodTable* Blink::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<Blink>({{"DoBlink", &Blink::DoBlink}}, VantorBehaviour2D::Methods());
    return &table;
}

}  // namespace orvane
