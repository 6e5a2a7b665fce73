/*
 * The lookup leaves its argument unnamed and hands out whatever CoinShower refers to, so callers
 * must be ready for null when the scene sets nothing.
 */
#include "game/table/BonusLevelManager.h"

#include "engine/scene/GameObject.h"

namespace orvane {

engine::Ref<BonusLevelManager> BonusLevelManager::Instance;

BonusLevelManager::BonusLevelManager() { callbackFlags_ = 0; }

void BonusLevelManager::ResetStatics() { Instance.Reset(); }

void BonusLevelManager::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

engine::GameObject* BonusLevelManager::GetBonusLevelByType(GlobalDeclarations::BonusLevelType) const {
    return CoinShower.Get();
}

}  // namespace orvane
