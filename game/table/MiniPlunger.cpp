/*
 * Balls entering the trigger are collected in a target list, and a press kicks the whole list and
 * empties it. The press also opens a short window, closed by a routine on the next frame, in which
 * a newly entering ball is kicked at once. Two flags carry the state: one lasts until release and
 * blocks repeated presses, the other marks the open window.
 */
#include "game/table/MiniPlunger.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MusicManager.h"
#include "game/core/VantorPoolManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BoardStateManager.h"

namespace orvane {

namespace {
using GD = GlobalDeclarations;
}

void MiniPlunger::Awake() {
    VantorBehaviour2D::Awake();
    _targets.clear();
    _isUp = false;
    _isHitting = false;
}

void MiniPlunger::Start() {
    BoardStateManager* board = BoardStateManager::Instance.Get();
    if (!board) return;
    board->AddMiniPlunger(this);
    ShowSprite(false);
}

void MiniPlunger::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* ball = other.gameObject();
    if (!ball->CompareTag(GD::Tags::Ball)) return;
    // Listing a ball once keeps a single pass over the list from kicking it twice.
    const bool known = std::any_of(_targets.begin(), _targets.end(),
                                   [ball](const engine::Ref<engine::GameObject>& t) { return t.Get() == ball; });
    if (!known) _targets.emplace_back(ball);
    // The press has already emptied the list, so this kicks just the ball that entered now.
    if (_isHitting) ImpactBalls();
}

void MiniPlunger::OnTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject* ball = other.gameObject();
    std::erase_if(_targets, [ball](const engine::Ref<engine::GameObject>& t) { return t.Get() == ball; });
}

void MiniPlunger::Activate() {
    // Activate comes again on every step of a held button; only the first call after a release
    // gets past this.
    if (_isUp || _isHitting) return;
    _isUp = true;
    _isHitting = true;
    ShowSprite(true);
    ImpactBalls();
    engine::Scheduler::Kill(_stopCoroutine);
    _stopCoroutine = StartHandledCoroutine(CloseWindow(), engine::Segment::Update);
}

void MiniPlunger::Deactivate() {
    // A routine left running would close the window of the next press too early.
    engine::Scheduler::Kill(_stopCoroutine);
    _isUp = false;
    _isHitting = false;
    ShowSprite(false);
}

engine::Routine MiniPlunger::CloseWindow() {
    co_await engine::NextFrame();
    // _isUp stays set, so a held button cannot open a second window.
    _isHitting = false;
}

void MiniPlunger::ImpactBalls() {
    const float scale = GD::MiniPlungerForce;
    for (const engine::Ref<engine::GameObject>& entry : _targets) {
        engine::GameObject* ball = entry.Get();
        if (!ball) continue;
        if (engine::Rigidbody2D* body = ball->GetComponent<engine::Rigidbody2D>()) {
            // Halving first weakens the incoming motion against the kick: a fall of 10 becomes 5
            // before the impulse is added.
            body->SetVelocity(body->velocity() * 0.5f);
            body->AddForce(PlungerForceVector * scale, engine::ForceMode2D::Impulse);
        }
        PlayHitEffect(ball->transform()->position());
        if (!ChangeLayer) continue;
        ball->SetLayer(GD::Layers::HigherFloor);
        if (Ball2d* looks = ball->GetComponent<Ball2d>()) {
            looks->AdjustSpriteRenderersSortOrder(SortOrderVariation, SortingLayerOnRamp, 150);
            // Capping before adding prevents overflow for a variation of zero or more: 200 plus
            // 200 gives 400, while a sum beyond the int range stops at its maximum.
            looks->AccumulatedSortOrder = std::min(looks->AccumulatedSortOrder, std::numeric_limits<int>::max() - SortOrderVariation) +
                                          SortOrderVariation;
        }
    }
    // A kicked ball has to enter the trigger again before it can be kicked again.
    _targets = {};
}

void MiniPlunger::PlayHitEffect(engine::Vector3 position) {
    if (engine::GameObject* effect = VantorPoolManager::GetImpactParticleByMagnitude(15.0f)) {
        const float length = std::sqrt(position.x * position.x + position.y * position.y);
        // At the origin there is no direction, so the effect keeps the rotation it has.
        if (length > 0.0f) {
            // The effect's left (-x) points along the ball's direction from the origin.
            const float degrees = std::atan2(-position.y, -position.x) * 57.29578f;
            effect->transform()->SetRotation(engine::QuaternionEuler(0.0f, 0.0f, degrees));
        }
        effect->transform()->SetPosition(position);
    }
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayMiniPlungerHitsBall();
}

void MiniPlunger::ShowSprite(bool active) {
    BoardStateManager* board = BoardStateManager::Instance.Get();
    engine::SpriteRenderer* renderer = spriteRenderer();
    if (!board || !renderer) return;
    if (IsCircular)
        renderer->SetSprite(active ? board->CircularMiniPlungerActive : board->CircularMiniPlungerInactive);
    else
        renderer->SetSprite(active ? board->MiniPlungerActive : board->MiniPlungerInactive);
}

}  // namespace orvane
