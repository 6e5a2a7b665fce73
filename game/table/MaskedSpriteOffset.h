#pragma once
// Scrolls the texture of the ball's sphere under its circular mask, so a
// ball that slides reads as a ball that turns. The ball feeds it each frame's
// movement through AddOffset.

#include "engine/scene/Math.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class MaskedSpriteOffset : public VantorBehaviour2D {
public:
    // Set in the scene.
    engine::Vector2 InitialOffset{0.0f, 0.0f};
    // Per-axis factor of every added offset.
    engine::Vector2 OffsetDirection{1.0f, 1.0f};

    void SetOffset(float xOffset, float yOffset);
    void AddOffset(float xOffset, float yOffset);
    engine::Vector2 CurrentOffset() const { return _currentOffset; }

    void Awake() override;
    void OnEnable() override;

private:
    engine::Vector2 _currentOffset{0.0f, 0.0f};
    int _textureOffsetPropertyId = 0;
};

}  // namespace orvane
