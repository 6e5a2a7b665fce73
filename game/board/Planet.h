#pragma once
// A decorative planet: a main sprite ("Planet") with its surface texture
// ("Planet/MaskedSprite") and an atmosphere ("Atmosphere"). A randomised
// planet takes one of the planet manager's looks on its first frame.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace orvane {

class Planet : public VantorBehaviour2D {
public:
    Planet();

    bool RandomizePlanet = false;

    // The look index drawn on the first frame, -1 when none was drawn.
    int LookIndex() const { return _lookIndex; }

    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::SpriteRenderer> _mainSprite;
    engine::Ref<engine::SpriteRenderer> _atmosphere;
    // A sprite, or a masked quad whose material carries the texture.
    engine::Ref<engine::Renderer> _surfaceTexture;
    int _lookIndex = -1;
};

}  // namespace orvane
