#pragma once
// Scrolls the main texture of its renderer's shared material upwards with
// the game clock, so every object drawn with that material scrolls alike.

#include <memory>

#include "engine/scene/Math.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Material;
}

namespace orvane {

class Background : public VantorBehaviour2D {
public:
    // Texture lengths per second of game time.
    float speed = 0.1f;

    void Awake() override;
    void Update() override;

private:
    int _textureOffsetPropertyId = 0;
    std::shared_ptr<engine::Material> _material;
    engine::Vector2 _currOffset{0.0f, 0.0f};
};

}  // namespace orvane
