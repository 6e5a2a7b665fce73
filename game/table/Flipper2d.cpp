/*
 * Swings one flipper between its rest and raised poses and strikes the balls lying on it. FlipUp
 * and FlipDown may be called over and over: canPlaySound and _hasPlayedDown let just the first
 * call of a press or release start a routine. The impact zone fills _collidingObjects through
 * SetCollision, and ImpactBall reads that list at the press and again for balls that arrive while
 * _goingUp is set. ColliderRoutine and ReleaseRoutine move the collider later, and each gives up
 * if _pressSerial changed while it waited. The demonstration flip and AnimateFlipDown stay outside
 * this cycle.
 */
#include "game/table/Flipper2d.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "game/core/AnimationsManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/table/Ball2d.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

// How long the demonstration flip holds the raised picture.
constexpr double kDemonstrationHold = 0.3;
// The swing lasts this much past the collider's move.
constexpr double kSwingTail = 0.02;

void ReportMissing(const engine::GameObject& object, const char* part) {
    engine::Log::Error("Flipper2d: " + object.name() + " has no " + part);
}

}  // namespace

void Flipper2d::Awake() {
    VantorBehaviour2D::Awake();
    _collidingObjects.clear();
    HitDuringUp.clear();
    ExtraForce = GD::FlipperForce;
    FlipImpulse = GD::FlipperImpulse;
    // Read before any swing can move the root. ReleaseRoutine and AnimateFlipDown return both the
    // root and the collider to this one local pose.
    if (const engine::Transform* root = FlipperTransformRoot.Get()) {
        InitRotation = root->localRotation();
        InitPosition = root->localPosition();
    }
    // With 1 a positive table angle pushes towards +x, with -1 towards -x. A right flipper gets -1
    // and ReverseDirection negates that, so a reversed right flipper is back at 1.
    _angleSign = RightFlipper ? -1 : 1;
    if (ReverseDirection) _angleSign = -_angleSign;

    // The parts every flipper needs; a missing one is a content fault.
    const engine::GameObject& self = *gameObject();
    // A missing part is reported and nothing more: the other methods test each of these references
    // before use and go on without its effect.
    if (!TopPoint) ReportMissing(self, "TopPoint");
    if (!TipPoint) ReportMissing(self, "TipPoint");
    if (!Collider) ReportMissing(self, "Collider");
    if (!ActiveCollider) ReportMissing(self, "ActiveCollider");
    if (!FlipperTransformRoot) ReportMissing(self, "FlipperTransformRoot");
}

engine::Transform* Flipper2d::ColliderTransform() const {
    const engine::Collider2D* collider = Collider.Get();
    return collider ? collider->gameObject()->transform() : nullptr;
}

// Both callers rule out a null object first; otherwise an entry whose Get() gives null would count
// as a match.
bool Flipper2d::Contains(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* object) {
    for (const engine::Ref<engine::GameObject>& entry : list)
        if (entry.Get() == object) return true;
    return false;
}

// ---- Swing up ----------------------------------------------------------------

void Flipper2d::FlipUp() {
    // With no ball near, not even the picture snaps, and canPlaySound keeps its value. If the
    // button is still held when a ball comes near, the next call can therefore start the swing.
    if (IsVicinityEnabled && !_ballsInVicinity) return;

    // The picture is up at once, on every call.
    engine::GameObject* active = ActiveCollider.Get();
    if (engine::Transform* root = FlipperTransformRoot.Get(); root && active) {
        root->SetLocalPosition(active->transform()->localPosition());
        root->SetLocalRotation(active->transform()->localRotation());
    }
    // Calls repeated during one hold end here, since the swing below clears the flag and only
    // FlipDown sets it again.
    if (!canPlaySound) return;

    // A new press: nothing struck by an earlier one counts against it.
    ++_pressSerial;
    HitDuringUp.clear();
    _goingUp = true;
    // Has to come before ColliderRoutine is started, because that routine empties the list of
    // balls that is read here.
    const float delay = ImpactBall();
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayFlipperUp();
    _hasPlayedDown = false;
    canPlaySound = false;

    // Also tested before the routine clears the list. With no ball in the zone the raised collider
    // is switched on at once; FlipDown switches it off.
    if (_collidingObjects.empty() && active) active->SetActive(true);
    StartHandledCoroutine(ColliderRoutine(delay, _pressSerial), engine::Segment::RealtimeUpdate);
    if (engine::SpriteRenderer* sprite = FlipperSprite.Get()) sprite->SetSprite(ActiveSprite);
}

