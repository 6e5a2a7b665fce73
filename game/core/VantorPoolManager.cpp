/*
 * Spawns and returns the board's effect objects through one named pool, and lays groups of
 * splatter decals on surfaces. The getters pass through small helpers into
 * InstantiatePooledObject, which finds the pool through Instance and schedules the return when a
 * lifetime is given. LeaveSplatter has InternalLeaveSplatter prepare one inactive decal at a time,
 * then parents, measures and activates it. The decal order counter is static and Awake leaves it
 * alone, so it carries over from one manager to the next until ResetStatics.
 */
#include "game/core/VantorPoolManager.h"

#include <algorithm>
#include <limits>

#include "engine/motion/PoolManager.h"
#include "engine/motion/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/HelperMethods.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/SplatSurfaceSortingOrder.h"
#include "game/enemies/Splatter.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardStateManager.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

// Lifetimes, in seconds, of the effects that go back to the pool by themselves.
constexpr float kBallExplosionLife = 0.5f;
constexpr float kShortLife = 1.0f;
constexpr float kMediumLife = 1.5f;
constexpr float kLongLife = 2.0f;
constexpr float kCoinAppearanceLife = 3.5f;

// Collision magnitudes above which the bigger sparkles play.
constexpr float kLargeImpactMagnitude = 30.0f;
// Both limits are exclusive, so a hit of exactly this magnitude still counts as small.
constexpr float kMediumImpactMagnitude = 15.0f;

// Adds in 64 bits, where two 32-bit values cannot overflow, and clamps the result: 2147483647 + 1
// stays 2147483647. A sort order that wrapped to a negative number would put the newest decals
// beneath the oldest.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

// With no ball generator alive the answer is false, so the sparkle getters fall back to their
// normal variants.
bool BallsAreRainbow() {
    const BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    return generator && generator->IsRainbowBalls();
}

// A plain getter whose object the caller returns.
engine::GameObject* SpawnForCaller(std::string_view name) {
    // A lifetime of zero schedules no return, because InstantiatePooledObject acts on positive
    // values alone. The object stays out until someone hands it to DespawnPooledObject.
    return VantorPoolManager::InstantiatePooledObject(name, GD::VECTOR_ZERO, GD::QUATERNION_IDENTITY, 0.0f);
}

// A plain getter whose object goes back by itself after `lifetime` seconds.
engine::GameObject* SpawnFor(std::string_view name, float lifetime) {
    return VantorPoolManager::InstantiatePooledObject(name, GD::VECTOR_ZERO, GD::QUATERNION_IDENTITY, lifetime);
}

// Passes null straight through, so a getter can wrap a spawn that may have failed. The keep value
// is a reserved number: -1000 cannot be requested as a real sort order.
engine::GameObject* WithSortOrder(engine::GameObject* object, int sortOrder) {
    if (object && sortOrder != VantorPoolManager::KeepTemplateSortOrder)
        HelperMethods::ChangeParticleRendererSortOrder(object, sortOrder);
    return object;
}

// The length of the scale vector, so a scale of (1, 1, 1) gives about 1.73 and a mirrored axis
// counts the same as a plain one. It serves to rank decals against each other, not as a size in
// world units.
float ScaleMagnitude(const engine::Transform* transform) {
    return transform ? glm::length(transform->localScale()) : 0.0f;
}

}  // namespace

engine::Ref<VantorPoolManager> VantorPoolManager::Instance;
std::int32_t VantorPoolManager::CurrentSplatterOrder = 0;

void VantorPoolManager::ResetStatics() {
    Instance.Reset();
    CurrentSplatterOrder = 0;
}

void VantorPoolManager::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    // May find nothing yet; CurrentPool repeats the lookup on use.
    MainSpawnPool = engine::PoolManager::Find(GD::MainPoolName);
    callbackFlags_ = 0;
}

engine::SpawnPool* VantorPoolManager::CurrentPool() {
    VantorPoolManager* manager = Instance.Get();
    if (!manager) return nullptr;
    // The pool may wake after the manager within one scene build.
    if (!manager->MainSpawnPool) manager->MainSpawnPool = engine::PoolManager::Find(GD::MainPoolName);
    return manager->MainSpawnPool.Get();
}

