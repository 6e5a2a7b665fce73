/*
 * Swings a cover between a lowered and a raised angle, driven by delayed calls and ball hits.
 * Awake schedules the first lowering, and a ball's collision schedules a raise. Both end in Turn,
 * which owns the single running tween. The up flag changes ahead of the movement, so it tells
 * where the cover is heading, not its present angle.
 */
#include "game/board/LaneCover.h"

#include "engine/motion/Tweens.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BoardStateManager.h"

namespace orvane {

namespace {
constexpr float kFirstLowerDelay = 5.0f;
constexpr float kRaiseDelay = 0.5f;
constexpr float kTurnDuration = 0.5f;
}  // namespace

LaneCover::LaneCover() { callbackFlags_ = 0; }

const engine::MethodTable* LaneCover::Methods() const {
    // Invoke is given these names as strings, so a renamed method needs its entry here and its
    // Invoke call changed together.
    static const engine::MethodTable table = engine::MethodTable::Of<LaneCover>({
        {"LowerCover", &LaneCover::LowerCover},
        {"RaiseCover", &LaneCover::RaiseCover},
    });
    return &table;
}

void LaneCover::Awake() {
    VantorBehaviour2D::Awake();
    Invoke("LowerCover", kFirstLowerDelay);
}

void LaneCover::Start() {
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->LaneCovers.emplace_back(this);
}

void LaneCover::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    if (_isUp) return;
    // Set at the hit, not when the turn begins: a second hit within the half second then returns
    // above instead of scheduling another raise.
    _isUp = true;
    Invoke("RaiseCover", kRaiseDelay);
}

void LaneCover::RaiseCover() {
    _isUp = true;
    Turn(true);
}

void LaneCover::LowerCover() {
    _isUp = false;
    Turn(false);
}

void LaneCover::Turn(bool raise) {
    engine::GameObject* root = CoverRoot.Get();
    if (!root) return;
    // Without this, a turn still running would go on writing the same rotation as the new one.
    _coverTween.Kill();
    // Raising turns the cover on its mount; lowering sets it back in the board's frame.
    _coverTween = raise ? engine::Tweens::LocalRotate(root->transform(), {0.0f, 0.0f, CoverUpZRotation},
                                                      kTurnDuration, engine::RotateMode::Fast)
                        : engine::Tweens::Rotate(root->transform(), {0.0f, 0.0f, CoverDownZRotation},
                                                 kTurnDuration, engine::RotateMode::Fast);
}

}  // namespace orvane
