/*
 * Dresses a planet in one randomly drawn look. Awake finds the three renderers by child path
 * whether or not randomising is on, and Start draws one index and applies it to each renderer that
 * was found. A missing child just leaves its part out.
 */
#include "game/board/Planet.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "game/core/PlanetManager.h"

namespace orvane {

namespace {
engine::SpriteRenderer* RendererAt(engine::Transform* root, std::string_view path) {
    engine::Transform* child = root ? root->Find(path) : nullptr;
    return child ? child->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

Planet::Planet() { callbackFlags_ = 0; }

void Planet::Awake() {
    VantorBehaviour2D::Awake();
    _mainSprite = RendererAt(transform(), "Planet");
    _atmosphere = RendererAt(transform(), "Atmosphere");
    if (engine::Transform* surface = transform()->Find("Planet/MaskedSprite"))
        _surfaceTexture = surface->gameObject()->GetComponent<engine::Renderer>();
}

void Planet::Start() {
    if (!RandomizePlanet) return;
    PlanetManager* planets = PlanetManager::Instance.Get();
    // Only complete looks are drawn, so the three renderers always match.
    const int looks = planets ? planets->LookCount() : 0;
    // With no manager or no looks, the planet keeps the sprites it already has and the index stays
    // -1.
    if (looks <= 0) return;
    _lookIndex = engine::Random::Range(0, looks);
    // One index serves all three lists, so their entries must stay in the same order for a planet,
    // its atmosphere and its surface to belong together.
    const auto index = static_cast<std::size_t>(_lookIndex);
    if (engine::SpriteRenderer* main = _mainSprite.Get()) main->SetSprite(planets->PlanetSprites[index]);
    if (engine::SpriteRenderer* atmosphere = _atmosphere.Get()) atmosphere->SetSprite(planets->Atmospheres[index]);
    if (engine::Renderer* surface = _surfaceTexture.Get()) {
        // The surface is held as a plain renderer, so its real type decides here: a sprite
        // renderer swaps its sprite, while another kind takes the texture through its material, if
        // it has one.
        if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(surface)) {
            sprite->SetSprite(planets->SurfaceTextures[index]);
        } else if (engine::Material* own = surface->material()) {
            own->SetMainTexture(planets->SurfaceTextures[index]);
        }
    }
}

}  // namespace orvane
