#pragma once
// The root of the enemies that die in stages (the invader, the worm's
// segments): one flag that says a death has begun. The paths, the collateral
// sweeps and the kill cam read it.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class CoreEnemy : public VantorBehaviour2D {
public:
    bool Dying() const { return _dying; }

protected:
    CoreEnemy() = default;

    // Set by the derived kind when its death sequence begins; never cleared.
    bool _dying = false;
};

}  // namespace orvane
