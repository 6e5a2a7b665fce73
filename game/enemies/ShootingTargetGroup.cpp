#include "game/enemies/ShootingTargetGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameplayMusicManager.h"
#include "game/enemies/ShootingTarget.h"

namespace orvane {

engine::Ref<ShootingTargetGroup> ShootingTargetGroup::Instance;
bool ShootingTargetGroup::IsFightingBoss = false;
int ShootingTargetGroup::CurrentTargets = 0;

void ShootingTargetGroup::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

void ShootingTargetGroup::RegisterNewTarget(ShootingTarget* target) {
    _targets.emplace_back(target);
    ++_totalTargets;
    ++_activeTargets;
    CurrentTargets = _activeTargets;
}

void ShootingTargetGroup::SetCurrentWorm(engine::GameObject* worm) { _currentWorm = worm; }
engine::GameObject* ShootingTargetGroup::GetCurrentWorm() const { return _currentWorm.Get(); }

void ShootingTargetGroup::DespawnWorm() {
    // The worm comes back later; the counts stay at one target (the worm).
    if (!IsFightingBoss) return;
    engine::GameObject* worm = _currentWorm.Get();
    if (!worm) return;
    if (GameplayMusicManager::Instance) GameplayMusicManager::Instance->PlayRandomGameplayMusic();
    engine::Destroy(worm);
    _currentWorm = nullptr;
}

void ShootingTargetGroup::ResetStatics() {
    Instance = nullptr;
    IsFightingBoss = false;
    CurrentTargets = 0;
}

}  // namespace orvane
