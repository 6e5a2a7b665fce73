#include "game/meta/LevelsMap.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/Log.h"
#include "game/core/HelperMethods.h"

namespace orvane {

engine::Ref<LevelsMap> LevelsMap::Instance;
bool LevelsMap::IsLevelPanelOpen = false;

void LevelsMap::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

std::string LevelsMap::StarsCountKey(int number) {
    char key[32];
    std::snprintf(key, sizeof key, "Level.%03d.StarsCount", number);
    return key;
}

void LevelsMap::CompleteLevel(int number) {
    if (number < 1) {
        engine::Log::Error("Can't complete locked level " + std::to_string(number) + ".");
        return;
    }
    const std::string key = StarsCountKey(number);
    HelperMethods::SetInt(key, std::max(HelperMethods::GetInt(key, 0), 1));
}

void LevelsMap::ResetStatics() {
    Instance = nullptr;
    IsLevelPanelOpen = false;
}

}  // namespace orvane
