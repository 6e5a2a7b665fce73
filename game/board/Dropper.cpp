/*
 * Carries a letter balloon from inflation to pop and back to whole. Start registers the balloon
 * with the mission manager and schedules the inflation, whose end handler goes on to the looping
 * idle animation. A ball contact reaches Activate, where _isHit lets the first one through to the
 * explosion, the push, the plate, the score and the mission calls. Deactivate clears that flag and
 * schedules the inflation again. Delayed calls are resolved by name through the Methods table, so
 * Invoke strings and table entries have to agree.
 */
#include "game/board/Dropper.h"

#include <exception>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/TrackEntry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "game/board/RingRope.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/core/VantorPoolManager.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/BoardStateManager.h"
#include "game/table/ScoreManager.h"

namespace orvane {

namespace {
using GD = GlobalDeclarations;

// Each balloon draws its own delay between 0 and this value, so balloons started together do not
// inflate in step.
constexpr float kMaxInflateDelay = 0.2f;
constexpr float kPopSoundDelay = 0.1f;
constexpr float kScoreDelay = 0.2f;
constexpr float kVelocityKept = 0.2f;
// A fixed value picks the pop effect, so the effect does not depend on how hard the ball hit.
constexpr float kPopMagnitude = 10.0f;
constexpr int kEffectOrderOffset = 10;

// A null root or a missing child gives null; the caller then keeps an empty reference and the
// later steps skip that part.
template <class T>
T* ChildComponent(engine::Transform* root, std::string_view name) {
    engine::Transform* child = root ? root->Find(name) : nullptr;
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

Dropper::Dropper() { callbackFlags_ = 0; }

// One table serves every balloon, built on the first call. InflateBalloon and PlayBalloonSound are
// reached by name through Invoke, so renaming either means changing its string in both places.
const engine::MethodTable* Dropper::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Dropper>({
        {"InflateBalloon", &Dropper::InflateBalloon},
        {"PlayBalloonSound", &Dropper::PlayBalloonSound},
        {"RestoreIdleAnimation", &Dropper::RestoreIdleAnimation},
        {"DisableAnimator", &Dropper::DisableAnimator},
    });
    return &table;
}

void Dropper::Awake() {
    VantorBehaviour2D::Awake();
    _isHit = false;
    engine::Transform* root = transform();
    _activatedCharacter = ChildComponent<engine::TextMesh>(root, "ActivatedCharacter");
    engine::Transform* graphics = root->Find("DropperGraphics");
    _dropperGraphics = graphics ? graphics->gameObject() : nullptr;
    _background = ChildComponent<engine::SpriteRenderer>(root, "Background");
    // The true argument includes inactive objects, so a balloon whose body starts switched off is
    // still found.
    _skeletonAnimation = graphics ? graphics->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true)
                                  : nullptr;
    if (engine::TextMesh* label = _activatedCharacter.Get()) {
        label->SetText(Text);
        label->SetEnabled(true);
    }
    if (engine::SpriteRenderer* plate = _background.Get()) plate->gameObject()->SetActive(false);
}

void Dropper::OnEnable() {
    // A popped balloon stays popped when its part of the board shows again.
    if (!_isHit) return;
    if (engine::SkeletonAnimation* balloon = _skeletonAnimation.Get()) balloon->gameObject()->SetActive(false);
}

// Without a board manager the balloon is neither registered, inflated nor counted for the theater.
void Dropper::Start() {
    if (!BoardStateManager::Instance) return;
    if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get()) missions->AddDropper(this);
    InvokeInflate();
    if (IsTheaterRelated) ++OrvaneMissionManager::TheaterRelatedDroppers;
}

void Dropper::InvokeInflate() { Invoke("InflateBalloon", engine::Random::Range(0.0f, kMaxInflateDelay)); }

void Dropper::InflateBalloon() {
    engine::SkeletonAnimation* balloon = _skeletonAnimation.Get();
    if (!balloon) return;
    balloon->gameObject()->SetActive(true);
    // Track 0 is emptied with no mix time first, so "inflating" does not blend out of an idle or
    // explosion left from the last round.
    balloon->SetEmptyAnimation(0, 0.0f);
    if (auto entry = balloon->SetAnimation(0, "inflating", false)) {
        const engine::Ref<Dropper> self(this);
        // The handler keeps a reference and looks the balloon up when the animation ends, because
        // a raw pointer could outlive the object.
        entry->onComplete = [self](engine::TrackEntry&) {
            if (Dropper* dropper = self.Get()) dropper->RestoreIdleAnimation();
        };
    }
}

void Dropper::RestoreIdleAnimation() {
    if (engine::SkeletonAnimation* balloon = _skeletonAnimation.Get()) balloon->SetAnimation(0, "idle", true);
}

void Dropper::DisableAnimator() {
    if (engine::SkeletonAnimation* balloon = _skeletonAnimation.Get()) balloon->gameObject()->SetActive(false);
}

void Dropper::PlayBalloonSound() {
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayBalloonPop();
}

void Dropper::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(GD::Tags::Ball)) return;
    Activate(collision);
}

