#pragma once
// The board's effect pool. Every short-lived effect object (sparkles, shards,
// particles, floating score and multiplier pop-ups, coins, energy atoms,
// enemy shots, boxes, the worm boss, splatter decals) is taken from and given
// back to one object pool through this manager. Callers never name a
// template: each template has a getter that knows its name and, for most,
// how long the object lives before it goes back by itself.
//
// The operations are class-wide and act through the manager in Instance, so
// callers need no handle of their own; with no manager awake (or no pool
// named MainPoolName) a getter logs and returns null. Every spawn happens at
// the origin with no rotation and no parent: the caller places it.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class SpawnPool;
class Transform;
}  // namespace engine

namespace orvane {

class VantorPoolManager : public VantorBehaviour2D {
public:
    // Sort order of the particle renderers as the template gives them.
    static constexpr int KeepTemplateSortOrder = -1000;

    // The manager of the loaded board; a later manager replaces it.
    static engine::Ref<VantorPoolManager> Instance;
    // Sort-order offset of splatter decals; raised by every LeaveSplatter.
    static std::int32_t CurrentSplatterOrder;

    // The pool named MainPoolName, looked up when the manager wakes (and
    // again on use while it is missing).
    engine::Ref<engine::SpawnPool> MainSpawnPool;

    // ---- Pool access.
    // Spawns `name`; a positive despawnIn sends it back after that many seconds.
    static engine::GameObject* InstantiatePooledObject(std::string_view name, engine::Vector3 position,
                                                       engine::Quaternion rotation, float despawnIn);
    // Returns the object after `delay` seconds when the pool holds it as
    // spawned; anything else (never pooled, already back, a fresh copy of a
    // replacement template, no manager) does nothing.
    static void DespawnPooledObject(engine::Transform* toDespawn, float delay);
    static void DespawnPooledObject(engine::GameObject* toDespawn, float delay);

    // ---- Getters. A comment gives the lifetime; the rest the caller returns.
    static engine::GameObject* GetBallExplosionAnimation();  // 0.5 s
    static engine::GameObject* GetBaseExplosion();           // 1 s
    static engine::GameObject* GetBasePieces();              // 2 s
    static engine::GameObject* GetBaseShortCircuit();        // 2 s
    // "BlockLife" followed by the remaining life in decimal; 2 s.
    static engine::GameObject* GetBlockShardsByRemainingLife(int remainingLife);
    static engine::GameObject* GetRedShards();     // "BlockLife0", 2 s
    static engine::GameObject* GetYellowShards();  // "BlockLife1", 2 s
    static engine::GameObject* GetGreenShards();   // "BlockLife2", 2 s
    static engine::GameObject* GetBlueShards();    // "BlockLife3", 2 s
    static engine::GameObject* GetIceBlockShards();  // 2 s
    static engine::GameObject* GetIceBlockMelt();    // 2 s
    // Any sortOrder but KeepTemplateSortOrder becomes the order of every
    // particle renderer of the object.
    static engine::GameObject* GetCoinAppearanceParticle(int sortOrder = KeepTemplateSortOrder);  // 3.5 s
    static engine::GameObject* GetCoinCollectParticle(int sortOrder = KeepTemplateSortOrder);     // 1.5 s
    static engine::GameObject* GetFlyingCoinEffect(int sortOrder = KeepTemplateSortOrder);        // 1.5 s
    static engine::GameObject* GetCoin();
    static engine::GameObject* GetEnergyBall();
    static engine::GameObject* GetRedCoin();
    static engine::GameObject* GetFireBallTransformation();  // 2 s
    static engine::GameObject* GetGrabStarEffect();          // 1.5 s
    // The rainbow variant of each size while the balls are rainbow; 1 s.
    static engine::GameObject* GetImpactSparklesLarge();
    static engine::GameObject* GetImpactSparklesMedium();
    static engine::GameObject* GetImpactSparklesSmall();
    // Large above 30, medium above 15, otherwise small.
    static engine::GameObject* GetNormalCollisionByMagnitude(float collisionMagnitude);
    static engine::GameObject* GetImpactParticleByMagnitude(float collisionMagnitude);
    // The board colour level's laser sparkles, rainbow while the balls are; 1 s.
    static engine::GameObject* GetLaserImpactSparkles();
    static engine::GameObject* GetGreenLaserImpactSparkles();   // 1 s
    static engine::GameObject* GetRedLaserImpactSparkles();     // 1 s
    static engine::GameObject* GetYellowLaserImpactSparkles();  // 1 s
    static engine::GameObject* GetInteractiveLightsCollectedEffect();  // 1 s
    static engine::GameObject* GetMultiplier();
    static engine::GameObject* GetBalVsEnemyEffect();  // 1.5 s
    static engine::GameObject* GetRockHitPieces();     // 2 s
    static engine::GameObject* GetRockHitSplatter();
    static engine::GameObject* GetScore();                 // 1.5 s
    static engine::GameObject* GetProjectileExplosion();   // 1.5 s
    static engine::GameObject* GetBossBlueParticles();
    static engine::GameObject* GetBossOrangeParticles();
    static engine::GameObject* GetSpitParticles();  // 1.5 s
    static engine::GameObject* GetBasicEnemyProjectile();
    static engine::GameObject* GetSplatter();
    static engine::GameObject* GetStarParticle();
    static engine::GameObject* GetStarExplosion();
    static engine::GameObject* GetTargetLock();
    static engine::GameObject* GetBox();
    static engine::GameObject* GetWorm();
    static engine::GameObject* GetRainbowTransformation();  // 1.5 s

    // ---- Splatter.
    // Lays `splatterNumber` decals (at least one) at `point` on
    // collidingObject and returns the "Splatter" object that holds them.
    static engine::GameObject* LeaveSplatter(engine::Color baseColor, engine::Vector3 point, float scale,
                                             engine::GameObject* collidingObject, bool randomSize,
                                             GlobalDeclarations::InvaderType invaderType, float fadeDelay,
                                             int splatterNumber);
    // One decal, still inactive: the caller activates it.
    static engine::GameObject* InternalLeaveSplatter(engine::Color baseColor, engine::Vector3 point, float scale,
                                                     bool randomScale, engine::GameObject* collidingObject,
                                                     GlobalDeclarations::InvaderType invaderType, float fadeDelay);

    void Awake() override;

    static void ResetStatics();

private:
    // The pool of the current manager, looked up again while it is missing.
    static engine::SpawnPool* CurrentPool();
};

}  // namespace orvane
