#pragma once
// One lamp of the multiball gate: its animator is the light. The mission
// manager switches the animator on when a switch goes down and off when
// multiball ends.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class MultiBallGateLight : public VantorBehaviour2D {
public:
    MultiBallGateLight();

    void Start() override;
    // An animator that is switched off holds its pose, which would leave the
    // lamp glowing after multiball; when the lamp sees its animator go off it
    // puts it back on the first frame of its clip, the dark one.
    void LateUpdate() override;

private:
    bool _wasLit = false;
};

}  // namespace orvane