// The flag is set before anything else, so a further contact returns at once even while the steps
// below are still running. The push comes before TurnOnCharacter, which switches the collider off.
void Dropper::Activate(engine::Collision2D& collision) {
    if (_isHit) return;
    _isHit = true;
    ExplodeBalloon();
    PushBall(collision);
    const engine::Transform* ball = collision.transform();
    // The effect appears where the ball is; a collision without a transform falls back to the
    // balloon's own position.
    TurnOnCharacter(ball ? ball->position() : transform()->position());

    const int points = ScoreManager::ApplyMultipliers(GD::BumperScore, GD::BadgeType::ActivateLetters);
    if (ScoreManager* score = ScoreManager::Instance.Get())
        score->SaveAndShowScore(points, transform()->position(), kScoreDelay, transform());

    OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get();
    if (missions) missions->DropLetter();
    if (engine::GameObject* indicator = AssociatedIndicator.Get()) indicator->SetActive(false);

    if (IsTheaterRelated) {
        --OrvaneMissionManager::TheaterRelatedDroppers;
        // Only the pop that brings the count to 0 decides the reset. With two whole theater
        // balloons the first pop gives 1 and leaves the flag alone; the second gives 0 and sets it
        // to true if TheaterSeats is 0, otherwise to false.
        if (OrvaneMissionManager::TheaterRelatedDroppers == 0)
            OrvaneMissionManager::IsTheaterPendingReset = OrvaneMissionManager::TheaterSeats == 0;
    }
    // Only the first objective id is reported; a balloon without ids reports nothing here.
    if (missions && !MatchingObjectiveIds.empty())
        missions->NotifyMissionTargetDown(GD::BadgeType::ActivateLetters, MatchingObjectiveIds.front());
}

void Dropper::ExplodeBalloon() {
    engine::SkeletonAnimation* balloon = _skeletonAnimation.Get();
    if (balloon) {
        if (auto entry = balloon->SetAnimation(0, "explosion", false)) {
            const engine::Ref<Dropper> self(this);
            entry->onComplete = [self](engine::TrackEntry&) {
                if (Dropper* dropper = self.Get()) dropper->DisableAnimator();
            };
        }
    }
    // Scheduled outside the check above, so a balloon without a skeleton still makes its pop
    // sound.
    Invoke("PlayBalloonSound", kPopSoundDelay);
}

void Dropper::PushBall(engine::Collision2D& collision) {
    // A push that fails must not keep the balloon from popping.
    try {
        // A push that reports false ends here without the bumper sound; the pop sound is scheduled
        // separately and still plays.
        if (!RingRope::NormalPush(collision, transform(), kVelocityKept)) return;
        if (MusicManager* music = MusicManager::Instance.Get()) music->PlayBumperBalloon();
    } catch (const std::exception&) {
    }
}

void Dropper::TurnOnCharacter(engine::Vector3 ballPosition) {
    if (engine::TextMesh* label = _activatedCharacter.Get()) label->SetEnabled(true);
    if (engine::SpriteRenderer* plate = _background.Get()) plate->gameObject()->SetActive(true);
    SetColliderEnabled(false);
    DoEffects(ballPosition);
}

// The label stays enabled in both states, so it is the plate that tells a popped letter from a
// whole one.
void Dropper::TurnOffCharacter() {
    if (engine::TextMesh* label = _activatedCharacter.Get()) label->SetEnabled(true);
    if (engine::SpriteRenderer* plate = _background.Get()) plate->gameObject()->SetActive(false);
    SetColliderEnabled(true);
}

void Dropper::SetColliderEnabled(bool value) {
    if (engine::Collider2D* own = collider2D()) own->SetEnabled(value);
}

void Dropper::DoEffects(engine::Vector3 ballPosition) {
    engine::GameObject* effect = VantorPoolManager::GetImpactParticleByMagnitude(kPopMagnitude);
    if (!effect) return;
    engine::Transform* placed = effect->transform();
    placed->SetRotation(
        HelperMethods::ZRotationFromTo({GD::VECTOR_LEFT.x, GD::VECTOR_LEFT.y}, {ballPosition.x, ballPosition.y}));
    placed->SetPosition(ballPosition);
    // Draws the effect in the plate's layer and above it: a plate at order 5 gives an effect at
    // 15. Without a plate the effect keeps the sorting it came with.
    if (const engine::SpriteRenderer* plate = _background.Get())
        HelperMethods::ChangeParticleRendererSortingLayerAndOrder(effect, plate->sortingLayerID(),
                                                                  plate->sortingOrder() + kEffectOrderOffset);
}

void Dropper::MissionChanged(GlobalDeclarations::BadgeType currMission) {
    if (currMission != GD::BadgeType::ActivateLetters || !_isHit) return;
    if (engine::GameObject* indicator = AssociatedIndicator.Get()) indicator->SetActive(false);
}

// The collider is on again at once, while the body follows when the delayed inflation runs. The
// theater count gets back the one that the pop took off.
void Dropper::Deactivate() {
    _isHit = false;
    InvokeInflate();
    TurnOffCharacter();
    if (IsTheaterRelated) ++OrvaneMissionManager::TheaterRelatedDroppers;
}

}  // namespace orvane
