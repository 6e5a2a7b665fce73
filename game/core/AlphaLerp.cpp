/*
 * Start sets up a repeating call that runs DoLerp every LerpDuration seconds, and each run starts
 * one colour tween of that same length, so a fade ends about when the next begins.
 */
#include "game/core/AlphaLerp.h"

#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"

namespace orvane {

// Driven by the repeating call alone.
AlphaLerp::AlphaLerp() { callbackFlags_ = 0; }

void AlphaLerp::Start() {
    _toMin = true;
    InvokeRepeating("DoLerp", 0.0f, LerpDuration);
}

void AlphaLerp::DoLerp() {
    const engine::Color target = _toMin ? MinColor : MaxColor;
    // Flipped whether or not there is a renderer to tween.
    _toMin = !_toMin;
    if (engine::SpriteRenderer* renderer = spriteRenderer()) engine::Tweens::ColorTo(renderer, target, LerpDuration);
}

const engine::MethodTable* AlphaLerp::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<AlphaLerp>({{"DoLerp", &AlphaLerp::DoLerp}}, VantorBehaviour2D::Methods());
    return &table;
}

}  // namespace orvane
