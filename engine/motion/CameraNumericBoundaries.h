#pragma once
// Numeric limits for the 2D camera controller on the same object: the view
// stays inside them on each side that is in use. The component's enabled
// flag is the on/off switch (SetEnabled(false) lets the camera go anywhere).

#include <algorithm>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

namespace engine {

class CameraNumericBoundaries : public Behaviour {
public:
    CameraNumericBoundaries() { callbackFlags_ = 0; }

    bool useLeftBoundary = true;
    float leftBoundary = -10.0f;
    bool useRightBoundary = true;
    float rightBoundary = 10.0f;
    bool useTopBoundary = true;
    float topBoundary = 10.0f;
    bool useBottomBoundary = true;
    float bottomBoundary = -10.0f;
    // Also keep the view no larger than the limits: a zoom out that would show
    // past them (on a pair of sides in use) stops where the view just fits.
    bool limitZoom = false;

    // The largest orthographic size (half height) whose view of the given
    // aspect fits inside the limits in use; `size` itself when nothing caps it.
    float LimitSize(float size, float aspect) const {
        if (!limitZoom) return size;
        if (useBottomBoundary && useTopBoundary) size = std::min(size, 0.5f * (topBoundary - bottomBoundary));
        if (useLeftBoundary && useRightBoundary && aspect > 0.0f)
            size = std::min(size, 0.5f * (rightBoundary - leftBoundary) / aspect);
        return std::max(size, 0.0f);
    }

    // A camera centre moved so that a view of the given half extents stays
    // inside; a view wider (or taller) than the limits is centred between them.
    Vector2 Clamp(Vector2 centre, float halfWidth, float halfHeight) const {
        centre.x = ClampAxis(centre.x, halfWidth, useLeftBoundary, leftBoundary, useRightBoundary, rightBoundary);
        centre.y = ClampAxis(centre.y, halfHeight, useBottomBoundary, bottomBoundary, useTopBoundary, topBoundary);
        return centre;
    }

private:
    static float ClampAxis(float v, float half, bool useLow, float low, bool useHigh, float high) {
        if (useLow && useHigh && high - low < 2.0f * half) return 0.5f * (low + high);
        if (useLow && v - half < low) v = low + half;
        if (useHigh && v + half > high) v = high - half;
        return v;
    }
};

}  // namespace engine
