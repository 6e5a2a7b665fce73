/*
 * Drives one ball from waking to loss: it looks up the child parts once, then limits the speed in
 * the physics step and handles loss, rolling and trails in the frame step. Collisions take their
 * own path, where the tag of the hit object and the name of its physics material decide glow,
 * sound and sparks. The score chain and the rolling counts are static, so all balls share them and
 * one rolling sound serves them all. Layer, collider and trail changes finish later, through named
 * timers or routines, so they must cope with what happened to the ball meanwhile.
 */
#include "game/table/Ball2d.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/motion/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AfterImageTrail.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/core/VantorPoolManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/FreezeLogic.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BallInAreaTrigger.h"
#include "game/table/BoardStateManager.h"
#include "game/table/GameLogic2d.h"
#include "game/table/GameOverZone.h"
#include "game/table/MaskedSpriteOffset.h"
#include "game/table/ParticleBasedTrail.h"
#include "game/table/ScoreManager.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

// A placement, not a motion: travel beyond this in one step is a spawn or a jump.
constexpr float kPlacementDistance = 1000.0f;

// Adds in a wider type, so the sum cannot overflow before it is checked. A counter at 2147483647
// that gets 1 more stays at 2147483647 instead of turning negative.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// The board colour level, 0 while there is no board state manager.
int BoardLevel() {
    // Level 0 stands for both the first level and no manager, so callers that need the manager's
    // lists must still test for it.
    const BoardStateManager* board = BoardStateManager::Instance.Get();
    return board ? board->GetBaseState() : 0;
}

bool IsRainbowMode() {
    const BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    return generator && generator->IsRainbowBalls();
}

// Gives a pointer into the list itself, or null for an index outside it. With three entries, index
// 2 gives the last one and 3 gives null, so callers leave the present look alone when a list has
// no entry for the level.
template <class List>
const typename List::value_type* EntryAt(const List& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// Accepts a null root and a missing child, so optional parts of the ball can be looked up without
// checks at each call. A path with a slash reaches a part further down.
template <class T>
T* ComponentAt(engine::Transform* root, std::string_view path) {
    engine::Transform* child = root ? root->Find(path) : nullptr;
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// The multiplier and the enemy chain belong to the whole game, not to the ball that made the kill.
// RollingSurfacesCount counts surfaces entered by all balls, while _rollingBalls counts balls,
// however many surfaces each one touches.
int Ball2d::GlobalScoreMultiplier = 1;
int Ball2d::GlobalNumberOfEnemiesInChain = 0;
int Ball2d::RollingSurfacesCount = 0;
int Ball2d::_rollingBalls = 0;

// Clears only the shared values. A ball that is rolling at this moment keeps its own flags and
// later gives back a count that is already 0, which is why the decrements below test for more than
// 0.
void Ball2d::ResetStatics() {
    GlobalScoreMultiplier = 1;
    GlobalNumberOfEnemiesInChain = 0;
    RollingSurfacesCount = 0;
    _rollingBalls = 0;
}

// Ties the names passed to Invoke and CancelInvoke to their methods. Renaming one of these methods
// means changing the string here and at those calls, as the compiler does not compare them.
const engine::MethodTable* Ball2d::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Ball2d>({
        {"RestoreLayer", &Ball2d::RestoreLayer},
        {"RestoreCollider", &Ball2d::RestoreCollider},
    });
    return &table;
}

// Null when the ball has no collider or one of another shape.
engine::CircleCollider2D* Ball2d::Circle() const { return dynamic_cast<engine::CircleCollider2D*>(collider2D()); }

// ---- Engine entry points -----------------------------------------------------

void Ball2d::Awake() {
    VantorBehaviour2D::Awake();
    engine::Transform* self = transform();

    // Physics of every ball, whatever the template says.
    if (engine::Rigidbody2D* body = rigidbody2D()) {
        body->SetMass(GD::BallMass);
        body->SetGravityScale(GD::BallGravity);
    }
    // The scale must be set before the distance of a full turn is worked out further down, because
    // that reads it back.
    self->SetLocalScale(GD::BallScale);

    // A missing circle is reported but does not stop the setup: the radius then counts as 0, and
    // DoRolling leaves out the turning instead of dividing by 0.
    engine::CircleCollider2D* circle = Circle();
    if (!circle) engine::Log::Error("Ball2d: " + gameObject()->name() + " has no CircleCollider2D");

    // Child parts.
    if (engine::Transform* normal = self->Find("NormalSprite")) {
        _normalBall = normal->gameObject();
        _activeSprite = normal->gameObject();
        _mainBallSprite = normal->gameObject()->GetComponent<engine::SpriteRenderer>();
        _rainbowTrail = ComponentAt<engine::AfterImageTrail>(normal, "RainbowTrail");
        _trailRenderer = ComponentAt<engine::TrailRenderer>(normal, "EmissionTrail");
        _ballGlow = ComponentAt<engine::SpriteRenderer>(normal, "NormalBallEmission");
        // The materials are kept so that a change of board level only has to swap textures and
        // colours on them.
        if (engine::TrailRenderer* trail = _trailRenderer.Get()) _emissionTrailMaterial = trail->material();
        if (auto* particles = ComponentAt<engine::Renderer>(normal, "NormalBallEmission/Particles"))
            _trailParticlesMaterial = particles->material();
        _particleBasedTrail = ComponentAt<ParticleBasedTrail>(normal, "BallTrail");
    }
    _innerGlow = ComponentAt<engine::Animator>(self, "InnerGlow");
    if (engine::Transform* masked = self->Find("MaskedSpriteRoot")) {
        _maskedSpriteRoot = masked;
        _maskedSpriteOffset = masked->gameObject()->GetComponentInChildren<MaskedSpriteOffset>(true);
        if (auto* sphere = masked->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true))
            _ballMaterial = sphere->material();
    }
    _effectsSpriteRenderer = spriteRenderer();
    // Has to follow the lookup of the rainbow trail, since it does nothing while that reference is
    // empty.
    SwitchOffRainbowTrail();

    // Differs from level 0, so the first trail update at that level is carried out and not taken
    // for a repeat.
    _lastRecordedBoardState = -1;
    BaseSortOrder = GD::BallSpriteOrder;
    _killingEnergyType = GD::InvaderType::Other;

    // Both start at the present position, so the first step and the first frame measure no travel
    // from the origin.
    _previousPosition = self->position();
    _previousPositionForRollingCalculations = _previousPosition;
    _outsideRampLayer = gameObject()->layer();

    const float radius = circle ? circle->radius() : 0.0f;
    // Circumference in world units. A radius of 0.5 at scale 2 gives about 6.28 units of sideways
    // travel for one full turn.
    _fullRotationMovementMagnitude = radius * 2.0f * engine::Mathf::PI * self->localScale().x;

    // Set to the opposite of the state wanted next, since SetTrailRenderersEnabled ignores a call
    // that repeats the remembered state.
    _lastTrailRendererState = true;
    SetTrailRenderersEnabled(false);
}

