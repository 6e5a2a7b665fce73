#pragma once
// Registers the flipper beside it with the flipper drive, which then moves it
// with the main flipper of its side.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class ExtraFlipper : public VantorBehaviour2D {
public:
    void Start() override;
};

}  // namespace orvane
