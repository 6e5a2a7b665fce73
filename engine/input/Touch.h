#pragma once
// One finger on the screen in one frame. Positions are screen pixels from the
// bottom-left corner (y up); deltaPosition is the movement since last frame.

#include "engine/scene/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    float deltaTime = 0.0f;  // real seconds since the touch last changed
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
