/*
 * Derives map progress from the star count stored for each level: CompleteLevel writes the counts
 * that GetMaxUnlockedLevel reads, unless an override is set.
 */
#include "game/meta/LevelsMap.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/scene/Log.h"
#include "game/core/HelperMethods.h"
#include "game/missions/MissionConfig.h"

namespace orvane {

engine::Ref<LevelsMap> LevelsMap::Instance;
bool LevelsMap::IsLevelPanelOpen = false;

namespace {

int maxUnlockedOverride = 0;

}  // namespace

int LevelsMap::GetMaxUnlockedLevel() {
    if (maxUnlockedOverride > 0) return maxUnlockedOverride;
    const int levels = static_cast<int>(MissionConfig::LevelConfiguration.size());
    // Searching downwards makes gaps harmless: with ten levels and stars only on 1 and 4, n = 5
    // finds level 4's stars and returns 5.
    for (int n = levels; n >= 2; --n)
        if (HelperMethods::GetInt(StarsCountKey(n - 1), 0) > 0) return n;
    return 1;
}

// Zero or a negative level removes the override.
void LevelsMap::OverrideMaxUnlockedLevel(int level) { maxUnlockedOverride = level > 0 ? level : 0; }

void LevelsMap::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

// Pads to three digits, so 7 gives "Level.007.StarsCount"; changing the format would orphan saved
// stars.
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
    // Never lowers a stored result: 0 becomes 1, while 3 stays 3.
    HelperMethods::SetInt(key, std::max(HelperMethods::GetInt(key, 0), 1));
}

void LevelsMap::ResetStatics() {
    Instance = nullptr;
    IsLevelPanelOpen = false;
    maxUnlockedOverride = 0;
}

}  // namespace orvane
