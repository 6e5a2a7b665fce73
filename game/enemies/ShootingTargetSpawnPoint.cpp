/*
 * Replaces the marker object with an instance of the target template when it starts.
 */
#include "game/enemies/ShootingTargetSpawnPoint.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/enemies/EnemyManager.h"

namespace orvane {

void ShootingTargetSpawnPoint::Start() {
    const EnemyManager* enemies = EnemyManager::Instance.Get();
    const engine::Template* target = enemies ? enemies->ShootingTargetTemplate : nullptr;
    if (target) {
        engine::Instantiate(*target, transform()->position(), transform()->rotation(), transform()->parent());
    } else {
        engine::Log::Warning("ShootingTargetSpawnPoint: no shooting target template to place");
    }
    // The marker goes even when there was no template; its place then stays empty and the warning
    // is the only trace.
    engine::Destroy(gameObject());
}

}  // namespace orvane
