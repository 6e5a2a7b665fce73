/*
 * Each frame switches the sprite on while the chosen screen side is pressed, and off when there is
 * no TapInput instance.
 */
#include "game/table/SaverBallLight.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/TapInput.h"

namespace orvane {

void SaverBallLight::Update() {
    engine::SpriteRenderer* renderer = spriteRenderer();
    if (!renderer) return;
    const TapInput* input = TapInput::Instance.Get();
    const bool pressed = input && (IsRightFlipper ? input->IsRightScreenPressed : input->IsLeftScreenPressed);
    renderer->SetEnabled(pressed);
}

}  // namespace orvane