// ---- Pool access -----------------------------------------------------------------

engine::GameObject* VantorPoolManager::InstantiatePooledObject(std::string_view name, engine::Vector3 position,
                                                               engine::Quaternion rotation, float despawnIn) {
    // Fails softly: with no pool it logs the wanted name and returns null, which the getters hand
    // on, so callers have to check what they get.
    engine::SpawnPool* pool = CurrentPool();
    if (!pool) {
        engine::Log::Warning("VantorPoolManager: no pool named \"" + GD::MainPoolName + "\" to spawn \"" +
                             std::string(name) + "\" from");
        return nullptr;
    }
    engine::GameObject* spawned = pool->Spawn(name, position, rotation);
    // Scheduled through DespawnPooledObject, so the same check that the pool holds the object as
    // spawned applies here. Zero or a negative despawnIn leaves the return to the caller.
    if (spawned && despawnIn > 0.0f) DespawnPooledObject(spawned, despawnIn);
    return spawned;
}

void VantorPoolManager::DespawnPooledObject(engine::Transform* toDespawn, float delay) {
    // The conditional yields a GameObject pointer even for a null transform, so this calls the
    // other overload and not itself.
    DespawnPooledObject(toDespawn ? toDespawn->gameObject() : nullptr, delay);
}

void VantorPoolManager::DespawnPooledObject(engine::GameObject* toDespawn, float delay) {
    if (!toDespawn) return;
    engine::SpawnPool* pool = CurrentPool();
    // Objects that did not come from this pool, or went back already, stop here, so callers may
    // pass any live object, such as a decal copied from a surface's own template.
    if (!pool || !pool->IsSpawned(toDespawn)) return;
    // A negative delay counts as zero.
    pool->Despawn(toDespawn, std::max(delay, 0.0f));
}

// ---- Getters ---------------------------------------------------------------------

engine::GameObject* VantorPoolManager::GetBallExplosionAnimation() {
    return SpawnFor(GD::BallExplosionAnimation, kBallExplosionLife);
}
engine::GameObject* VantorPoolManager::GetBaseExplosion() { return SpawnFor(GD::BaseExplosion, kShortLife); }
engine::GameObject* VantorPoolManager::GetBasePieces() { return SpawnFor(GD::BasePieces, kLongLife); }
engine::GameObject* VantorPoolManager::GetBaseShortCircuit() { return SpawnFor(GD::BaseShortCircuit, kLongLife); }

engine::GameObject* VantorPoolManager::GetBlockShardsByRemainingLife(int remainingLife) {
    // The number is not clamped: 7 asks for "BlockLife7", so the pool needs a template for each
    // life value that callers pass.
    return SpawnFor(GD::BlockLifeBase + std::to_string(remainingLife), kLongLife);
}
engine::GameObject* VantorPoolManager::GetRedShards() { return GetBlockShardsByRemainingLife(0); }
engine::GameObject* VantorPoolManager::GetYellowShards() { return GetBlockShardsByRemainingLife(1); }
engine::GameObject* VantorPoolManager::GetGreenShards() { return GetBlockShardsByRemainingLife(2); }
engine::GameObject* VantorPoolManager::GetBlueShards() { return GetBlockShardsByRemainingLife(3); }
engine::GameObject* VantorPoolManager::GetIceBlockShards() { return SpawnFor(GD::IceBlockPrefab, kLongLife); }
engine::GameObject* VantorPoolManager::GetIceBlockMelt() { return SpawnFor(GD::IceBlockMelt, kLongLife); }

engine::GameObject* VantorPoolManager::GetCoinAppearanceParticle(int sortOrder) {
    return WithSortOrder(SpawnFor(GD::CoinAppearanceParticles, kCoinAppearanceLife), sortOrder);
}
engine::GameObject* VantorPoolManager::GetCoinCollectParticle(int sortOrder) {
    return WithSortOrder(SpawnFor(GD::CoinCollectParticles, kMediumLife), sortOrder);
}
engine::GameObject* VantorPoolManager::GetFlyingCoinEffect(int sortOrder) {
    return WithSortOrder(SpawnFor(GD::FlyingCoinParticles, kMediumLife), sortOrder);
}

