#include "game/core/LerpUIImageAlpha.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace orvane {

namespace {
constexpr float kFadeSeconds = 1.0f;
}  // namespace

// Driven by the fade tween alone.
LerpUIImageAlpha::LerpUIImageAlpha() { callbackFlags_ = 0; }

void LerpUIImageAlpha::OnEnable() {
    if (!_UIImage) _UIImage = GetComponent<engine::Image>();
    if (!_alphaDoubled) {
        FromColor.a *= 2.0f;
        _alphaDoubled = true;
    }
    engine::Image* image = _UIImage.Get();
    if (!image) return;
    image->SetColor(FromColor);
    _fade = engine::UiTweens::ColorTo(image, ToColor, kFadeSeconds).OnComplete([this] {
        if (engine::GameObject* object = gameObject()) object->SetActive(!DisableAtEnd);
    });
}

void LerpUIImageAlpha::OnDisable() {
    // Left running, a fade cut short by a hide would show the object again
    // when it ends (or hide it a moment into its next enabling); it starts
    // over on the next enabling anyway.
    _fade.Kill();
}

}  // namespace orvane
