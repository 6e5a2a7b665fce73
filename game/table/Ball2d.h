#pragma once
// A pinball. Every ball is made from the ball template and owned by the ball
// generator: a dynamic body with a circle collider, tagged "BALL", which is
// how flippers, zones and board objects recognise it.
//
// The ball keeps its own motion in bounds on every physics step (a cap on the
// distance travelled per step and a speed cap), declares itself lost below the
// game-over line or inside a "DEADZONE" trigger, changes its collision layer
// when flippers and ramps ask, freezes and resumes on request, carries its
// kind and holds the class-wide ball multiplier of scoring.
//
// The loss sequence runs its effects once. A ball that is kinematic when it
// is lost (paused, held) is refused by the generator; it then offers itself
// again every frame until the generator takes it, without repeating the
// explosion and the sound.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class AfterImageTrail;
class Animator;
class CircleCollider2D;
class GameObject;
class Material;
class SpriteRenderer;
struct PhysicsMaterial2D;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace orvane {

class MaskedSpriteOffset;
class ParticleBasedTrail;

class Ball2d : public VantorBehaviour2D {
public:
    // ---- Class-wide values ------------------------------------------------
    // The ball multiplier of scoring; 1 when the class is first used.
    static int GlobalScoreMultiplier;
    // Enemies counted for the chain multiplier.
    static int GlobalNumberOfEnemiesInChain;
    // Rolling-surface zones entered and left, tallied over all balls; the
    // generator zeroes it before each new ball. Which ball rolls is decided
    // by each ball's own count, and the shared rolling sound by the number of
    // balls rolling, so a tally that drifts can never stop the wrong ball.
    static int RollingSurfacesCount;
    static void ResetStatics();
    // Balls whose rolling sound runs.
    static int RollingBallsCount() { return _rollingBalls; }

    // ---- Impact effects ------------------------------------------------------
    enum class ImpactSound { None, Thud, Wall, Metal, BorderLaser, Flipper };
    enum class ImpactParticles { None, LaserSparkles, Impact };
    struct ImpactEffect {
        ImpactSound sound = ImpactSound::None;
        float volume = 0.0f;
        ImpactParticles particles = ImpactParticles::None;
    };
    // What a hit of relative speed `magnitude` on a surface whose physics
    // material is called `materialName` sounds and leaves, for a ball of `kind`.
    static ImpactEffect ChooseImpactEffect(std::string_view materialName, float magnitude,
                                           GlobalDeclarations::PowerUps kind);
    // Tags that make the ball shine, and tags whose hits sound and spark.
    static bool ShouldGlow(std::string_view tag);
    static bool ShouldLeavePuff(std::string_view tag);
    // The movement clamped to length OffsetRollingMagicNumber.
    static engine::Vector2 GetCorrectedOffset(engine::Vector2 movementVector);
    void PlaySoundByMaterial(const engine::PhysicsMaterial2D* material, float magnitude, std::string& materialName);
    void PlaySoundForWall(float magnitude);
    void PlaySoundForMetal(float magnitude);
    void PlaySoundForGlass(float magnitude);
    void PlaySoundForLaser(float magnitude);
    void PlaySoundForFlipper(float magnitude);
    void PlayDefaultSound(float magnitude);

    // ---- Per ball -----------------------------------------------------------
    // The ball's kind; enemies read it directly.
    GlobalDeclarations::PowerUps _currentBallType = GlobalDeclarations::PowerUps::NormalBall;
    // The ball rolls on a rolling surface.
    bool IsRolling = false;
    // The fourth ball of a game, with its own look; set by the generator.
    bool IsHolyBall = false;
    // BallSpriteOrder from wake.
    int BaseSortOrder = 0;
    // Sort-order shift owned by ramps, floors, the mini plunger and guardians.
    int AccumulatedSortOrder = 0;

    // ---- Size ----------------------------------------------------------------
    // The one tween id that every change of the ball's size on the board runs
    // under (ramps, floors, jumps, zones, the guardians' punch, the multiball
    // gate): a newer change kills the older one instead of racing it, so the
    // last trigger crossed sets the size.
    std::string ScaleTweenId() const;

    // ---- Layers ------------------------------------------------------------
    // Moves the ball to newLayer, remembering the layer to come back to
    // (unless the ball is on BallHit, whose own return stays the target), and
    // cancels a pending return from a flipper strike.
    void ChangeLayer(int newLayer);
    void RestoreLayer();
    // BallHit for 0.05 s after a flipper strike, only from the ball's normal
    // layer (never from a ramp or floor layer).
    void FastSwapLayers();
    // The collider is a trigger for 0.05 s (a freshly spawned ball).
    void FastDisableCollider();
    void RestoreCollider();

    // ---- Freeze ------------------------------------------------------------
    void PauseBall();
    void ResumeBall();
    bool IsPaused() const { return _isPaused; }