void Ball2d::Start() {
    if (const EnemyManager* enemies = EnemyManager::Instance.Get()) _invaderLayerMask = enemies->GetLayerMaskForInvaders();
    SetBallType(GD::PowerUps::NormalBall, 0.0f, false);
}

// Counterpart of OnDisable, which leaves the body kinematic.
void Ball2d::OnEnable() {
    // A ball served again starts unpaused, whatever it was when it went.
    _isPaused = false;
    if (engine::Rigidbody2D* body = rigidbody2D()) body->SetIsKinematic(false);
}

void Ball2d::OnDisable() {
    if (engine::Rigidbody2D* body = rigidbody2D()) body->SetIsKinematic(true);
}

void Ball2d::OnDestroy() {
    VantorBehaviour2D::OnDestroy();
    // A ball destroyed on a rolling surface must not keep the shared sound
    // going; its trails go with it, so only the count and the sound matter.
    if (!_internalRolling) return;
    // Does the counting part of EndRolling by hand, because that method would also switch the
    // trail back on for an object that is going away.
    _internalRolling = false;
    if (_rollingBalls > 0) --_rollingBalls;
    if (_rollingBalls == 0)
        if (MusicManager* music = MusicManager::Instance.Get()) music->PauseRolling();
}

// Applies two limits to the velocity: one from the distance really covered since the last step,
// one from the plain speed. A ball without a body passes through with a velocity of zero.
void Ball2d::FixedUpdate() {
    const engine::Vector3 position = transform()->position();
    engine::Rigidbody2D* body = rigidbody2D();
    engine::Vector2 velocity = body ? body->velocity() : engine::Vector2(0.0f);

    const float distance = glm::distance(_previousPosition, position);
    if (body && distance <= kPlacementDistance) {
        // The allowed distance grows with the length of the physics step, so the limit means the
        // same at another step rate. If 2 units are allowed and the ball covered 4, the velocity
        // is halved.
        const float allowed = engine::Time::fixedDeltaTime() / GD::DeltaTimeTarget * GD::BallAccelerationLimit;
        // The speed before the step limit decides whether the cap applies.
        const float speed = glm::length(velocity);
        bool changed = false;
        if (distance > allowed) {
            velocity *= allowed / distance;
            changed = true;
        }
        if (speed > GD::BallSpeedLimit) {
            const float length = glm::length(velocity);
            // The step limit may already have slowed the ball enough. With a speed limit of 100, a
            // speed of 150 halved to 75 stays at 75, and is not cut or raised again.
            if (length > GD::BallSpeedLimit) velocity *= GD::BallSpeedLimit / length;
            changed = true;
        }
        if (changed) body->SetVelocity(velocity);
    }

    // Recorded after a placement too, so the next step measures from the new spot and does not see
    // the same jump twice.
    _previousPosition = position;
    // Holds the velocity after the limits. Update judges the trails by it and
    // RestorePreviousVelocity hands it back.
    _previousVelocity = engine::Vector3(velocity.x, velocity.y, 0.0f);
}

void Ball2d::Update() {
    const engine::Vector3 position = transform()->position();

    // A lost ball only offers itself to the generator again.
    if (_isLost) {
        // Runs every frame while the ball stays active and lost, so the generator can be told
        // about the same ball many times.
        BallLost();
        return;
    }
    // Catches a ball that got below the board without touching the dead zone trigger. Whichever of
    // the two notices first marks the ball lost.
    if (position.y < GameOverZone::GameOverPosition.y) {
        BallLostInternal();
        return;
    }

    // Must come before the position is stored two lines down, as the rolling is worked out from
    // the difference between the two.
    DoRolling();
    // Only a ball above this speed has its trails switched here; a slower one keeps the state it
    // had last.
    if (glm::length(_previousVelocity) > GD::SpeedMagnitudeForTrails) SetTrailRenderersEnabled(!IsRolling);
    _previousPositionForRollingCalculations = position;

    // On another layer, such as BallHit or that of a ramp, the ball neither pushes the grid nor
    // refreshes its trail.
    if (gameObject()->layer() != GD::Layers::Ball) return;
    if (BallInAreaTrigger::IsBallInArea) {
        if (BoardStateManager* board = BoardStateManager::Instance.Get())
            board->ApplyForceToGrid(position, GD::BallGridForce);
    }
    SetBallTrail();
}

