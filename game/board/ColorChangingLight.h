#pragma once
// A board light whose animation follows the board colour level: its
// animator's controller holds one clip per level (green, yellow, red, blue).
// The board state manager plays the level's clip on every registered light
// when the level changes; a light switched on later picks up the current
// level itself.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class ColorChangingLight : public VantorBehaviour2D {
public:
    ColorChangingLight();

    void OnEnable() override;
    void Start() override;
};

}  // namespace orvane
