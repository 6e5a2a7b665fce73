/*
 * Takes a ball from the raised floor to the lower one in two stages. The collision handler moves
 * the ball to the lower layer, stops it and freezes its body; the coroutine it starts then
 * unfreezes the ball, restores its look, updates the upstairs bookkeeping and pays the score.
 */
#include "game/board/ExitHole.h"

#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/Ramp.h"
#include "game/board/SecondFloorExit.h"
#include "game/core/AnimationsManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MusicManager.h"
#include "game/table/Ball2d.h"
#include "game/table/ScoreManager.h"

namespace orvane {

using GD = GlobalDeclarations;

namespace {
constexpr float kHoldTime = 0.1f;
}  // namespace

ExitHole::ExitHole() { callbackFlags_ = 0; }

void ExitHole::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    Ball2d* ball = Ramp::BallOf(other);
    // The layer also guards against a second entry: the ball is put on the Ball layer before the
    // hold starts, so another contact during the 0.1 s returns here and does not pay again.
    if (!ball || other->layer() == GD::Layers::Ball) return;

    Ramp::PutOnLayer(*ball, GD::Layers::Ball);
    engine::Rigidbody2D* body = ball->rigidbody2D();
    if (body) body->SetVelocity({0.0f, 0.0f});
    ball->SetTrailRenderersEnabled(true);

    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayHitMetalSound(1);
    AnimationsManager::CameraShake(GD::SmallImpactShake);

    if (body) body->SetIsKinematic(true);
    StartHandledCoroutine(DisableKinematic(engine::Ref<Ball2d>(ball)));
}

engine::Routine ExitHole::DisableKinematic(engine::Ref<Ball2d> ball) {
    co_await engine::WaitForSeconds(kHoldTime);
    // The ball may be destroyed during the wait; the weak reference then reads null, and neither
    // the floor bookkeeping nor the score is touched.
    Ball2d* held = ball.Get();
    if (!held) co_return;
    if (engine::Rigidbody2D* body = held->rigidbody2D()) body->SetIsKinematic(false);
    Ramp::UndoSortOrder(*held, SortOrderLayerAfterRamp);
    Ramp::ScaleBall(*held, 1.0f, 0.2f);

    // A ball that drops through the floor has left it as surely as one that
    // rolled off its edge.
    if (SecondFloorExit::RemoveBall(held->gameObject()) && SecondFloorExit::NoBallUpstairs())
        SecondFloorExit::FadeOutSecondFloor();

    if (ScoreManager* score = ScoreManager::Instance.Get()) {
        const int points = ScoreManager::ApplyMultipliers(GD::RampScore, GD::BadgeType::None);
        score->AddScore(points);
        score->ShowScore(points, held->transform()->position());
    }
}

}  // namespace orvane