void Ball2d::OnTriggerEnter2D(engine::Collider2D& other) {
    // A lost ball may still touch the dead zone while it waits for the generator, and that must
    // not start anything.
    if (_isLost) return;
    if (!other.gameObject()->CompareTag(GD::Tags::DeadZone)) return;
    BallLostInternal();
}

void Ball2d::OnCollisionEnter2D(engine::Collision2D& collision) { CollisionEffects(collision); }

// ---- Layers ------------------------------------------------------------------

void Ball2d::ChangeLayer(int newLayer) {
    engine::GameObject* object = gameObject();
    const int current = object->layer();
    // BallHit is only worn for a moment by FastSwapLayers, so it is never remembered as the layer
    // to go back to. A repeat of the present layer is not remembered either, which keeps the
    // earlier one.
    if (current != GD::Layers::BallHit && current != newLayer) _outsideRampLayer = current;
    object->SetLayer(newLayer);
    // A restore still pending from FastSwapLayers would otherwise put the old layer back up to
    // 0.05 seconds after this change.
    CancelInvoke("RestoreLayer");
}

void Ball2d::RestoreLayer() { gameObject()->SetLayer(_outsideRampLayer); }

void Ball2d::FastSwapLayers() {
    engine::GameObject* object = gameObject();
    // Works only from the remembered layer. A ball moved elsewhere by ChangeLayer is left there,
    // and a ball already on BallHit does not get its time extended.
    if (object->layer() != _outsideRampLayer) return;
    object->SetLayer(GD::Layers::BallHit);
    CancelInvoke("RestoreLayer");
    Invoke("RestoreLayer", 0.05f);
}

// As a trigger the collider still reports overlaps but no longer bounces, so the ball passes
// through things until RestoreCollider runs 0.05 seconds later.
void Ball2d::FastDisableCollider() {
    if (engine::Collider2D* collider = collider2D()) collider->SetIsTrigger(true);
    Invoke("RestoreCollider", 0.05f);
}

void Ball2d::RestoreCollider() {
    if (engine::Collider2D* collider = collider2D()) collider->SetIsTrigger(false);
}

// ---- Freeze ------------------------------------------------------------------

void Ball2d::PauseBall() {
    // A second pause would take the standing ball's zero velocity as the one
    // to give back.
    if (_isPaused) return;
    if (engine::Rigidbody2D* body = rigidbody2D()) {
        // The velocity has to be read before it is zeroed, as this copy is what ResumeBall gives
        // back.
        const engine::Vector2 velocity = body->velocity();
        _cachedVelocity = engine::Vector3(velocity.x, velocity.y, 0.0f);
        body->SetVelocity({0.0f, 0.0f});
        body->SetGravityScale(0.0f);
        body->SetIsKinematic(true);
    }
    _isPaused = true;
}

void Ball2d::ResumeBall() {
    // Any ball is let go (one served while the balls stood is held too), but
    // only a paused one gets its velocity back: a ball that was never paused
    // keeps the one it has.
    engine::Rigidbody2D* body = rigidbody2D();
    if (body) body->SetIsKinematic(false);
    if (!_isPaused) return;
    if (body) {
        body->SetVelocity({_cachedVelocity.x, _cachedVelocity.y});
        body->SetGravityScale(GD::BallGravity);
    }
    _isPaused = false;
}

// ---- Kind ----------------------------------------------------------------------

void Ball2d::SetBallType(GD::PowerUps ballType, float, bool) {
    // Resets the look first and builds up the new kind after it. Only NormalBall gets its sprite,
    // texture and trail switched on again below.
    if (engine::GameObject* active = _activeSprite.Get()) active->transform()->SetRotation(engine::QuaternionIdentity());
    if (engine::GameObject* normal = _normalBall.Get()) normal->SetActive(false);
    SwitchOffRainbowTrail();
    _currentBallType = ballType;
    SetTrailRenderersEnabled(false);
    if (ballType != GD::PowerUps::NormalBall) return;

    if (engine::GameObject* normal = _normalBall.Get()) normal->SetActive(true);
    SetNormalTexture();
    // Sets the trail's colours and textures for the present mode before the renderer is switched
    // on.
    SetBallTrail();
    SetTrailRendererEnabled(true, _trailRenderer.Get());
    _activeSprite = _normalBall;
}

// More than a question: for an ice ball each call freezes everything, so call it once per kill and
// not just to look up the type. The death itself is still reported as a normal one.
GD::DeathType Ball2d::GetDeathCausedType() {
    switch (_currentBallType) {
        case GD::PowerUps::IceBall:
            if (FreezeLogic* freeze = FreezeLogic::Instance.Get()) freeze->FreezeEverything();
            return GD::DeathType::NormalDeath;
        case GD::PowerUps::FireBall:
            return GD::DeathType::DeathByFire;
        default:
            return GD::DeathType::NormalDeath;
    }
}

