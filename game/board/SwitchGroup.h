#pragma once
// A group of switches that pays again and switches an object on when all of
// its switches are down.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class SwitchGroup : public VantorBehaviour2D {
public:
    // Puts every switch of the group back up.
    void ResetGroup();
};

}  // namespace orvane
