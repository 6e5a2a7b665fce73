#include "game/core/Background.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace orvane {

namespace {
// The fractional part, always in [0, 1).
float Wrap01(double value) {
    const double wrapped = value - std::floor(value);
    return wrapped < 1.0 ? static_cast<float>(wrapped) : 0.0f;
}
}  // namespace

void Background::Awake() {
    VantorBehaviour2D::Awake();
    _textureOffsetPropertyId = engine::Material::PropertyToID("_MainTex");
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::Warning("Background on " + gameObject()->name() + " has no renderer to scroll");
        return;
    }
    _material = renderer->sharedMaterialHandle();
    // The engine's default materials are shared by every plain renderer:
    // scrolling one of those would scroll them all, so this renderer gets a
    // material of its own instead.
    if (!_material || _material == engine::Material::DefaultAlpha() ||
        _material == engine::Material::DefaultAdditive()) {
        engine::Log::Warning("Background on " + gameObject()->name() +
                             " uses the default material; scrolling its own copy");
        renderer->material();
        _material = renderer->sharedMaterialHandle();
    }
    _currOffset = engine::Vector2(0.0f, 0.0f);
    if (_material) _material->SetTextureOffset(_textureOffsetPropertyId, _currOffset);
}

void Background::Update() {
    if (!_material) return;
    _currOffset = engine::Vector2(_currOffset.x, Wrap01(static_cast<double>(engine::Time::time()) * speed));
    _material->SetTextureOffset(_textureOffsetPropertyId, _currOffset);
}

}  // namespace orvane
