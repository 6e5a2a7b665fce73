/*
 * Destroys its own object at Start unless a level manager exists and reports the boss level; a
 * missing manager also removes it.
 */
#include "game/enemies/BossHealthActivator.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/missions/SceneLevelManager.h"

namespace orvane {

void BossHealthActivator::Start() {
    const SceneLevelManager* level = SceneLevelManager::Instance.Get();
    if (level && level->GetCurrentLevel() == BossLevel) return;
    engine::Destroy(gameObject());
}

}  // namespace orvane
