/*
 * Handles a target that rises, is struck by the ball and drops. Start links it to its group and
 * leaves it down; ResetTarget raises it, and its collider is switched on as it rises and off as it
 * drops. A ball contact that passes the checks in OnCollisionEnter2D goes to Hit, which scores,
 * kicks the ball, tells the group and drops the target. The animation colour is static, so all
 * targets share it.
 */
#include "game/enemies/ShootingTarget.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/core/VantorPoolManager.h"
#include "game/enemies/ShootingTargetGroup.h"
#include "game/table/BoardStateManager.h"
#include "game/table/ScoreManager.h"

namespace orvane {

namespace {
using GD = GlobalDeclarations;
}  // namespace

int ShootingTarget::_animationState = 0;
std::string ShootingTarget::_animationColorName;

ShootingTarget::ShootingTarget() {
    // Everything happens on contacts and on the group's calls.
    callbackFlags_ = 0;
}

// Targets read the colour name when they next play an animation, so one already showing keeps its
// look until then. Any value other than 0, 1 or 2 gives blue, negatives included.
void ShootingTarget::SetAnimationState(int value) {
    _animationState = value;
    switch (value) {
    case 0: _animationColorName = "green"; break;
    case 1: _animationColorName = "yellow"; break;
    case 2: _animationColorName = "pink"; break;
    default: _animationColorName = "blue"; break;
    }
}

// Both limits are exclusive: 15 gives 0, 15.1 gives 1, 30 still gives 1 and 30.1 gives 2.
int ShootingTarget::GetIndexByMagnitude(float magnitude) {
    if (magnitude > 30.0f) return 2;
    if (magnitude > 15.0f) return 1;
    return 0;
}

// Turns the contact normal round and tilts it sideways, away from the target's position. For
// normal (0, -1) with the contact at x 3 and the target at x 2, v becomes (0.2, 1) before scaling;
// a contact exactly at the target's x tilts to the positive side. Only y is clamped, after
// scaling.
engine::Vector2 ShootingTarget::KickImpulse(engine::Vector2 normal, float contactX, float targetX) {
    engine::Vector2 v = -normal;
    v.x += contactX >= targetX ? 0.2f : -0.2f;
    const engine::Vector3& scale = GD::InteractiveBlockForceDirectionVector;
    const float y = std::clamp(scale.y * v.y, GD::InteractiveBlockMaxDownwardsForce, GD::InteractiveBlockMaxUpwardsForce);
    return {scale.x * v.x, y};
}

ShootingTargetGroup* ShootingTarget::Group() const { return _groupController.Get(); }

void ShootingTarget::Start() {
    // The template stands as a child of the group object; the target sits
    // one level below the template's root.
    engine::Transform* root = transform()->parent();
    // A missing level leaves the group null, and the later code then skips the group steps.
    engine::Transform* groupObject = root ? root->parent() : nullptr;
    _groupController = groupObject ? groupObject->gameObject()->GetComponent<ShootingTargetGroup>() : nullptr;
    if (ShootingTargetGroup* group = _groupController.Get()) group->RegisterNewTarget(this);
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->ColorChangingTargets.emplace_back(this);
    _skeletonAnimator = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    PlayAnimationDown();
}

void ShootingTarget::PlayAnimationUp() {
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimator.Get())
        skeleton->SetAnimation(0, _animationColorName + "_up", false);
    if (engine::Collider2D* collider = collider2D()) collider->SetEnabled(true);
}

void ShootingTarget::PlayAnimationDown() {
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimator.Get())
        skeleton->SetAnimation(0, _animationColorName, false);
    if (engine::Collider2D* collider = collider2D()) collider->SetEnabled(false);
}

void ShootingTarget::ResetTarget() {
    PlayAnimationUp();
    _isHit = false;
}

void ShootingTarget::OnCollisionEnter2D(engine::Collision2D& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(GD::Tags::Ball)) return;
    // Keeps a second contact from scoring again before ResetTarget clears the flag.
    if (_isHit) return;
    ShootingTargetGroup* group = _groupController.Get();
    if (group && group->ActivatingNextGroup) return;
    // Hit reads contact 0, so there must be one.
    if (collision.contactCount() == 0) return;
    Hit(collision);
}

void ShootingTarget::Hit(engine::Collision2D& collision) {
    const engine::ContactPoint2D contact = collision.GetContact(0);
    const engine::Vector3 position = transform()->position();

    if (engine::GameObject* sparkles = VantorPoolManager::GetLaserImpactSparkles()) {
        sparkles->transform()->SetPosition({contact.point.x, contact.point.y, position.z});
        sparkles->transform()->SetRotation(
            HelperMethods::ZRotationFromTo({GD::VECTOR_LEFT.x, GD::VECTOR_LEFT.y}, contact.normal));
    }
    // A relative speed of 0 passes 0.5, 20 passes 0.75 and 40 passes 1; faster hits go above 1.
    if (MusicManager* music = MusicManager::Instance.Get())
        music->PlayBorderLaserHit(glm::length(collision.relativeVelocity()) / 40.0f * 0.5f + 0.5f);

    const int points = ScoreManager::ApplyMultipliers(GD::BaseEnemyScore, GD::BadgeType::HitTargets);
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->SaveAndShowScore(points, position, 0.2f, transform());

    if (engine::Rigidbody2D* ball = collision.rigidbody()) {
        // Clearing the velocity first makes the ball leave by the impulse alone, however fast it
        // came in.
        ball->SetVelocity({0.0f, 0.0f});
        ball->AddForce(KickImpulse(contact.normal, contact.point.x, position.x), engine::ForceMode2D::Impulse);
    }

    if (ShootingTargetGroup* group = _groupController.Get()) group->NotifyTargetDown();
    _isHit = true;
    PlayAnimationDown();
}

void ShootingTarget::ResetStatics() {
    _animationState = 0;
    _animationColorName.clear();
}

}  // namespace orvane
