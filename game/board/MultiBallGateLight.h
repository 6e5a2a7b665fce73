#pragma once
// One lamp of the multiball gate: its animator is the light. The mission
// manager switches the animator on when a switch goes down and puts the lamp
// out (PutOut) when multiball ends.

#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Animator;
}  // namespace engine

namespace orvane {

class MultiBallGateLight : public VantorBehaviour2D {
public:
    MultiBallGateLight();

    void Start() override;

    // Switches the lamp's animator off on the first frame of its clip, the
    // dark one: an animator that is merely switched off holds its pose, which
    // would leave the lamp glowing after multiball.
    static void PutOut(engine::Animator& light);
};

}  // namespace orvane
