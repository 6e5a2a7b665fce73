/*
 * Awake shows the first colour, then Update counts frame time and moves the index on.
 */
#include "game/board/BlinkingHalo.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace orvane {

void BlinkingHalo::Awake() {
    VantorBehaviour2D::Awake();
    _currentColor = 0;
    engine::SpriteRenderer* sprite = spriteRenderer();
    if (sprite && !ColorsInTransition.empty()) sprite->SetColor(ColorsInTransition[0]);
}

void BlinkingHalo::Update() {
    _cooldownElapsed += engine::Time::deltaTime();
    // Time past the cool-down is discarded: with a cool-down of 1 and frames of 0.4, steps come
    // every 1.2.
    if (_cooldownElapsed <= BlinkingCooldown) return;
    _cooldownElapsed = 0.0f;
    if (ColorsInTransition.empty()) return;
    // With three colours, index 2 wraps to 0.
    _currentColor = (_currentColor + 1) % static_cast<int>(ColorsInTransition.size());
    if (engine::SpriteRenderer* sprite = spriteRenderer())
        sprite->SetColor(ColorsInTransition[static_cast<std::size_t>(_currentColor)]);
}

}  // namespace orvane
