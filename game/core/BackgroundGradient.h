#pragma once
// Cycles a gradient material through a list of colours, one ColorDuration
// per step, without end (game time, default ease). The renderer's own
// material gets the tweened colour on its two top corners ("_Color1",
// "_Color2") and a darker, opaque shade of it on the bottom ones ("_Color3",
// "_Color4").

#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Material;
}

namespace orvane {

class BackgroundGradient : public VantorBehaviour2D {
public:
    BackgroundGradient();

    float ColorDuration = 2.0f;
    std::vector<engine::Color> GradientColors;

    void Start() override;

private:
    void ColorStep();
    void ApplyColor(const engine::Color& c);

    int _currentColor = 0;
    engine::Ref<engine::Material> _material;
    // The value the running colour tween animates.
    engine::Color _tweenColor = engine::Color::White();
};

}  // namespace orvane
