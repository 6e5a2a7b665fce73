#pragma once
// Writes "TAP here to start the MISSION." into its label at its start step.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class SetSelectMissionText : public VantorBehaviour2D {
public:
    SetSelectMissionText() { callbackFlags_ = 0; }
    void Start() override;
};

}  // namespace orvane
