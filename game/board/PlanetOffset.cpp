/*
 * Sets up a material's main texture in Awake, then moves its offset every frame by Speed times the
 * frame time, so the pace does not depend on the frame rate. Update does nothing when the material
 * reference is empty.
 */
#include "game/board/PlanetOffset.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace orvane {

void PlanetOffset::Awake() {
    VantorBehaviour2D::Awake();
    _spriteRenderer = gameObject()->GetComponent<engine::Renderer>();
    engine::Renderer* renderer = _spriteRenderer.Get();
    _sharedMaterial = renderer ? renderer->material() : nullptr;
    _textureOffsetPropertyId = engine::Material::PropertyToID("_MainTex");
    if (engine::Material* own = _sharedMaterial.Get()) {
        own->SetTextureScale(_textureOffsetPropertyId, Tiling);
        own->SetTextureOffset(_textureOffsetPropertyId, {0.0f, 0.0f});
    }
}

void PlanetOffset::Update() {
    engine::Material* own = _sharedMaterial.Get();
    if (!own) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector2 offset = own->GetTextureOffset(_textureOffsetPropertyId);
    // Adds to the offset read back from the material, so a change of Speed takes effect without a
    // jump.
    own->SetTextureOffset(_textureOffsetPropertyId, {offset.x + Speed.x * dt, offset.y + Speed.y * dt});
}

}  // namespace orvane
