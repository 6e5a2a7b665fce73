#pragma once
// The look of the background grid: it fades the grid in when the board
// starts (lit from the grid's centre outwards), takes the board colour
// level's neon texture as its tint, and shines soft discs of light onto it.

#include "engine/motion/Tween.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Material;
class Renderer;
class Sprite;
class VectorGrid;
}  // namespace engine

namespace orvane {

class GridAppearance : public VantorBehaviour2D {
public:
    GridAppearance();

    // Radius of the light of the appearance fade.
    float GridRadius = 10.0f;

    // A soft-edged disc of light: eight tinting rings, the wide faint ones
    // first. With overrideColor the rings replace the colour already there.
    void AddLightToGrid(engine::Vector3 position, float radius, engine::Color color, bool overrideColor);
    // The grid's material takes the sprite's texture (and so its colour).
    void SetColor(engine::Sprite* newTexture);
    void TransitionColor(engine::Color fromColor, engine::Color toColor);

    engine::Color OriginalColor() const { return _originalColor; }

    void Start() override;

private:
    engine::VectorGrid* Grid();

    engine::Color _originalColor;
    engine::Ref<engine::VectorGrid> _backgroundGrid;
    engine::Color _transitionColor;
    engine::Tween _transition;
};

}  // namespace orvane
