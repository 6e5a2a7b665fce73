/*
 * Runs the glow from one flag, _enabled. SetGlowEnabled changes it and applies the result at once,
 * while CR_Glow, started in OnEnable, reads it again every GlowDuration and either starts a new
 * colour tween or sets the plain look again. Both rely on Initialize, which finds the image and
 * keeps the glow material.
 */
#include "game/core/ShaderBasedGlow.h"

#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace orvane {

// Everything happens in the routine and in SetGlowEnabled.
ShaderBasedGlow::ShaderBasedGlow() { callbackFlags_ = 0; }

void ShaderBasedGlow::Awake() {
    VantorBehaviour2D::Awake();
    Initialize();
}

void ShaderBasedGlow::Initialize() {
    // SetGlowEnabled may come before Awake; this guard then keeps Awake from turning the glow back
    // on and from saving an already cleared ImageMaterial as the original.
    if (_initialized) return;
    _enabled = true;
    _image = GetComponent<engine::Image>();
    _originalMaterial = ImageMaterial;
    _initialized = true;
}

void ShaderBasedGlow::OnEnable() {
    engine::Image* image = _image.Get();
    if (!image) return;
    StartCoroutine(CR_Glow());
    if (_enabled)
        engine::Tweens::PlayTarget(image);
    else
        engine::Tweens::PauseTarget(image);
}

engine::Routine ShaderBasedGlow::CR_Glow() {
    while (true) {
        if (engine::GameObject* indicator = RelatedIndicator.Get()) indicator->SetActive(_enabled);
        engine::Image* image = _image.Get();
        if (!image) co_return;
        if (_enabled) {
            engine::UiTweens::ColorTo(image, GlowMax, GlowDuration);
        } else {
            image->SetColor(GlowMax);
            ImageMaterial.reset();
        }
        co_await engine::WaitForSeconds(GlowDuration);
    }
}

void ShaderBasedGlow::SetGlowEnabled(bool enable) {
    Initialize();
    _enabled = enable;
    if (engine::GameObject* indicator = RelatedIndicator.Get()) indicator->SetActive(enable);
    engine::Image* image = _image.Get();
    if (!image) return;
    if (enable) {
        ImageMaterial = _originalMaterial;
        engine::Tweens::PlayTarget(image);
    } else {
        image->SetColor(GlowMax);
        // Drops this reference only; _originalMaterial keeps the material for the next switch on.
        ImageMaterial.reset();
        engine::Tweens::PauseTarget(image);
    }
}

}  // namespace orvane