// When the time is up the ball becomes normal whatever kind it has by then, so a kind given during
// the wait is ended as well.
engine::Routine Ball2d::_StartNormalBallCountdown(float duration) {
    co_await engine::WaitForSeconds(duration);
    SetBallType(GD::PowerUps::NormalBall, 0.0f, false);
}

// ---- Multiplier ------------------------------------------------------------------

void Ball2d::ForceScoreMultiplier(int multiplier, int numberOfEnemies, engine::Vector3 multPos) {
    // Takes the multiplier as given, without checking it against the number of enemies. The next
    // GetScoreMultiplier works it out from the chain again, so a forced value lasts only until
    // then unless the two agree.
    const int old = GlobalScoreMultiplier;
    GlobalNumberOfEnemiesInChain = numberOfEnemies;
    GlobalScoreMultiplier = multiplier;
    // The sign appears only when the multiplier goes up; setting the same or a lower one is
    // silent.
    if (old < multiplier) {
        if (ScoreManager* score = ScoreManager::Instance.Get())
            if (engine::GameObject* sign = score->GetMultiplier(multiplier)) sign->transform()->SetPosition(multPos);
    }
    if (GameLogic2d* logic = GameLogic2d::Instance.Get()) logic->SetMultiplier(0);
}

// Adds to the shared chain before answering, so each call counts. Passing 0 asks for the
// multiplier without adding an enemy.
int Ball2d::GetScoreMultiplier(int enemiesToAdd) {
    GlobalNumberOfEnemiesInChain = SaturatingAdd(GlobalNumberOfEnemiesInChain, enemiesToAdd);
    const int multiplier = HelperMethods::GetMultiplierFromEnemies(GlobalNumberOfEnemiesInChain);
    // Has to be compared before the shared value is overwritten, as both the sign and the call to
    // the game logic depend on the rise.
    const bool rose = GlobalScoreMultiplier < multiplier;
    if (rose) {
        if (ScoreManager* score = ScoreManager::Instance.Get())
            if (engine::GameObject* sign = score->GetMultiplier(multiplier))
                sign->transform()->SetPosition(transform()->position());
    }
    GlobalScoreMultiplier = multiplier;
    if (GameLogic2d* logic = GameLogic2d::Instance.Get()) logic->SetMultiplier(rose ? 1 : 0);
    return GlobalScoreMultiplier;
}

// ---- Drawing order -------------------------------------------------------------

void Ball2d::AdjustSpriteRenderersSortOrder(int sortOrderIncrement, std::string_view sortingLayerOnRamp,
                                            int minSortOrder) {
    HelperMethods::AdjustChildrenSortOrder(sortOrderIncrement, gameObject(), minSortOrder, sortingLayerOnRamp);
}

void Ball2d::SetSpriteRenderersSortOrder(int sortOrder) { HelperMethods::SetChildrenSortOrder(sortOrder, gameObject()); }

// ---- Loss --------------------------------------------------------------------

void Ball2d::BallLostInternal() {
    if (_isLost) {
        // The effects ran already; only the hand-over is tried again.
        BallLost();
        return;
    }
    // The routine contains no wait, so the effects and the hand-over happen in a single run.
    StartHandledCoroutine(LossSequence());
}

engine::Routine Ball2d::LossSequence() {
    // Marked first, so that a failing effect can never make the sequence repeat.
    _isLost = true;
    const engine::Vector3 position = transform()->position();

    if (VantorPoolManager::Instance) {
        if (engine::GameObject* explosion = VantorPoolManager::GetBallExplosionAnimation()) {
            // Placed at the ball's x but at the bottom of the camera's view, as the ball itself
            // may already have dropped below it.
            explosion->transform()->SetPosition({position.x, GD::CameraBottomCoordinate, position.z});
            if (auto* animator = explosion->GetComponent<engine::Animator>()) {
                const std::vector<engine::AnimationClip>& clips = animator->animationClips();
                if (!clips.empty()) animator->Play(clips.front().name, 0, 0.0f);
            }
        }
    }
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayBallLostSound();
    // Gives back one surface the usual way. A ball on a single surface is finished by this; one on
    // three surfaces still has two, and the block below clears those.
    StopRolling();
    // A lost ball rolls no more, however many surfaces it was inside.
    if (_rollingSurfaces > 0 || _internalRolling) {
        _rollingSurfaces = 0;
        EndRolling();
    }
    SwitchOffRainbowTrail();
    // Comes last, after the position has been read and the rolling ended, because the generator
    // takes charge of the ball from here.
    BallLost();
    co_return;
}

void Ball2d::BallLost() {
    // Without a generator nothing happens and the ball stays lost; Update then offers it again in
    // the next frame.
    if (BallGenerator2d* generator = BallGenerator2d::Instance.Get()) generator->OnBallLost(this);
}

// ---- Small queries -----------------------------------------------------------

void Ball2d::RestorePreviousVelocity() {
    // Replaces whatever a collision made of the velocity by the one FixedUpdate recorded last.
    if (engine::Rigidbody2D* body = rigidbody2D()) body->SetVelocity({_previousVelocity.x, _previousVelocity.y});
}

int Ball2d::GetIndexByMagnitude(float magnitude) {
    if (magnitude > 30.0f) return 2;
    if (magnitude > 15.0f) return 1;
    return 0;
}

