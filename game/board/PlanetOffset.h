#pragma once
// Scrolls the texture of a planet's surface at a steady speed, on the
// renderer's own copy of its material so every planet turns on its own.

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace orvane {

class PlanetOffset : public VantorBehaviour2D {
public:
    // Texture offset per second.
    engine::Vector2 Speed{0.0f, 0.0f};
    engine::Vector2 Tiling{1.0f, 1.0f};

    engine::Material* SharedMaterial() const { return _sharedMaterial.Get(); }

    void Awake() override;
    void Update() override;

private:
    // Any renderer: a masked surface quad scrolls the same way as a sprite.
    engine::Ref<engine::Renderer> _spriteRenderer;
    engine::Ref<engine::Material> _sharedMaterial;
    int _textureOffsetPropertyId = 0;
};

}  // namespace orvane
