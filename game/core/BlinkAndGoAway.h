#pragma once
// Blinks its sprite (dimmed, then its own colour, 0.3 s each) TimesToBlink
// times each time it is enabled, then ends the invincibility the blinking
// stood for and hides its object. With the default 10 blinks the object
// hides 6 s after it was enabled (game time).

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class SpriteRenderer;
}

namespace orvane {

class BlinkAndGoAway : public VantorBehaviour2D {
public:
    BlinkAndGoAway();

    int TimesToBlink = 10;

    // The blinking; started by the behaviour itself on every enabling.
    engine::Routine DoBlink();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Color _originalColor = engine::Color::White();
};

}  // namespace orvane