// The instance id keeps the scale tweens of several balls apart.
std::string Ball2d::ScaleTweenId() const { return "BallScale" + std::to_string(GetInstanceID()); }

void Ball2d::DOScale() { engine::Log::Error("Ball2d.DOScale is not implemented"); }

// ---- Looks -------------------------------------------------------------------

void Ball2d::SwitchOffRainbowTrail() {
    engine::AfterImageTrail* trail = _rainbowTrail.Get();
    if (!trail) return;
    trail->SetTrailActive(false);
    // Emptied before it is hidden, so that a later rainbow phase does not begin with images left
    // from the last one.
    trail->Clear();
    trail->gameObject()->SetActive(false);
}

// To be called once for each surface entered and matched by one StopRolling. With two overlapping
// surfaces the count goes to 2, but sound and routine start only at the first. The surface entered
// last decides whether the rolling is sound only.
void Ball2d::SetIsRolling(bool SoundOnlyRolling) {
    _soundOnlyRolling = SoundOnlyRolling;
    RollingSurfacesCount = SaturatingAdd(RollingSurfacesCount, 1);
    _rollingSurfaces = SaturatingAdd(_rollingSurfaces, 1);
    if (_internalRolling) return;
    _internalRolling = true;
    _rollingBalls = SaturatingAdd(_rollingBalls, 1);
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayBallRolling();
    StartHandledCoroutine(RollingStarted());
}

engine::Routine Ball2d::RollingStarted() {
    co_await engine::WaitForSeconds(0.2);
    // The ball may have left the surface during the wait, so the flag is copied and not simply set
    // to true. The sound starts at once, the visible rolling only after these 0.2 seconds.
    IsRolling = _internalRolling;
    SetTrailRenderersEnabled(false);
}

void Ball2d::StopRolling() {
    // The shared count goes down even when this ball's own count is 0 already, as it is after a
    // loss. Neither count drops below 0.
    if (RollingSurfacesCount > 0) --RollingSurfacesCount;
    if (_rollingSurfaces <= 0) return;
    --_rollingSurfaces;
    _soundOnlyRolling = false;
    // Leaving one of several overlapping surfaces does not end the rolling; only the last one
    // does.
    if (_rollingSurfaces != 0) return;
    EndRolling();
}

void Ball2d::EndRolling() {
    IsRolling = false;
    // The flag makes sure that a ball is taken off the shared count once, even if the end is
    // reached again.
    if (_internalRolling) {
        _internalRolling = false;
        if (_rollingBalls > 0) --_rollingBalls;
    }
    // Other balls may still be rolling, so the common sound stops only with the last of them.
    if (_rollingBalls == 0)
        if (MusicManager* music = MusicManager::Instance.Get()) music->PauseRolling();
    SetTrailRenderersEnabled(true);
}

// Shortens a vector that is too long and keeps its direction. With a limit of 0.5, the vector (3,
// 4) of length 5 is multiplied by 0.1 and becomes (0.3, 0.4). A zero vector goes back as it is and
// is never divided by.
engine::Vector2 Ball2d::GetCorrectedOffset(engine::Vector2 movementVector) {
    const float limit = GD::OffsetRollingMagicNumber;
    const float length = glm::length(movementVector);
    if (length <= limit || length == 0.0f) return movementVector;
    return movementVector * (limit / length);
}

void Ball2d::DoRolling() {
    const engine::Vector3 position = transform()->position();
    // Old position minus new one, so it points against the movement; the signs further down rely
    // on that.
    const engine::Vector3 delta = _previousPositionForRollingCalculations - position;
    const float distance = glm::length(delta);
    const engine::Rigidbody2D* body = rigidbody2D();
    const engine::Vector2 velocity = body ? body->velocity() : engine::Vector2(0.0f);

    // The rolling sound follows the speed while it runs.
    if (_internalRolling) {
        if (MusicManager* music = MusicManager::Instance.Get()) {
            // On an ordinary surface only sideways movement counts, so a ball that drops straight
            // down is silent. With sound-only rolling, movement in any direction counts.
            const bool moving = _previousPositionForRollingCalculations.x != position.x ||
                                (_soundOnlyRolling && distance != 0.0f);
            if (moving) {
                const float speed = _soundOnlyRolling ? glm::length(velocity) : std::fabs(velocity.x);
                const float pitch = engine::Mathf::Clamp01(speed / GD::SpeedForMaxRollingSound);
                // Runs in a straight line between the two volumes. Half of SpeedForMaxRollingSound
                // gives a pitch of 0.5 and the volume midway, and anything faster stays at 1 and
                // the maximum.
                const float volume = GD::MinRollingSoundVolume + pitch * (GD::MaxRollingSoundVolume - GD::MinRollingSoundVolume);
                music->SetRollingProperties(pitch, volume);
            } else {
                music->PauseRolling();
            }
        }
    }

    engine::Transform* sphere = _maskedSpriteRoot.Get();
    if (IsRolling && !_soundOnlyRolling) {
        // A full turn per circumference travelled sideways.
        if (sphere && _fullRotationMovementMagnitude > 0.0f) {
            // A move to the right by a quarter of the circumference makes delta.x negative and the
            // result 90, which the next line applies as -90 about z.
            const float degrees = delta.x * -360.0f / _fullRotationMovementMagnitude;
            // The new turn is multiplied in from the left, so it is about the fixed z axis
            // whatever way the sphere is already turned.
            sphere->SetRotation(engine::QuaternionZ(-degrees) * sphere->rotation());
        }
        return;
    }
    MaskedSpriteOffset* texture = _maskedSpriteOffset.Get();
    if (_isPaused) {
        // A frozen ball keeps scrolling by its last step.
        if (texture) texture->AddOffset(_cachedOffset.x, _cachedOffset.y);
        return;
    }
    // Reached only while the ball is not paused, so the velocity saved by PauseBall is never
    // overwritten with the zero of a standing ball.
    _cachedVelocity = engine::Vector3(velocity.x, velocity.y, 0.0f);
    // Away from a surface the movement is shown by scrolling the texture, so the turn left from
    // rolling is taken out.
    if (sphere) sphere->SetRotation(engine::QuaternionIdentity());
    // Leaves the cached offset at the last real movement, so a ball paused while at rest still has
    // a step to scroll by.
    if (distance == 0.0f) return;
    const engine::Vector2 offset = GetCorrectedOffset(engine::Vector2(delta.x, delta.y));
    if (texture) texture->AddOffset(offset.x, offset.y);
    _cachedOffset = offset;
}

