#pragma once
// The model of an invader: flies into its slot, moves with its formation,
// shoots at the base, can be frozen and dies in one hit. No concrete kind
// exists yet; a kind supplies the abstract operations below.
//
// So far the model has the fields the rest of the game reads and
// writes, the fall at the base-destruction ending, the freeze contract and a
// death sequence the collateral sweeps run.

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/CoreEnemy.h"
#include "game/enemies/IFreezeable.h"

namespace engine {
class GameObject;
}

namespace orvane {

class IFollowPath;

class BaseEnemy : public CoreEnemy, public IFreezeable {
public:
    using DeathType = GlobalDeclarations::DeathType;

    // ---- Set in the content, by the spawner or by the formation.
    bool IsAlive = false;
    bool ShouldMove = false;
    // Its death counts as a kill toward the level's objective.
    bool CountsTowardsWinning = false;
    // It dies in the end-of-level destruction: no death sound.
    bool CollateralDamage = false;
    GlobalDeclarations::InvaderType InvaderType = GlobalDeclarations::InvaderType::Other;
    engine::Vector3 InitialPosition{20.0f, 20.0f, 0.0f};
    bool IsClone = false;
    bool ActivateEffectsDuringEntrance = false;
    // The path that carries the invader, if any (not owned).
    IFollowPath* FollowingPath = nullptr;
    bool LeavesBoardAfterTimeUp = false;
    float TimeToLeaveBoard = 0.0f;
    float EnemyEntranceDelay = 0.0f;
    bool ShootTwice = false;
    engine::Ref<engine::GameObject> GraphicsRoot;
    engine::Ref<engine::GameObject> FrozenGraphicsRoot;
    engine::Ref<engine::GameObject> FireGraphicsRoot;
    engine::Ref<engine::GameObject> EffectsRoot;
    float MoveIntoPositionDuration = 2.5f;
    float EntrySpeedFactor = 1.0f;
    bool IsShielded = false;
    bool RandomizeWhenEnabled = false;

    // The invader drops out of formation: its delayed calls are cancelled and
    // it takes the enemy gravity. The base-destruction ending calls it.
    void Fall();
    // True between Freeze and Unfreeze.
    bool IsFrozen() const { return _frozen; }

    // ---- IFreezeable.
    void Freeze() final;
    void Unfreeze() final;
    void RegisterWithFreezeManager() final;

    // The death routine; the end-of-level sweep runs it on the scheduler with
    // addScore true. Marks the invader dying at once, waits `delay` of game
    // time, pays BaseEnemyScore through the score multipliers when addScore,
    // and destroys the invader's root (the parent of this object, or the
    // object itself when it has none).
    virtual engine::Routine _DeathSequence(engine::Vector3 collisionNormal, engine::Vector3 collisionPoint,
                                           int forceMultiplier, DeathType deathType, float delay, float forceScale,
                                           bool addScore);

    // ---- What a concrete kind supplies.
    virtual void ManualUpdate(engine::Vector3 velocity) = 0;
    virtual void SetVelocity(engine::Vector3 newVelocity) = 0;
    virtual void Shoot() = 0;
    virtual void InitPhysics() = 0;
    virtual void ChangeEnemyType(GlobalDeclarations::InvaderType newType) = 0;
    virtual void SetSortingOrder(int newSortingOrder) = 0;
    virtual void SetSortingLayer(int newSortingLayer) = 0;
    virtual void ScaleEnemy(engine::Vector3 scale, float duration, bool isTo) = 0;
    virtual void MoveEnemy(engine::Vector3 destination, float duration) = 0;
    virtual engine::Vector3 GetBaseScale() = 0;
    virtual void EnablePhysics() = 0;
    virtual void DisablePhysics() = 0;
    virtual void ApplyFlyingForces(engine::Vector3 collisionNormal, float forceScale) = 0;
    virtual void SetGravityScale(float newScale) = 0;
    virtual void ChangeLayer(int newLayer) = 0;
    virtual void ShrinkCollider(float factor) = 0;

    void Awake() override;

protected:
    BaseEnemy() = default;
    virtual void InitMainGraphics() = 0;

    // MoveIntoPositionDuration / EntrySpeedFactor, set when the object wakes.
    float entranceAnimationDuration = 2.5f;
    bool _frozen = false;
};

}  // namespace orvane