    // ---- Kind ----------------------------------------------------------------
    // The last two arguments are not used.
    void SetBallType(GlobalDeclarations::PowerUps ballType, float collisionEnableCountdown, bool InfiniteTime);
    GlobalDeclarations::PowerUps GetBallType() const { return _currentBallType; }
    GlobalDeclarations::DeathType GetDeathCausedType();
    // The layers invaders lie on, as the enemy manager had them when the ball started.
    std::uint32_t InvaderLayerMask() const { return _invaderLayerMask; }
    GlobalDeclarations::InvaderType GetEnergyType() const { return _killingEnergyType; }
    void SetEscapingBlackHole(bool escaping) { _escapingBlackHole = escaping; }
    bool GetEscapingBlackHole() const { return _escapingBlackHole; }
    // Waits `duration` seconds of game time, then makes the ball normal.
    engine::Routine _StartNormalBallCountdown(float duration);

    // ---- Multiplier ------------------------------------------------------------
    // Forces the ball multiplier; the sign of a risen multiplier goes to multPos.
    static void ForceScoreMultiplier(int multiplier, int numberOfEnemies, engine::Vector3 multPos);
    // Adds enemies to the chain and returns the resulting ball multiplier.
    int GetScoreMultiplier(int enemiesToAdd);

    // ---- Drawing order -----------------------------------------------------
    void AdjustSpriteRenderersSortOrder(int sortOrderIncrement, std::string_view sortingLayerOnRamp, int minSortOrder);
    void SetSpriteRenderersSortOrder(int sortOrder);

    // ---- Loss --------------------------------------------------------------
    void BallLostInternal();
    void BallLost();

    // ---- Small queries ------------------------------------------------------
    void RestorePreviousVelocity();
    // 2 above 30, 1 above 15, else 0.
    static int GetIndexByMagnitude(float magnitude);
    // Not implemented: writes an error line and does nothing.
    void DOScale();

    // ---- Looks ---------------------------------------------------------------
    // Rolling-surface zones this ball is inside.
    int RollingSurfaces() const { return _rollingSurfaces; }
    void SetIsRolling(bool SoundOnlyRolling);
    void StopRolling();
    void SetTrailRenderersEnabled(bool enabled);
    void SetTrailRendererEnabled(bool enabled, engine::TrailRenderer* trail);
    engine::Routine _EnableTrailNextFrame(bool enabled, engine::Ref<engine::TrailRenderer> trail);
    void SetSlowMotion(bool enabled);
    void SetBallTrail();
    void SetRainbowTrailState();
    void SetNormallBallTrailState(bool force);
    void SetNormalTexture();
    void TransformToRainbow();
    // The inner glow flashes.
    void Shine();
    void DoRolling();

    // ---- Engine entry points ---------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    const engine::MethodTable* Methods() const override;

protected:
    engine::Vector3 _previousPosition{0.0f};
    engine::Vector3 _previousPositionForRollingCalculations{0.0f};
    engine::Vector3 _previousVelocity{0.0f};
    int _outsideRampLayer = GlobalDeclarations::Layers::Ball;
    int _lastRecordedBoardState = -1;
    GlobalDeclarations::InvaderType _killingEnergyType = GlobalDeclarations::InvaderType::Other;
    bool _escapingBlackHole = false;
    bool _internalRolling = false;
    bool _soundOnlyRolling = false;
    float _fullRotationMovementMagnitude = 0.0f;
    engine::Vector3 _cachedVelocity{0.0f};
    engine::Vector2 _cachedOffset{0.0f};
    bool _isPaused = false;
    std::uint32_t _invaderLayerMask = 0;
    bool _isLost = false;
    bool _lastTrailRendererState = true;

    // Child parts, found by path when the ball wakes; any may be missing.
    engine::Ref<engine::GameObject> _normalBall;
    engine::Ref<engine::GameObject> _activeSprite;
    engine::Ref<engine::SpriteRenderer> _mainBallSprite;
    engine::Ref<engine::Animator> _innerGlow;
    engine::Ref<engine::Transform> _maskedSpriteRoot;
    engine::Ref<engine::Material> _ballMaterial;
    engine::Ref<engine::SpriteRenderer> _effectsSpriteRenderer;
    engine::Ref<engine::AfterImageTrail> _rainbowTrail;
    engine::Ref<engine::TrailRenderer> _trailRenderer;
    engine::Ref<engine::SpriteRenderer> _ballGlow;
    engine::Ref<MaskedSpriteOffset> _maskedSpriteOffset;
    engine::Ref<engine::Material> _trailParticlesMaterial;
    engine::Ref<engine::Material> _emissionTrailMaterial;
    engine::Ref<ParticleBasedTrail> _particleBasedTrail;
    int _rollingSurfaces = 0;

private:
    // The effects of a loss and the hand-over to the generator, in one step.
    engine::Routine LossSequence();
    engine::Routine RollingStarted();
    void SwitchOffRainbowTrail();
    // This ball leaves rolling whatever its count; the shared sound stops
    // with the last rolling ball.
    void EndRolling();
    void CollisionEffects(engine::Collision2D& collision);
    void PlaceImpactParticles(engine::GameObject* particles, engine::Collision2D& collision,
                              engine::Vector2 point, engine::Vector2 normal);

    static int _rollingBalls;
    engine::CircleCollider2D* Circle() const;
};

}  // namespace orvane