// Update calls this every frame for a fast ball; the comparison keeps that from starting a new
// routine each time.
void Ball2d::SetTrailRenderersEnabled(bool enabled) {
    if (enabled == _lastTrailRendererState) return;
    _lastTrailRendererState = enabled;
    if (!gameObject()->activeInHierarchy()) return;
    SetTrailRendererEnabled(enabled, _trailRenderer.Get());
}

void Ball2d::SetTrailRendererEnabled(bool enabled, engine::TrailRenderer* trail) {
    if (!trail) return;
    // Wrapped in a reference because the routine goes on into the next frame, when the raw pointer
    // may no longer be valid.
    StartHandledCoroutine(_EnableTrailNextFrame(enabled, engine::Ref<engine::TrailRenderer>(trail)));
}

engine::Routine Ball2d::_EnableTrailNextFrame(bool enabled, engine::Ref<engine::TrailRenderer> trail) {
    engine::TrailRenderer* now = trail.Get();
    if (!now || now->enabled() == enabled) co_return;
    // Drops the old points a frame ahead, so the trail does not draw a streak from where it was
    // last shown to where the ball is now.
    now->Clear();
    co_await engine::NextFrame();
    // Looked up again after the wait, as the renderer may have been destroyed in between.
    engine::TrailRenderer* later = trail.Get();
    if (!later) co_return;
    if (enabled) {
        later->SetEnabled(true);
        later->emitting = true;
    } else {
        later->emitting = false;
        later->SetEnabled(false);
    }
}

void Ball2d::SetSlowMotion(bool enabled) { SetTrailRenderersEnabled(!enabled); }

// Called in every frame on the Ball layer. The normal branch passes false, so it returns early
// unless the board level has changed.
void Ball2d::SetBallTrail() {
    if (IsRainbowMode()) SetRainbowTrailState();
    else SetNormallBallTrailState(false);
}

void Ball2d::SetRainbowTrailState() {
    engine::AfterImageTrail* trail = _rainbowTrail.Get();
    if (trail) {
        trail->gameObject()->SetActive(true);
        trail->SetTrailActive(true);
    }
    const BoardStateManager* board = BoardStateManager::Instance.Get();
    if (engine::Material* particles = _trailParticlesMaterial.Get(); particles && board && board->RainbowTrailParticle)
        particles->SetMainTexture(board->RainbowTrailParticle);
    // The rainbow trail takes the place of the particle trail, which the normal state switches on.
    if (ParticleBasedTrail* particleTrail = _particleBasedTrail.Get()) particleTrail->SetEnabled(false);
}

void Ball2d::SetNormallBallTrailState(bool force) {
    const int level = BoardLevel();
    // With force set, the look is applied again even though the level is the same.
    if (level == _lastRecordedBoardState && !force) return;
    ParticleBasedTrail* particleTrail = _particleBasedTrail.Get();
    if (particleTrail) particleTrail->SetEnabled(true);
    _lastRecordedBoardState = level;
    const BoardStateManager* board = BoardStateManager::Instance.Get();
    if (!board) return;
    // Each list is checked on its own, as they may differ in length. At level 3 a list of three
    // colours has no entry, so that part keeps its colour while the others still change.
    if (engine::SpriteRenderer* glow = _ballGlow.Get())
        if (const engine::Color* colour = EntryAt(board->GlowColor, level)) glow->SetColor(*colour);
    if (particleTrail)
        if (const engine::Color* colour = EntryAt(board->TrailColor, level)) particleTrail->TrailColor = *colour;
    if (engine::Material* particles = _trailParticlesMaterial.Get())
        if (engine::Sprite* const* sprite = EntryAt(board->TrailParticles, level); sprite && *sprite)
            particles->SetMainTexture(*sprite);
    // Two checks in one: the level must have an entry, and the entry must hold a sprite.
    if (engine::Sprite* const* sprite = EntryAt(board->SmoothTrailSprites, level); sprite && *sprite)
        if (engine::Material* emission = _emissionTrailMaterial.Get()) emission->SetMainTexture(*sprite);
}

