/*
 * Keeps the running offset in a field and writes it to the material, so additions build on the
 * field even without a material.
 */
#include "game/table/MaskedSpriteOffset.h"

#include "engine/render/Material.h"

namespace orvane {

void MaskedSpriteOffset::Awake() {
    VantorBehaviour2D::Awake();
    _textureOffsetPropertyId = engine::Material::PropertyToID("_MainTex");
    SetOffset(InitialOffset.x, InitialOffset.y);
}

void MaskedSpriteOffset::OnEnable() { SetOffset(InitialOffset.x, InitialOffset.y); }

void MaskedSpriteOffset::SetOffset(float xOffset, float yOffset) {
    _currentOffset = {xOffset, yOffset};
    if (engine::Material* own = material()) own->SetTextureOffset(_textureOffsetPropertyId, _currentOffset);
}

void MaskedSpriteOffset::AddOffset(float xOffset, float yOffset) {
    // From x 0.2 with direction -1, adding 0.05 gives 0.15.
    SetOffset(_currentOffset.x + OffsetDirection.x * xOffset, _currentOffset.y + OffsetDirection.y * yOffset);
}

}  // namespace orvane
