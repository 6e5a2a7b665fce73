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
class TrailRenderer;
class Transform;
}  // namespace engine

namespace orvane {

class Ball2d : public VantorBehaviour2D {
public:
    // ---- Class-wide values ------------------------------------------------
    // The ball multiplier of scoring; 1 when the class is first used.
    static int GlobalScoreMultiplier;
    // Enemies counted for the chain multiplier.
    static int GlobalNumberOfEnemiesInChain;
    // Rolling-surface zones entered and not yet left, by any ball.
    static int RollingSurfacesCount;
    static void ResetStatics();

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

    // ---- Kind ----------------------------------------------------------------
    // The last two arguments are not used.
    void SetBallType(GlobalDeclarations::PowerUps ballType, float collisionEnableCountdown, bool InfiniteTime);
    GlobalDeclarations::PowerUps GetBallType() const { return _currentBallType; }
    GlobalDeclarations::DeathType GetDeathCausedType();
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
    // The hooks the table calls; the fuller looks (rolling sphere, impact
    // sounds and sparks, the particle trail) come with the ball's looks.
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

private:
    // The effects of a loss and the hand-over to the generator, in one step.
    engine::Routine LossSequence();
    engine::Routine RollingStarted();
    void SwitchOffRainbowTrail();
    engine::CircleCollider2D* Circle() const;
};

}  // namespace orvane