void Ball2d::SetNormalTexture() {
    // In rainbow mode the material belongs to TransformToRainbow, and the normal texture must not
    // replace it.
    if (IsRainbowMode()) return;
    if (_currentBallType != GD::PowerUps::NormalBall) return;
    engine::Material* material = _ballMaterial.Get();
    const BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    if (!material || !generator) return;
    if (engine::Sprite* texture = IsHolyBall ? generator->HolyBallTexture : generator->NormalBallTexture)
        material->SetMainTexture(texture);
    if (IsHolyBall) {
        // A holy ball gets no emission tint, while a normal one takes its tint from the board
        // level.
        material->SetColor("_EmissionColor", engine::Color::Clear());
    } else if (const engine::Color* colour = EntryAt(generator->NormalBallEmissionColors, BoardLevel())) {
        material->SetColor("_EmissionColor", *colour);
    }
}

void Ball2d::TransformToRainbow() {
    if (engine::Material* material = _ballMaterial.Get()) {
        if (const BallGenerator2d* generator = BallGenerator2d::Instance.Get(); generator && generator->RainbowBallTexture)
            material->SetMainTexture(generator->RainbowBallTexture);
        // Removes the tint of the board level, which would otherwise still be added to the rainbow
        // texture.
        material->SetColor("_EmissionColor", engine::Color::Clear());
    }
    if (VantorPoolManager::Instance) {
        if (engine::GameObject* effect = VantorPoolManager::GetRainbowTransformation()) {
            effect->transform()->SetPosition(transform()->position());
            effect->transform()->SetRotation(engine::QuaternionIdentity());
            // The effect takes over the sorting layer the ball has at this moment, so it is drawn
            // with the ball on a ramp as well.
            if (const engine::SpriteRenderer* own = _effectsSpriteRenderer.Get())
                for (engine::Renderer* renderer : effect->GetComponentsInChildren<engine::Renderer>())
                    renderer->SetSortingLayerID(own->sortingLayerID());
            // Shown only after it has been placed and sorted, so it is not seen at its old spot.
            effect->SetActive(true);
        }
    }
    SetRainbowTrailState();
}

void Ball2d::Shine() {
    engine::Animator* glow = _innerGlow.Get();
    if (!glow) return;
    const std::vector<engine::AnimationClip>& clips = glow->animationClips();
    if (clips.empty()) return;
    // Starts from time 0 each time, so a second hit during the glow begins it anew.
    glow->Play(clips.front().name, 0, 0.0f);
}

// ---- Impact effects -------------------------------------------------------------

bool Ball2d::ShouldGlow(std::string_view tag) {
    return tag == GD::Tags::Target || tag == GD::Tags::Bumper || tag == GD::Tags::Bomb;
}

bool Ball2d::ShouldLeavePuff(std::string_view tag) {
    return tag == GD::Tags::Board || tag == GD::Tags::Boundary || tag == GD::Tags::Flipper ||
           tag == GD::Tags::Invincible || tag == GD::Tags::Destructible;
}

// Works out sound, volume and particles from its arguments alone and plays nothing. Sound and
// particles have separate limits, so one can occur without the other. Only the start of the
// material name counts.
Ball2d::ImpactEffect Ball2d::ChooseImpactEffect(std::string_view materialName, float magnitude, GD::PowerUps kind) {
    const float m = magnitude;
    const auto starts = [materialName](std::string_view prefix) { return materialName.starts_with(prefix); };
    ImpactEffect effect;
    // Starts at 0.6 and reaches 1.0 at a magnitude of 30; a hit of 15 gives 0.8. It keeps growing
    // beyond that.
    const float wallVolume = m / 30.0f * 0.4f + 0.6f;
    if (starts("Wall")) {
        // Below 6 a wall is silent, from 6 to 20 it gives the wall sound, and above 20 the thud. A
        // hit of 12 is a wall sound at 0.76.
        if (m >= 6.0f) effect = {m > 20.0f ? ImpactSound::Thud : ImpactSound::Wall, wallVolume};
    } else if (starts("Metal")) {
        // The harder limit is tested first. Exactly 15 is still the metal sound, and 8 or less
        // makes none.
        if (m > 15.0f) effect = {ImpactSound::Thud, wallVolume};
        else if (m > 8.0f) effect = {ImpactSound::Metal, 1.0f};
    } else if (starts("Glass")) {
        if (m >= 2.0f) effect = {ImpactSound::Wall, wallVolume};
    } else if (starts("Laser")) {
        // A hit of 20 gives a volume of 0.7.
        if (m >= 2.0f) effect = {ImpactSound::BorderLaser, m / 40.0f * 0.6f + 0.4f};
    } else if (starts("Flipper")) {
        // A hit of 15 gives a volume of 0.9, so flippers are loud even when hit softly.
        if (m >= 4.0f) effect = {ImpactSound::Flipper, m / 30.0f * 0.2f + 0.8f};
    } else if (m >= 4.0f) {
        // Also covers names starting with Ice, which have no sound of their own.
        effect = {ImpactSound::Wall, wallVolume};
    }

    // A fire ball on ice keeps its sound but makes no sparks.
    if (starts("Ice") && kind == GD::PowerUps::FireBall) return effect;
    // Laser is tested first, so a laser hit of 12 gives sparkles and not the general impact.
    if (m > 5.0f && starts("Laser")) effect.particles = ImpactParticles::LaserSparkles;
    else if (m > 10.0f) effect.particles = ImpactParticles::Impact;
    return effect;
}

