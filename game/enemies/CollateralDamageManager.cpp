/*
 * Gathers invaders into lists of Refs and kills them through one shared step, GenericExplosion,
 * which also bursts the bombs passed along. Public calls pick the victims, then a coroutine runs
 * that step, either before its first wait or one frame later. Because targets can vanish in
 * between, the lists hold Refs and each one is tested again just before use.
 */
#include "game/enemies/CollateralDamageManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Runtime.h"
#include "game/enemies/BaseEnemy.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/table/Ball2d.h"

namespace orvane {

engine::Ref<CollateralDamageManager> CollateralDamageManager::Instance;

namespace {

// With livingOnly false the list may include invaders already dying; GenericExplosion filters
// those out later.
std::vector<engine::Ref<BaseEnemy>> ActiveInvaders(bool livingOnly) {
    std::vector<engine::Ref<BaseEnemy>> out;
    for (BaseEnemy* enemy : engine::FindObjectsOfType<BaseEnemy>())
        if (!livingOnly || !enemy->Dying()) out.emplace_back(enemy);
    return out;
}

}  // namespace

void CollateralDamageManager::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

// Raw pointers become Refs here, before any routine waits, because a raw pointer could not be
// tested once its object is gone.
std::vector<engine::Ref<engine::GameObject>> CollateralDamageManager::ToRefs(
    const std::vector<engine::GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

void CollateralDamageManager::ExplodeAllEnemies(const std::vector<engine::GameObject*>& otherTargets) {
    ExplodeAllEnemies(ToRefs(otherTargets));
}

void CollateralDamageManager::ExplodeAllEnemies(const std::vector<engine::Ref<engine::GameObject>>& otherTargets) {
    StartCoroutine(EndLevelExplosion(ActiveInvaders(false), GlobalDeclarations::VECTOR_ZERO, otherTargets));
}

void CollateralDamageManager::ExplodeRandomEnemies(int quantity, DeathType deathType, engine::Vector3 explosionPosition,
                                                   const std::vector<engine::GameObject*>& otherTargets) {
    ExplodeRandomEnemies(quantity, deathType, explosionPosition, ToRefs(otherTargets));
}

void CollateralDamageManager::ExplodeRandomEnemies(int quantity, DeathType deathType, engine::Vector3 explosionPosition,
                                                   const std::vector<engine::Ref<engine::GameObject>>& otherTargets) {
    std::vector<engine::Ref<BaseEnemy>> living = ActiveInvaders(true);
    const int count = static_cast<int>(living.size());
    // Asking for 5 with 3 living picks 3; a quantity of zero or less picks none, though the bombs
    // are still passed on.
    quantity = std::min(quantity, count);

    // A random key in [0, count) for each; equal keys keep their order.
    std::vector<std::pair<int, engine::Ref<BaseEnemy>>> keyed;
    keyed.reserve(living.size());
    // With no living invaders this loop never runs, so no key is drawn from an empty range.
    for (auto& enemy : living) keyed.emplace_back(engine::Random::Range(0, count), enemy);
    // Keys 2, 0, 2 for invaders A, B, C sort to B, A, C, so a quantity of 2 takes B and A. The
    // sort must be stable for A to stay ahead of C.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<engine::Ref<BaseEnemy>> chosen;
    for (int i = 0; i < quantity; ++i) chosen.push_back(keyed[static_cast<std::size_t>(i)].second);
    KillEnemiesDeferred(deathType, chosen, explosionPosition, otherTargets);
}

void CollateralDamageManager::KillEnemiesDeferred(DeathType deathType, const std::vector<engine::Ref<BaseEnemy>>& enemies,
                                                  engine::Vector3 explosionPosition,
                                                  const std::vector<engine::Ref<engine::GameObject>>& otherTargets) {
    if (deathType == DeathType::EndLevel) {
        StartCoroutine(EndLevelExplosion(enemies, explosionPosition, otherTargets));
    } else if (deathType == DeathType::StarParticle) {
        StartCoroutine(StarExplosion(enemies, explosionPosition, otherTargets));
    }
}

void CollateralDamageManager::GenericExplosion(const std::vector<engine::Ref<BaseEnemy>>& enemies,
                                               engine::Vector3 explosionPosition,
                                               const std::vector<engine::Ref<engine::GameObject>>& otherTargets,
                                               DeathType deathType) {
    for (const auto& ref : enemies) {
        BaseEnemy* enemy = ref.Get();
        // An invader already dying is left to its own death.
        if (!enemy || enemy->Dying()) continue;
        // Raised before the sequence is created, so an overriding death sequence can read it from
        // its first step.
        enemy->CollateralDamage = true;
        // BaseEnemy's own sequence ignores the direction, position, multiplier, type and force
        // arguments; they matter to an override. The zero delay means it pays and destroys without
        // waiting.
        StartHandledCoroutine(enemy->_DeathSequence(GlobalDeclarations::VECTOR_LEFT, explosionPosition,
                                                    Ball2d::GlobalScoreMultiplier, deathType, 0.0f, 0.0f, true));
    }
    for (const auto& ref : otherTargets) {
        engine::GameObject* bomb = ref.Get();
        if (!bomb) continue;
        // Targets without an EnemyProjectile component are passed over.
        if (auto* shot = bomb->GetComponent<EnemyProjectile>()) shot->Explode();
    }
}

engine::Routine CollateralDamageManager::EndLevelExplosion(std::vector<engine::Ref<BaseEnemy>> enemies,
                                                           engine::Vector3 explosionPosition,
                                                           std::vector<engine::Ref<engine::GameObject>> otherTargets) {
    // EndLevel selects this routine in KillEnemiesDeferred, but the death sequences receive
    // NormalDeath.
    GenericExplosion(enemies, explosionPosition, otherTargets, DeathType::NormalDeath);
    co_await engine::NextFrame();
}

// The lists are taken by value so that the coroutine owns copies; references to the caller's
// vectors could dangle after the first wait.
engine::Routine CollateralDamageManager::StarExplosion(std::vector<engine::Ref<BaseEnemy>> enemies,
                                                       engine::Vector3 explosionPosition,
                                                       std::vector<engine::Ref<engine::GameObject>> otherTargets) {
    co_await engine::NextFrame();
    GenericExplosion(enemies, explosionPosition, otherTargets, DeathType::StarParticle);
}

void CollateralDamageManager::ResetStatics() { Instance = nullptr; }

}  // namespace orvane