engine::GameObject* VantorPoolManager::GetCoin() { return SpawnForCaller(GD::CoinPrefab); }
engine::GameObject* VantorPoolManager::GetEnergyBall() { return SpawnForCaller(GD::EnergyBallPrefab); }
engine::GameObject* VantorPoolManager::GetRedCoin() { return SpawnForCaller(GD::RedCoinPrefab); }
engine::GameObject* VantorPoolManager::GetFireBallTransformation() {
    return SpawnFor(GD::FireBallTransformation, kLongLife);
}
engine::GameObject* VantorPoolManager::GetGrabStarEffect() { return SpawnFor(GD::GrabStarEffect, kMediumLife); }

engine::GameObject* VantorPoolManager::GetImpactSparklesLarge() {
    return SpawnFor(BallsAreRainbow() ? GD::ImpactSparklesLargeRainbow : GD::ImpactSparklesLarge, kShortLife);
}
engine::GameObject* VantorPoolManager::GetImpactSparklesMedium() {
    return SpawnFor(BallsAreRainbow() ? GD::ImpactSparklesMediumRainbow : GD::ImpactSparklesMedium, kShortLife);
}
engine::GameObject* VantorPoolManager::GetImpactSparklesSmall() {
    return SpawnFor(BallsAreRainbow() ? GD::ImpactSparklesSmallRainbow : GD::ImpactSparklesSmall, kShortLife);
}

// The larger limit has to be tested first, since a magnitude above 30 is also above 15. With the
// exclusive limits, 30.5 gives large, exactly 30 gives medium and exactly 15 gives small.
engine::GameObject* VantorPoolManager::GetNormalCollisionByMagnitude(float collisionMagnitude) {
    if (collisionMagnitude > kLargeImpactMagnitude) return GetImpactSparklesLarge();
    if (collisionMagnitude > kMediumImpactMagnitude) return GetImpactSparklesMedium();
    return GetImpactSparklesSmall();
}
engine::GameObject* VantorPoolManager::GetImpactParticleByMagnitude(float collisionMagnitude) {
    return GetNormalCollisionByMagnitude(collisionMagnitude);
}

engine::GameObject* VantorPoolManager::GetLaserImpactSparkles() {
    // Rainbow balls take precedence over the board's colour level, so the board is not consulted
    // while they last.
    if (BallsAreRainbow()) return SpawnFor(GD::LaserImpactSparkleRainbow, kShortLife);
    // Without a board state the board is at its first colour level.
    const BoardStateManager* board = BoardStateManager::Instance.Get();
    const std::string name = board ? board->GetCurrentLaserSparkleName() : GD::LaserImpactSparkleGreen;
    // The name is kept in a local string, so the view passed on here stays valid throughout the
    // spawn.
    return SpawnFor(name, kShortLife);
}
engine::GameObject* VantorPoolManager::GetGreenLaserImpactSparkles() {
    return SpawnFor(GD::LaserImpactSparkleGreen, kShortLife);
}
engine::GameObject* VantorPoolManager::GetRedLaserImpactSparkles() {
    return SpawnFor(GD::LaserImpactSparkleRed, kShortLife);
}
engine::GameObject* VantorPoolManager::GetYellowLaserImpactSparkles() {
    return SpawnFor(GD::LaserImpactSparkleYellow, kShortLife);
}
engine::GameObject* VantorPoolManager::GetInteractiveLightsCollectedEffect() {
    return SpawnFor(GD::InteractableLightsActivate, kShortLife);
}

