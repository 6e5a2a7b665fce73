#pragma once
// A slingshot's light: each time the light object is switched on it glows up
// to ToColor and fades back to FromColor. Whatever switches the object on
// (the slingshot's hit clip) decides when it flashes.

#include "engine/scene/Math.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class SlingshotLight : public VantorBehaviour2D {
public:
    SlingshotLight();

    engine::Color FromColor{1.0f, 1.0f, 1.0f, 0.25f};
    engine::Color ToColor{1.0f, 1.0f, 1.0f, 1.0f};
    float TweenLength = 0.12f;

    // The fade back, at the end of the glow up.
    void RestoreColor();

    void OnEnable() override;
};

}  // namespace orvane