// Sends the collider up once the strike delay is over. The press number is passed by value, so
// after each wait it can be compared with the current one.
engine::Routine Flipper2d::ColliderRoutine(float delay, std::uint64_t press) {
    _collidingObjects.clear();
    co_await engine::WaitForSecondsRealtime(delay);
    // Released (or pressed anew) within the strike delay: the collider stays
    // with the release.
    if (press != _pressSerial) co_return;

    engine::Transform* collider = ColliderTransform();
    engine::Transform* root = FlipperTransformRoot.Get();
    // Ends a return tween still running from the last release, which would pull against the new
    // move. The root is stopped too, as FlipUp has already put it in the raised pose.
    if (collider) engine::Tweens::KillTarget(collider);
    if (root) engine::Tweens::KillTarget(root);
    if (const engine::GameObject* active = ActiveCollider.Get(); collider && active) {
        const engine::Transform* up = active->transform();
        engine::Tweens::LocalMove(collider, up->localPosition(), GD::FlipUpDelay);
        engine::Tweens::LocalRotate(collider, up->localEulerAngles(), GD::FlipUpDelay);
    }
    // Outlasts the tween by 0.02 s, so a ball reported just as the collider arrives is still
    // struck by SetCollision. By then _goingUp may belong to a newer press, hence the check.
    co_await engine::WaitForSecondsRealtime(GD::FlipUpDelay + kSwingTail);
    if (press == _pressSerial) _goingUp = false;
}

// ---- Strike --------------------------------------------------------------------

float Flipper2d::ImpactBall() {
    if (_collidingObjects.empty() || !_collision) return 0.0f;
    const engine::GameObject* top = TopPoint.Get();
    const engine::GameObject* tip = TipPoint.Get();
    if (!top || !tip) return 0.0f;

    float result = 0.0f;
    bool shaken = false;
    // By index: the list is only ever appended to while this runs.
    for (std::size_t i = 0; i < _collidingObjects.size(); ++i) {
        engine::GameObject* ball = _collidingObjects[i].Get();
        if (!ball || Contains(HitDuringUp, ball)) continue;
        // Entered before the hit table is asked, so a ball without a setting at its position
        // counts as struck too: it is slowed once, gets no impulse and is not tried again in this
        // press.
        HitDuringUp.emplace_back(ball);

        engine::Rigidbody2D* body = ball->GetComponent<engine::Rigidbody2D>();
        Ball2d* ball2d = ball->GetComponent<Ball2d>();
        if (body) {
            // Done before the impulse is added, so it dampens the incoming speed and not the
            // strike: (4, -3) becomes (2, -3).
            const engine::Vector2 velocity = body->velocity();
            body->SetVelocity({velocity.x * 0.5f, velocity.y});
        }
        if (ball2d) ball2d->FastSwapLayers();

        const engine::Vector3 position = ball->transform()->position();
        const float percentage = HelperMethods::GetInterpolatedPercentage(top->transform()->position(),
                                                                          tip->transform()->position(), position);
        const std::optional<FlipperSetting> setting = HelperMethods::CalculateFlipperSetting(percentage);
        if (!setting) continue;
        // The angle sets the sideways share and the rest goes upwards: 0 gives (0, 1), 45 gives
        // (0.5, 0.5) and -90 gives (-1, 0). The shares add up to 1, not the vector's length, which
        // is about 0.71 at 45.
        const float turn = setting->Angle / 90.0f;
        engine::Vector2 direction(turn, 1.0f - std::fabs(turn));
        if (ball2d) ball2d->Shine();
        direction.x *= static_cast<float>(_angleSign);
        const engine::Vector2 impulse = direction * FlipImpulse * setting->Power;
        if (body) body->AddForce(impulse, engine::ForceMode2D::Impulse);

        result = GD::FlipUpActivationDelay;
        // One shake per call, placed at the first ball that has a setting, however many are
        // struck.
        if (!shaken) {
            CalculateCameraShake(position);
            shaken = true;
        }
    }
    return result;
}