engine::GameObject* VantorPoolManager::GetMultiplier() { return SpawnForCaller(GD::MultiplierRootPrefab); }
engine::GameObject* VantorPoolManager::GetBalVsEnemyEffect() { return SpawnFor(GD::NormalBallVsEnemy, kMediumLife); }
engine::GameObject* VantorPoolManager::GetRockHitPieces() { return SpawnFor(GD::RockHitEffect, kLongLife); }
engine::GameObject* VantorPoolManager::GetRockHitSplatter() { return SpawnForCaller(GD::RockHitSplatter); }
engine::GameObject* VantorPoolManager::GetScore() { return SpawnFor(GD::ScoreRootPrefab, kMediumLife); }
engine::GameObject* VantorPoolManager::GetProjectileExplosion() {
    return SpawnFor(GD::SpitExplosionParticles, kMediumLife);
}
engine::GameObject* VantorPoolManager::GetBossBlueParticles() { return SpawnForCaller(GD::BossBlueParticles); }
engine::GameObject* VantorPoolManager::GetBossOrangeParticles() { return SpawnForCaller(GD::BossOrangeParticles); }
engine::GameObject* VantorPoolManager::GetSpitParticles() { return SpawnFor(GD::SpitParticles, kMediumLife); }
engine::GameObject* VantorPoolManager::GetBasicEnemyProjectile() { return SpawnForCaller(GD::SpitShot); }
engine::GameObject* VantorPoolManager::GetSplatter() { return SpawnForCaller(GD::SplatterPrefab); }
engine::GameObject* VantorPoolManager::GetStarParticle() { return SpawnForCaller(GD::StarCollectParticle); }
engine::GameObject* VantorPoolManager::GetStarExplosion() { return SpawnForCaller(GD::StarExplosionParticles); }
engine::GameObject* VantorPoolManager::GetTargetLock() { return SpawnForCaller(GD::TargetLockPrefab); }
engine::GameObject* VantorPoolManager::GetBox() { return SpawnForCaller(GD::BoxPrefab); }
engine::GameObject* VantorPoolManager::GetWorm() { return SpawnForCaller(GD::WormPrefab); }
engine::GameObject* VantorPoolManager::GetRainbowTransformation() {
    return SpawnFor(GD::RainbowTransformPrefab, kMediumLife);
}

// ---- Splatter --------------------------------------------------------------------

engine::GameObject* VantorPoolManager::LeaveSplatter(engine::Color baseColor, engine::Vector3 point, float scale,
                                                     engine::GameObject* collidingObject, bool randomSize,
                                                     GlobalDeclarations::InvaderType invaderType, float fadeDelay,
                                                     int splatterNumber) {
    // Raised once per group and before any decal is made, so the decals of one group share an
    // offset and a later group on the same surface gets a higher one. It rises even when the
    // surface gives no sort order.
    CurrentSplatterOrder = SaturatingAdd(CurrentSplatterOrder, 1);
    engine::GameObject* container = engine::GameObject::Create("Splatter");

    // A group always holds at least one decal, so the alpha split is defined.
    const int decals = std::max(splatterNumber, 1);
    engine::Color decalColor = baseColor;
    // Splits the alpha so that overlapping decals do not add up to a much darker blot: 0.9 over 3
    // decals is 0.3 each, before the cap at MaxAlpha. A splatterNumber of 0 or less counts as one
    // decal, which keeps the divisor positive.
    decalColor.a = std::min(baseColor.a / static_cast<float>(decals), GD::MaxAlpha);

    // The biggest decal is drawn above its siblings; the first laid wins a tie.
    // Sizes are compared as laid: a decal that fades in shrinks once active.
    engine::GameObject* largest = nullptr;
    float largestSize = 0.0f;
    for (int i = 0; i < decals; ++i) {
        engine::GameObject* decal =
            InternalLeaveSplatter(decalColor, point, scale, randomSize, collidingObject, invaderType, fadeDelay);
        // A decal that could not be made is skipped. If all of them fail, the container is still
        // returned, just empty.
        if (!decal) continue;
        decal->transform()->SetParent(container->transform(), true);
        const float size = ScaleMagnitude(decal->transform());
        // The test for no largest yet lets the first decal in whatever its size, and the strict
        // comparison keeps the earlier one on a tie: sizes 1.2, 1.5, 1.5 pick the second.
        if (!largest || size > largestSize) {
            largest = decal;
            largestSize = size;
        }
        // Activated last, once its colour, sprite, order and place are set, so code that runs on
        // activation finds them filled in.
        decal->SetActive(true);
    }
    // Done after the loop, when every decal is active, so the extra step is added to the order the
    // renderer holds by then. Raising it earlier could be undone by activation.
    if (largest) {
        if (engine::SpriteRenderer* renderer = largest->GetComponent<engine::SpriteRenderer>())
            renderer->SetSortingOrder(SaturatingAdd(renderer->sortingOrder(), 1));
    }

    // Attaching the container ties the whole group to the surface, decals included. Without a
    // colliding object the group stays unparented.
    if (collidingObject) container->transform()->SetParent(collidingObject->transform(), true);
    return container;
}

