#pragma once
// A siren: its animator holds one clip per board colour level, which the
// board state manager plays when the level changes. It only joins the
// manager's list on its first frame.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class Siren : public VantorBehaviour2D {
public:
    Siren();

    void Start() override;
};

}  // namespace orvane
