#include "game/meta/LevelsMap.h"

#include <cstdio>
#include <string>

#include "game/core/HelperMethods.h"
#include "game/missions/MissionConfig.h"

namespace orvane {

engine::Ref<LevelsMap> LevelsMap::Instance;
bool LevelsMap::IsLevelPanelOpen = false;

namespace {

int maxUnlockedOverride = 0;

std::string LevelStarsKey(int level) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "Level.%03d.StarsCount", level);
    return buffer;
}

}  // namespace

int LevelsMap::GetMaxUnlockedLevel() {
    if (maxUnlockedOverride > 0) return maxUnlockedOverride;
    const int levels = static_cast<int>(MissionConfig::LevelConfiguration.size());
    for (int n = levels; n >= 2; --n)
        if (HelperMethods::GetInt(LevelStarsKey(n - 1), 0) > 0) return n;
    return 1;
}

void LevelsMap::OverrideMaxUnlockedLevel(int level) { maxUnlockedOverride = level > 0 ? level : 0; }

void LevelsMap::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

void LevelsMap::ResetStatics() {
    Instance = nullptr;
    IsLevelPanelOpen = false;
    maxUnlockedOverride = 0;
}

}  // namespace orvane
