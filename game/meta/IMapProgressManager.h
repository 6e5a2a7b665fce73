#pragma once
// The per-level progress store: stars and best score by level number.

namespace orvane {

class IMapProgressManager {
public:
    virtual ~IMapProgressManager() = default;
    virtual int LoadLevelStarsCount(int level) = 0;
    virtual void SaveLevelStarsCount(int level, int starsCount) = 0;
    virtual void ClearLevelProgress(int level) = 0;
    virtual int LoadLevelScore(int level) = 0;
    virtual void SaveLevelScore(int level, int score) = 0;
};

}  // namespace orvane
