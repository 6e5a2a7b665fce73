/*
 * Answers a ball's hit with a rope animation, a push, a sound and points. OnCollisionEnter2D
 * filters by tag and runs these in turn; PushBall leaves the push to NormalPush, which works out
 * an impulse from the first contact and reports whether it was applied. The sound depends on that
 * result, while the animation and the points do not.
 */
#include "game/board/RingRope.h"

#include "engine/motion/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "game/board/Bumper2d.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MusicManager.h"
#include "game/table/ScoreManager.h"

namespace orvane {

namespace {
using GD = GlobalDeclarations;
constexpr float kScoreDelay = 0.2f;
constexpr float kVelocityKept = 0.2f;
}  // namespace

RingRope::RingRope() { callbackFlags_ = 0; }

void RingRope::Awake() {
    VantorBehaviour2D::Awake();
    _skeletonAnimator = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
}

// Without a contact, a part, a body or a ball transform it changes nothing and returns false, so
// callers can tie their effects to a real push.
bool RingRope::NormalPush(engine::Collision2D& collision, engine::Transform* part, float keep) {
    if (collision.contactCount() == 0 || !part) return false;
    const engine::ContactPoint2D contact = collision.GetContact(0);
    engine::Rigidbody2D* body = contact.rigidbody;
    engine::Transform* ball = collision.transform();
    if (!body || !ball) return false;

    const float range = GD::BumperForceRandomRange;
    // The lean sends the ball away from the part's side of it.
    const float rx = part->position().x > ball->position().x ? engine::Random::Range(-range, 0.0f)
                                                              : engine::Random::Range(0.0f, range);
    const float ry = engine::Random::Range(-range, range);
    const engine::Vector3 normal(contact.normal.x, contact.normal.y, 0.0f);
    const engine::Vector3 push = normal * GD::BumperForceVector + engine::Vector3(rx, ry, 0.0f);

    // The old velocity is cut before the impulse is added, so the push itself is not weakened:
    // with keep at 0.2 a speed of 10 first drops to 2.
    body->SetVelocity(body->velocity() * keep);
    body->AddForce({-push.x, -push.y}, engine::ForceMode2D::Impulse);
    return true;
}

void RingRope::PushBall(engine::Collision2D& collision) {
    if (!NormalPush(collision, transform(), kVelocityKept)) return;
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayBumperBalloon();
}

void RingRope::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(GD::Tags::Ball)) return;
    if (engine::SkeletonAnimation* rope = _skeletonAnimator.Get()) rope->SetAnimation(0, "hit", false);
    PushBall(collision);
    const int points = ScoreManager::ApplyMultipliers(GD::BumperScore, GD::BadgeType::ActivateLetters);
    if (ScoreManager* score = ScoreManager::Instance.Get())
        score->SaveAndShowScore(points, transform()->position(), kScoreDelay, transform());
}

}  // namespace orvane
