#pragma once
// A quick vertical swipe tilts the board: a touch that ends more than
// minSwipeDist pixels from where it began, less than maxSwipeTime seconds
// after, and mostly up or down (upward and downward alike) presses the menus'
// tilt button. Horizontal, slow or short swipes do nothing. On a desktop the
// tilt key (T) presses the same button.
//
// It reads the engine's touch list each frame. The start time and place are
// one pair for all fingers: a touch that begins overwrites them.

#include "engine/scene/Math.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class SwipeInput : public VantorBehaviour2D {
public:
    SwipeInput();

    void Update() override;

private:
    float fingerStartTime = 0.0f;
    engine::Vector2 fingerStartPos{0.0f};
    bool isSwipe = false;
    const float minSwipeDist = 125.0f;
    const float maxSwipeTime = 0.5f;
};

}  // namespace orvane