void Flipper2d::SetCollision(bool state, engine::GameObject* collisionObject) {
    _collision = state;
    // The same ball may be reported again and again, so it is listed once. The delay returned by
    // the late strike below is dropped, because FlipUp has already chosen the one for this swing.
    if (engine::IsAlive(collisionObject) && !Contains(_collidingObjects, collisionObject))
        _collidingObjects.emplace_back(collisionObject);
    if (_goingUp) ImpactBall();
}

void Flipper2d::ExitCollision() {
    if (_collidingObjects.empty()) return;
    _collision = false;
    _collidingObjects.clear();
}

// ---- Swing down ----------------------------------------------------------------

void Flipper2d::FlipDown() {
    // The flag is false at creation, so the very first call passes and makes the flipper ready.
    // After that one call passes per swing.
    if (_hasPlayedDown) return;

    ++_pressSerial;
    _goingUp = false;
    canPlaySound = true;
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayFlipperDown();
    if (engine::SpriteRenderer* sprite = FlipperSprite.Get()) sprite->SetSprite(InactiveSprite);
    _hasPlayedDown = true;
    if (engine::GameObject* active = ActiveCollider.Get()) active->SetActive(false);
    StartHandledCoroutine(ReleaseRoutine(_pressSerial), engine::Segment::RealtimeUpdate);
}

engine::Routine Flipper2d::ReleaseRoutine(std::uint64_t press) {
    co_await engine::WaitForSecondsRealtime(GD::FlipDownActivationDelay);
    // Pressed again before this step: the new press owns the flipper.
    if (press != _pressSerial) co_return;

    const engine::Vector3 restAngles = engine::EulerAngles(InitRotation);
    for (engine::Transform* part : {ColliderTransform(), FlipperTransformRoot.Get()}) {
        if (!part) continue;
        engine::Tweens::KillTarget(part);
        engine::Tweens::LocalMove(part, InitPosition, GD::FlipDownDelay);
        engine::Tweens::LocalRotate(part, restAngles, GD::FlipDownDelay);
    }
    // Emptied only after the delay, so the struck balls can still be read for that long after a
    // release. If this step is given up, the new press has already emptied the list itself.
    HitDuringUp.clear();
}

// ---- Looks and demonstrations --------------------------------------------------

void Flipper2d::SwapSprites(engine::Sprite* active, engine::Sprite* inactive) {
    ActiveSprite = active;
    InactiveSprite = inactive;
    // Applied at once to match the current pose; otherwise the old picture would stay until the
    // next press or release.
    if (engine::SpriteRenderer* sprite = FlipperSprite.Get()) sprite->SetSprite(IsUp() ? ActiveSprite : InactiveSprite);
}

// Shows the placeholder in place of the root until DemonstrationRoutine swaps them back. The press
// number and canPlaySound are not touched, so this does not count as a press.
void Flipper2d::FlipUpAnimation() {
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayFlipperUp();
    if (engine::SpriteRenderer* placeholder = PlaceholderActiveSprite.Get()) placeholder->gameObject()->SetActive(true);
    if (engine::Transform* root = FlipperTransformRoot.Get()) root->gameObject()->SetActive(false);
    StartHandledCoroutine(DemonstrationRoutine(), engine::Segment::RealtimeUpdate);
}

engine::Routine Flipper2d::DemonstrationRoutine() {
    co_await engine::WaitForSecondsRealtime(kDemonstrationHold);
    FlipDownAnimation();
}

void Flipper2d::FlipDownAnimation() {
    if (engine::SpriteRenderer* placeholder = PlaceholderActiveSprite.Get()) placeholder->gameObject()->SetActive(false);
    if (engine::Transform* root = FlipperTransformRoot.Get()) root->gameObject()->SetActive(true);
}

// Sets the pose directly, without a tween or a wait, and leaves canPlaySound and _pressSerial as
// they are. Without an InactiveSprite the current picture is kept.
void Flipper2d::AnimateFlipDown() {
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayFlipperDown();
    if (engine::SpriteRenderer* sprite = FlipperSprite.Get(); sprite && InactiveSprite) sprite->SetSprite(InactiveSprite);
    for (engine::Transform* part : {ColliderTransform(), FlipperTransformRoot.Get()}) {
        if (!part) continue;
        part->SetLocalPosition(InitPosition);
        part->SetLocalRotation(InitRotation);
    }
}

void Flipper2d::CalculateCameraShake(engine::Vector3) {
    AnimationsManager::CameraShake(RightFlipper ? GD::FlipperRightShake : GD::FlipperLeftShake);
}

}  // namespace orvane
