#pragma once
// Fades its UI image from FromColor to ToColor in one second each time it is
// enabled (game time, default ease), then hides its object when DisableAtEnd
// is set. FromColor's alpha is doubled on the first enabling and stays so.

#include "engine/motion/Tween.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Image;
}

namespace orvane {

class LerpUIImageAlpha : public VantorBehaviour2D {
public:
    LerpUIImageAlpha();

    engine::Color FromColor = engine::Color::White();
    engine::Color ToColor = engine::Color::White();
    bool DisableAtEnd = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Image> _UIImage;
    // FromColor's alpha is doubled once, whatever becomes of the image.
    bool _alphaDoubled = false;
    engine::Tween _fade;
};

}  // namespace orvane
