/*
 * Scrolls two shared materials by reading each texture offset back and adding a step in every
 * Update.
 */
#include "game/board/ConveyorBeltAnimator.h"

#include "engine/render/Material.h"

namespace orvane {

void ConveyorBeltAnimator::Awake() {
    VantorBehaviour2D::Awake();
    _textureOffsetPropertyId = engine::Material::PropertyToID("_MainTex");
    // A shared material can carry an offset from earlier use, so both start again from zero;
    // either may be unset.
    if (HorizontalConveyorBeltMaterial)
        HorizontalConveyorBeltMaterial->SetTextureOffset(_textureOffsetPropertyId, {0.0f, 0.0f});
    if (VerticalConveyorBeltMaterial)
        VerticalConveyorBeltMaterial->SetTextureOffset(_textureOffsetPropertyId, {0.0f, 0.0f});
}

void ConveyorBeltAnimator::Update() {
    if (engine::Material* belt = HorizontalConveyorBeltMaterial.get()) {
        const engine::Vector2 offset = belt->GetTextureOffset(_textureOffsetPropertyId);
        // The sum builds up frame by frame: a step of 0.01 reaches 1 after 100 frames.
        belt->SetTextureOffset(_textureOffsetPropertyId, {offset.x + HorizontalOffset, offset.y});
    }
    if (engine::Material* belt = VerticalConveyorBeltMaterial.get()) {
        const engine::Vector2 offset = belt->GetTextureOffset(_textureOffsetPropertyId);
        belt->SetTextureOffset(_textureOffsetPropertyId, {offset.x, offset.y + VerticalOffsset});
    }
}

}  // namespace orvane
