#include "game/core/BlinkAndGoAway.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/table/GameLogic2d.h"

namespace orvane {

namespace {
constexpr float kBlinkHalfPeriod = 0.3f;
constexpr float kDimAlpha = 0.6f;
}  // namespace

// The blinking routine does all the work.
BlinkAndGoAway::BlinkAndGoAway() { callbackFlags_ = 0; }

void BlinkAndGoAway::Awake() {
    VantorBehaviour2D::Awake();
    _spriteRenderer = spriteRenderer();
    if (engine::SpriteRenderer* renderer = _spriteRenderer.Get()) _originalColor = renderer->color();
}

void BlinkAndGoAway::OnEnable() { StartCoroutine(DoBlink()); }

engine::Routine BlinkAndGoAway::DoBlink() {
    if (_spriteRenderer) {
        const engine::Color dim = _spriteRenderer->color().WithAlpha(_originalColor.a * kDimAlpha);
        // Each wait runs to a point of one schedule, so the frames that every
        // wait overshoots by do not add up: ten blinks take 6 s, not 6 s and
        // a frame per wait.
        double next = engine::Time::time();
        for (int i = 0; i < TimesToBlink; ++i) {
            if (engine::SpriteRenderer* r = _spriteRenderer.Get()) r->SetColor(dim);
            next += kBlinkHalfPeriod;
            co_await engine::WaitForSeconds(next - engine::Time::time());
            if (engine::SpriteRenderer* r = _spriteRenderer.Get()) r->SetColor(_originalColor);
            next += kBlinkHalfPeriod;
            co_await engine::WaitForSeconds(next - engine::Time::time());
        }
    }
    GameLogic2d::InvincibilityActivated = false;
    gameObject()->SetActive(false);
}

}  // namespace orvane
