/*
 * Keeps each level's stars and score as separate integers in the settings. Loads and saves go
 * through HelperMethods while clearing deletes from the engine settings directly, so they meet
 * only because they share the same two key builders.
 */
#include "game/meta/StoredMapProgressManager.h"

#include <cstdio>

#include "engine/platform/Settings.h"
#include "game/core/HelperMethods.h"

namespace orvane {

namespace {

// Level 7 with "Score" gives "Level.007.Score"; 1234 keeps its four digits, as the width is a
// minimum. The buffer holds 47 characters, and snprintf cuts a longer key.
std::string LevelKey(int number, const char* field) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "Level.%03d.%s", number, field);
    return buffer;
}

}  // namespace

std::string StoredMapProgressManager::GetStarsLevelKey(int number) { return LevelKey(number, "StarsCount"); }
std::string StoredMapProgressManager::GetScoreLevelKey(int number) { return LevelKey(number, "Score"); }

void StoredMapProgressManager::ClearLevelProgress(int level) {
    engine::Settings::DeleteKey(GetStarsLevelKey(level));
    engine::Settings::DeleteKey(GetScoreLevelKey(level));
}

int StoredMapProgressManager::StaticLoadLevelStarsCount(int level) {
    return HelperMethods::GetInt(GetStarsLevelKey(level), 0);
}

void StoredMapProgressManager::StaticSaveLevelStarsCount(int level, int starsCount) {
    HelperMethods::SetInt(GetStarsLevelKey(level), starsCount);
}

int StoredMapProgressManager::StaticLoadLevelScore(int level) {
    return HelperMethods::GetInt(GetScoreLevelKey(level), 0);
}

void StoredMapProgressManager::StaticSaveLevelScore(int level, int score) {
    HelperMethods::SetInt(GetScoreLevelKey(level), score);
}

}  // namespace orvane
