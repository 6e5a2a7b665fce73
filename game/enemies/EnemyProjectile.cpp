/*
 * Puts a shot under the shared freeze: Start lists its object with FreezeLogic, and Freeze and
 * Unfreeze then switch the flag that IsFrozen reports.
 */
#include "game/enemies/EnemyProjectile.h"

#include "engine/scene/GameObject.h"
#include "game/enemies/FreezeLogic.h"

namespace orvane {

void EnemyProjectile::Start() { RegisterWithFreezeManager(); }

void EnemyProjectile::Explode() { gameObject()->SetActive(false); }

void EnemyProjectile::Freeze() { _frozen = true; }

void EnemyProjectile::Unfreeze() { _frozen = false; }

void EnemyProjectile::RegisterWithFreezeManager() { FreezeLogic::RegisterWithFreezeManager(gameObject()); }

}  // namespace orvane
