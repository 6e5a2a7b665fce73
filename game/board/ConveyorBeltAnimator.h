#pragma once
// Runs the board's conveyor belts: scrolls the horizontal belts' material
// along x and the vertical belts' along y by a fixed step each frame. The
// materials are shared, so every belt that uses one moves with it.

#include <memory>

#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Material;
}  // namespace engine

namespace orvane {

class ConveyorBeltAnimator : public VantorBehaviour2D {
public:
    std::shared_ptr<engine::Material> HorizontalConveyorBeltMaterial;
    std::shared_ptr<engine::Material> VerticalConveyorBeltMaterial;
    // Texture offset added per frame (not per second).
    float HorizontalOffset = 0.0f;
    float VerticalOffsset = 0.0f;

    void Awake() override;
    void Update() override;

private:
    int _textureOffsetPropertyId = 0;
};

}  // namespace orvane
