#pragma once
// The progress store over the stored settings: a level's stars under
// "Level.{0:000}.StarsCount" and its score under "Level.{0:000}.Score" (the
// number zero-padded to at least three digits), integers with default 0.
// The class-wide twins serve callers that keep no store of their own.

#include <string>

#include "game/meta/IMapProgressManager.h"

namespace orvane {

class StoredMapProgressManager : public IMapProgressManager {
public:
    int LoadLevelStarsCount(int level) override { return StaticLoadLevelStarsCount(level); }
    void SaveLevelStarsCount(int level, int starsCount) override { StaticSaveLevelStarsCount(level, starsCount); }
    void ClearLevelProgress(int level) override;
    int LoadLevelScore(int level) override { return StaticLoadLevelScore(level); }
    void SaveLevelScore(int level, int score) override { StaticSaveLevelScore(level, score); }

    static std::string GetStarsLevelKey(int number);
    static std::string GetScoreLevelKey(int number);

    static int StaticLoadLevelStarsCount(int level);
    static void StaticSaveLevelStarsCount(int level, int starsCount);
    static int StaticLoadLevelScore(int level);
    static void StaticSaveLevelScore(int level, int score);
};

}  // namespace orvane