// Prepares one decal from either the surface's own template or the pool: fills in its Splatter
// settings, then scales, turns and places it. It returns null when neither source yields an
// object.
engine::GameObject* VantorPoolManager::InternalLeaveSplatter(engine::Color baseColor, engine::Vector3 point,
                                                             float scale, bool randomScale,
                                                             engine::GameObject* collidingObject,
                                                             GlobalDeclarations::InvaderType invaderType,
                                                             float fadeDelay) {
    // Colour: a random intensity on red, green and blue; the alpha as given.
    const float intensity = engine::Random::Range(GD::MinColorIntensity, GD::MaxColorIntensity);
    // One factor for all three channels changes the brightness but keeps their ratio: at intensity
    // 0.8, (1, 0.5, 0) becomes (0.8, 0.4, 0). The alpha is left out because LeaveSplatter has
    // already divided it.
    const engine::Color color{baseColor.r * intensity, baseColor.g * intensity, baseColor.b * intensity, baseColor.a};

    // How the surface wants its decals drawn, when it says.
    std::optional<std::int32_t> sortOrder;
    std::int32_t sortingLayer = 0;
    const engine::Template* replacement = nullptr;
    if (collidingObject) {
        if (const SplatSurfaceSortingOrder* surface = collidingObject->GetComponent<SplatSurfaceSortingOrder>()) {
            // A surface order of 10 with the counter at 5 gives 15. When the surface has no such
            // component, sortOrder stays empty and so differs from an explicit order of 0.
            sortOrder = SaturatingAdd(surface->SortingLayerOrder, CurrentSplatterOrder);
            sortingLayer = surface->SortingLayer;
            replacement = surface->ReplaceWithThisPrefab;
        }
    }

    // A surface's own decal is a fresh copy, never pooled.
    engine::GameObject* decal = replacement ? engine::Instantiate(*replacement) : GetSplatter();
    if (!decal) return nullptr;
    // Switched off before its fields are written, so it does not show half-configured.
    decal->SetActive(false);

    // An object without a Splatter component skips the settings but is still scaled, turned and
    // placed below.
    if (Splatter* splatter = decal->GetComponent<Splatter>()) {
        splatter->SplatterColor = color;
        engine::Sprite* sprite = nullptr;
        if (const EnemyManager* enemies = EnemyManager::Instance.Get()) sprite = enemies->GetRandomSplatSprite(invaderType);
        // Without a sprite of its own the decal keeps the template's.
        if (!sprite) {
            if (const engine::SpriteRenderer* renderer = decal->GetComponent<engine::SpriteRenderer>())
                sprite = renderer->sprite();
        }
        splatter->SplatterSprite = sprite;
        splatter->SortOrder = sortOrder;
        splatter->SortingLayer = sortingLayer;
        splatter->IsActiveInScene = true;
        splatter->FadeDuration = fadeDelay;
    }

    engine::Transform* transform = decal->transform();
    // Multiplies the requested scale instead of replacing it: a scale of 2 and a random factor of
    // 1.5 give 3.
    if (randomScale) scale *= engine::Random::Range(GD::MinSplatterRange, GD::MaxSplatterRange);
    // Works on top of the object's own scale, so a template that is wider than tall keeps its
    // proportions.
    transform->SetLocalScale(transform->localScale() * scale);

    engine::Vector3 euler = transform->eulerAngles();
    // Only the z angle is replaced, which turns the decal within the board plane and keeps any
    // tilt it has around x and y.
    euler.z = engine::Random::Range(GD::MinSplatterAngle, GD::MaxSplatterAngle);
    transform->SetEulerAngles(euler);
    transform->SetPosition(point);
    return decal;
}

}  // namespace orvane
