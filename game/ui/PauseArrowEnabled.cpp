/*
 * Polls the shared pause flag each frame and deactivates its own object once set.
 */
#include "game/ui/PauseArrowEnabled.h"

#include "engine/scene/GameObject.h"
#include "game/ui/PauseMenuEnabled.h"

namespace orvane {

void PauseArrowEnabled::Update() {
    if (PauseMenuEnabled::IsPauseMenuEnabled) gameObject()->SetActive(false);
}

}  // namespace orvane