// Also hands the full name back through materialName, because the caller needs it for the
// particles. A hit without a material gets the default sound. The prefixes here have to agree with
// those in ChooseImpactEffect.
void Ball2d::PlaySoundByMaterial(const engine::PhysicsMaterial2D* material, float magnitude, std::string& materialName) {
    materialName = material ? material->name : std::string();
    const std::string_view name = materialName;
    if (name.starts_with("Wall")) PlaySoundForWall(magnitude);
    else if (name.starts_with("Metal")) PlaySoundForMetal(magnitude);
    else if (name.starts_with("Glass")) PlaySoundForGlass(magnitude);
    else if (name.starts_with("Laser")) PlaySoundForLaser(magnitude);
    else if (name.starts_with("Flipper")) PlaySoundForFlipper(magnitude);
    else PlayDefaultSound(magnitude);
}

namespace {

void PlayImpact(const Ball2d::ImpactEffect& effect) {
    MusicManager* music = MusicManager::Instance.Get();
    if (!music) return;
    switch (effect.sound) {
        case Ball2d::ImpactSound::None: return;
        case Ball2d::ImpactSound::Thud: music->PlayImpactThud(effect.volume); return;
        case Ball2d::ImpactSound::Wall: music->PlayHitWallSound(effect.volume); return;
        // Takes 0 in place of the chosen volume, unlike the other sounds.
        case Ball2d::ImpactSound::Metal: music->PlayHitMetalSound(0); return;
        case Ball2d::ImpactSound::BorderLaser: music->PlayBorderLaserHit(effect.volume); return;
        case Ball2d::ImpactSound::Flipper: music->PlayHitFlipperSound(effect.volume); return;
    }
}

}  // namespace

// These wrappers pass only the prefix, which is all that the choice of sound looks at.
void Ball2d::PlaySoundForWall(float magnitude) { PlayImpact(ChooseImpactEffect("Wall", magnitude, _currentBallType)); }
void Ball2d::PlaySoundForMetal(float magnitude) { PlayImpact(ChooseImpactEffect("Metal", magnitude, _currentBallType)); }
void Ball2d::PlaySoundForGlass(float magnitude) { PlayImpact(ChooseImpactEffect("Glass", magnitude, _currentBallType)); }
void Ball2d::PlaySoundForLaser(float magnitude) { PlayImpact(ChooseImpactEffect("Laser", magnitude, _currentBallType)); }
void Ball2d::PlaySoundForFlipper(float magnitude) {
    PlayImpact(ChooseImpactEffect("Flipper", magnitude, _currentBallType));
}
void Ball2d::PlayDefaultSound(float magnitude) { PlayImpact(ChooseImpactEffect("", magnitude, _currentBallType)); }

void Ball2d::CollisionEffects(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other) return;
    // Comes before the contact checks, since the glow needs no point of impact.
    if (ShouldGlow(other->tag())) Shine();
    // The first contact is read below, so there has to be one.
    if (collision.contactCount() == 0) return;
    if (!ShouldLeavePuff(other->tag())) return;

    const float magnitude = glm::length(collision.relativeVelocity());
    const engine::ContactPoint2D contact = collision.GetContact(0);
    const engine::Collider2D* hit = collision.collider();
    std::string materialName;
    PlaySoundByMaterial(hit ? hit->sharedMaterial() : nullptr, magnitude, materialName);

    // Asked a second time, now with the full name and only for the particles; the sound has been
    // played already. The full name matters here because the rule for ice has no wrapper of its
    // own.
    const ImpactEffect effect = ChooseImpactEffect(materialName, magnitude, _currentBallType);
    if (effect.particles == ImpactParticles::None || !VantorPoolManager::Instance) return;
    engine::GameObject* particles = effect.particles == ImpactParticles::LaserSparkles
                                        ? VantorPoolManager::GetLaserImpactSparkles()
                                        : VantorPoolManager::GetImpactParticleByMagnitude(magnitude);
    // The pool may have nothing to give, and the hit then goes without sparks.
    if (!particles) return;
    PlaceImpactParticles(particles, collision, contact.point, contact.normal);
}

void Ball2d::PlaceImpactParticles(engine::GameObject* particles, engine::Collision2D& collision, engine::Vector2 point,
                                  engine::Vector2 normal) {
    // The effects point left in their own frame; turn that onto the normal.
    const float degrees = std::atan2(normal.y, normal.x) * engine::Mathf::Rad2Deg -
                          std::atan2(GD::VECTOR_LEFT.y, GD::VECTOR_LEFT.x) * engine::Mathf::Rad2Deg;
    // The contact has only x and y, so the depth comes from the ball.
    particles->transform()->SetPosition({point.x, point.y, transform()->position().z});
    // On a floor whose normal points up, 90 minus the 180 of left gives -90, and that turns an
    // effect pointing left so that it points up.
    particles->transform()->SetRotation(engine::QuaternionZ(degrees));

    // A sprite-less renderer on the hit object is the layer it draws its
    // glow in; the sparks join it there, or else draw with the ball.
    const engine::SpriteRenderer* layerSource = _effectsSpriteRenderer.Get();
    if (const engine::GameObject* other = collision.gameObject())
        if (const auto* renderer = other->GetComponent<engine::SpriteRenderer>(); renderer && !renderer->sprite())
            layerSource = renderer;
    if (layerSource)
        HelperMethods::ChangeParticleRendererSortingLayerAndOrder(particles, layerSource->sortingLayerID(),
                                                                  layerSource->sortingOrder());
}

}  // namespace orvane
