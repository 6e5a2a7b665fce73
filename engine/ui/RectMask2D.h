#pragma once
// Clips everything below it (and itself) to its rectangle, on screen and for
// touches: a scrolling list shows and takes touches only inside its window.
// The clip is the rectangle's bounding box on screen, so it is meant for
// elements that are not rotated.

#include "engine/scene/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {
public:
    RectMask2D() { callbackFlags_ = 0; }
};

}  // namespace engine
