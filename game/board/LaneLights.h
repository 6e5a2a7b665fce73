#pragma once
// A lane light whose sprite the board state manager swaps for the board
// colour level; it only joins the manager's list on its first frame.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class LaneLights : public VantorBehaviour2D {
public:
    LaneLights();

    void Start() override;
};

}  // namespace orvane
