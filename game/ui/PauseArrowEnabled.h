#pragma once
// The hint arrow at the pause button: it hides itself for good once the
// pause menu is first enabled.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class PauseArrowEnabled : public VantorBehaviour2D {
public:
    PauseArrowEnabled() { callbackFlags_ = kWantsUpdate; }
    void Update() override;
};

}  // namespace orvane
