#pragma once
// A path marker: only its position matters in play.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class Point : public VantorBehaviour2D {
public:
    Point();
};

}  // namespace orvane
