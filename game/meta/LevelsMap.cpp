#include "game/meta/LevelsMap.h"

namespace orvane {

engine::Ref<LevelsMap> LevelsMap::Instance;
bool LevelsMap::IsLevelPanelOpen = false;

void LevelsMap::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

void LevelsMap::ResetStatics() {
    Instance = nullptr;
    IsLevelPanelOpen = false;
}

}  // namespace orvane
