/*
 * Copies a static flag into the button's pressable state from a repeating call, so a change to the
 * flag can take up to a second to reach the button.
 */
#include "game/ui/PauseMenuEnabled.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace orvane {

bool PauseMenuEnabled::IsPauseMenuEnabled = false;

void PauseMenuEnabled::Start() {
    _pauseButton = GetComponent<engine::Button>();
    // The name must match the key in Methods(), through which the call is registered.
    InvokeRepeating("CheckIfEnabled", 0.0f, 1.0f);
}

void PauseMenuEnabled::CheckIfEnabled() {
    if (engine::Button* button = _pauseButton.Get()) button->SetInteractable(IsPauseMenuEnabled);
}

const engine::MethodTable* PauseMenuEnabled::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<PauseMenuEnabled>(
        {{"CheckIfEnabled", &PauseMenuEnabled::CheckIfEnabled}}, VantorBehaviour2D::Methods());
    return &table;
}

void PauseMenuEnabled::ResetStatics() { IsPauseMenuEnabled = false; }

}  // namespace orvane
