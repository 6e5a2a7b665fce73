/*
 * Each ColorStep tweens from one list colour to the next, and the tween's completion calls
 * ColorStep again, so the cycle keeps itself going after Start's first call. Every tweened value
 * is stored in _tweenColor and passed to ApplyColor.
 */
#include "game/core/BackgroundGradient.h"

#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace orvane {

namespace {
// How dark the bottom of the gradient is against its top.
constexpr float kShade = 0.3f;
}  // namespace

// The colour tween drives everything after Start.
BackgroundGradient::BackgroundGradient() { callbackFlags_ = 0; }

void BackgroundGradient::Start() {
    _currentColor = 0;
    _material = material();
    if (GradientColors.empty()) {
        engine::Log::Warning("BackgroundGradient on " + gameObject()->name() + " has no colours to cycle");
        return;
    }
    ColorStep();
}

void BackgroundGradient::ColorStep() {
    const int count = static_cast<int>(GradientColors.size());
    if (count == 0) return;
    // Keeps the index in range should the list have become shorter since the last step.
    _currentColor %= count;
    const engine::Color from = GradientColors[static_cast<std::size_t>(_currentColor)];
    _currentColor = (_currentColor + 1) % count;
    // Three colours give the steps 0 to 1, 1 to 2 and 2 to 0; a single colour tweens to itself.
    const engine::Color to = GradientColors[static_cast<std::size_t>(_currentColor)];

    // Set before the tween is made, because the tween reads its current value from this field.
    _tweenColor = from;
    engine::Tweens::To(
        this, [this] { return _tweenColor; },
        [this](engine::Color c) {
            _tweenColor = c;
            ApplyColor(c);
        },
        to, ColorDuration)
        .OnComplete([this] { ColorStep(); });
}

void BackgroundGradient::ApplyColor(const engine::Color& c) {
    engine::Material* material = _material.Get();
    if (!material) return;
    const engine::Color shade = c * kShade;
    // Alpha is set to 1 whatever c holds; a colour channel of 0.5 becomes 0.15.
    const engine::Color bottom(shade.r, shade.g, shade.b, 1.0f);
    material->SetColor("_Color1", c);
    material->SetColor("_Color2", c);
    material->SetColor("_Color3", bottom);
    material->SetColor("_Color4", bottom);
}

}  // namespace orvane
