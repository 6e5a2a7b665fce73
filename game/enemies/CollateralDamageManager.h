#pragma once
// Kills invaders in bulk: the end-of-level sweep of every invader still on
// the board (and the bombs in flight), and the random volley that picks some
// living invaders. So far it has the picking and the deaths, without the star
// projectiles and the kill cam of the volley.

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class BaseEnemy;

class CollateralDamageManager : public VantorBehaviour2D {
public:
    using DeathType = GlobalDeclarations::DeathType;

    static engine::Ref<CollateralDamageManager> Instance;

    // Every active invader and the given bombs die from the origin; the
    // sweep runs on the engine's routine runner and ends one frame later.
    void ExplodeAllEnemies(const std::vector<engine::GameObject*>& otherTargets);
    void ExplodeAllEnemies(const std::vector<engine::Ref<engine::GameObject>>& otherTargets);
    // Up to `quantity` living invaders in a random order (a key drawn from
    // [0, living) for each, ties keeping their order) and the given bombs die
    // the deathType's way, deferred to the next frame.
    void ExplodeRandomEnemies(int quantity, DeathType deathType, engine::Vector3 explosionPosition,
                              const std::vector<engine::GameObject*>& otherTargets);
    void ExplodeRandomEnemies(int quantity, DeathType deathType, engine::Vector3 explosionPosition,
                              const std::vector<engine::Ref<engine::GameObject>>& otherTargets);
    // EndLevel and StarParticle start their routine; any other type nothing.
    void KillEnemiesDeferred(DeathType deathType, const std::vector<engine::Ref<BaseEnemy>>& enemies,
                             engine::Vector3 explosionPosition,
                             const std::vector<engine::Ref<engine::GameObject>>& otherTargets);
    // Each invader that exists and is not dying starts its death sequence on
    // the scheduler (points added, no death sound); then each bomb bursts.
    void GenericExplosion(const std::vector<engine::Ref<BaseEnemy>>& enemies, engine::Vector3 explosionPosition,
                          const std::vector<engine::Ref<engine::GameObject>>& otherTargets, DeathType deathType);

    void Awake() override;

    static void ResetStatics();

private:
    // GenericExplosion at once; ends one frame later.
    engine::Routine EndLevelExplosion(std::vector<engine::Ref<BaseEnemy>> enemies, engine::Vector3 explosionPosition,
                                      std::vector<engine::Ref<engine::GameObject>> otherTargets);
    // The volley's deaths one frame later (the stars' flight is not modelled).
    engine::Routine StarExplosion(std::vector<engine::Ref<BaseEnemy>> enemies, engine::Vector3 explosionPosition,
                                  std::vector<engine::Ref<engine::GameObject>> otherTargets);
    static std::vector<engine::Ref<engine::GameObject>> ToRefs(const std::vector<engine::GameObject*>& objects);
};

}  // namespace orvane
