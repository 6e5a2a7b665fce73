/*
 * Handles an invader's freeze flags, its fall out of formation and a death that runs as a
 * coroutine. The death raises its flags before any wait, so a sweep that tests Dying() skips the
 * invader while its points and destruction are still pending.
 */
#include "game/enemies/BaseEnemy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/enemies/FreezeLogic.h"
#include "game/table/ScoreManager.h"

namespace orvane {

void BaseEnemy::Awake() {
    CoreEnemy::Awake();
    // A factor of 0 keeps the plain duration and avoids the division; 2.5 seconds at factor 2
    // gives 1.25.
    entranceAnimationDuration = EntrySpeedFactor != 0.0f ? MoveIntoPositionDuration / EntrySpeedFactor
                                                         : MoveIntoPositionDuration;
}

void BaseEnemy::Fall() {
    CancelInvoke();
    SetGravityScale(GlobalDeclarations::EnemyGravity);
}

void BaseEnemy::Freeze() {
    _frozen = true;
    ShouldMove = false;
}

void BaseEnemy::Unfreeze() { _frozen = false; }

void BaseEnemy::RegisterWithFreezeManager() { FreezeLogic::RegisterWithFreezeManager(gameObject()); }

engine::Routine BaseEnemy::_DeathSequence(engine::Vector3, engine::Vector3, int, DeathType, float delay, float, bool addScore) {
    _dying = true;
    IsAlive = false;
    // The routine may outlive the invader: every step after a wait checks it.
    const engine::Ref<BaseEnemy> self = this;
    // With a delay of 0 or less nothing is awaited, and scoring and destruction follow in the same
    // step.
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    if (!self) co_return;

    if (addScore && ScoreManager::Instance) {
        const int points =
            ScoreManager::ApplyMultipliers(GlobalDeclarations::BaseEnemyScore, GlobalDeclarations::BadgeType::None);
        ScoreManager::Instance->AddScore(points);
    }

    // The invader's root is the parent of the object that carries the model.
    engine::GameObject* object = gameObject();
    engine::Transform* parent = object->transform()->parent();
    engine::Destroy(parent ? static_cast<engine::Object*>(parent->gameObject()) : object);
}

}  // namespace orvane
