/*
 * Derives level, rank, score bonus and badge levels from the points and counters that
 * OrvaneMissionManager holds. Points are looked up in the cumulative table PerLevelXP, built on
 * first need, and the level found stays in _cachedLevel, which rank, effect percentage and
 * multiplier all go through. Badge queries skip that cache and read the completion counter on each
 * call. Table, cache and Instance are shared class-level state that ResetStatics empties.
 */
#include "game/missions/ProgressionController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/missions/BadgesConfig.h"
#include "game/missions/OrvaneMissionManager.h"

namespace orvane {

engine::Ref<ProgressionController> ProgressionController::Instance;
std::vector<int> ProgressionController::PerLevelXP;
int ProgressionController::_cachedLevel = -1;

namespace {

// To the nearest whole number, a half going to the even neighbour, clamped to
// the int range.
int RoundHalfEven(double value) {
    const double rounded = std::nearbyint(value);
    // Written as a negation so that NaN, which fails the comparison, also ends here and does not
    // reach the integer cast, where it would be undefined.
    if (!(rounded >= static_cast<double>(INT32_MIN))) return INT32_MIN;
    if (rounded > static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<int>(rounded);
}

}  // namespace

void ProgressionController::Awake() {
    VantorBehaviour2D::Awake();
    // The first controller of the run survives; later copies go.
    if (Instance && Instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    Instance = this;
    _cachedLevel = -1;
    if (PerLevelXP.empty()) InitializeXPArray();
}

// Entry i is the total at which level i ends and level i + 1 begins, so entry 0 stays 0 and each
// later entry adds one rounded step to the one before.
void ProgressionController::InitializeXPArray() {
    const int levels = std::max(GlobalDeclarations::MaxLevel, 1);
    PerLevelXP.assign(static_cast<std::size_t>(levels), 0);
    for (int level = 1; level < levels; ++level) {
        // The step is computed in single precision, then rounded to hundreds.
        const float power = std::pow(static_cast<float>(level), GlobalDeclarations::XPFactor);
        const float step = static_cast<float>(GlobalDeclarations::XPBase) * power;
        // A step of 1249 turns into 12.49, then 12, and adds 1200.
        const int hundreds = RoundHalfEven(static_cast<double>(step) / 100.0);
        const int stepXp = RoundHalfEven(static_cast<double>(hundreds) * 100.0);
        // Summed in 64 bits so that the cap at INT32_MAX is applied before anything can overflow.
        const long long sum = static_cast<long long>(PerLevelXP[static_cast<std::size_t>(level - 1)]) + stepXp;
        PerLevelXP[static_cast<std::size_t>(level)] = static_cast<int>(std::min<long long>(sum, INT32_MAX));
    }
}

// Finds the first entry above the points; its index is the level. With a table starting 0, 100,
// 300, a total of 99 gives level 1 and exactly 100 gives level 2. A negative total gives 0.
int ProgressionController::CalculateLevel() {
    if (PerLevelXP.empty()) InitializeXPArray();
    const int points = OrvaneMissionManager::GetTotalPoints();
    for (std::size_t i = 0; i < PerLevelXP.size(); ++i)
        if (points < PerLevelXP[i]) return static_cast<int>(i);
    // Level 100 is never produced: the top of the table is 101.
    return GlobalDeclarations::MaxLevel + 1;
}

int ProgressionController::GetCurrentLevel(bool forceRefresh) {
    // A negative cache means not computed yet. Points earned later show up only after a forced
    // refresh or a reset of the cache.
    if (_cachedLevel < 0 || forceRefresh) _cachedLevel = CalculateLevel();
    return _cachedLevel;
}

std::string ProgressionController::RankName(GlobalDeclarations::PlayerRanks rank) {
    using Ranks = GlobalDeclarations::PlayerRanks;
    switch (rank) {
    case Ranks::Recruit: return "RECRUIT";
    case Ranks::Ensel: return "ENSEL";
    case Ranks::Lieutenant: return "LIEUTENANT";
    case Ranks::Colonel: return "COLONEL";
    case Ranks::Captain: return "CAPTAIN";
    case Ranks::Admiral: return "ADMIRAL";
    }
    return {};
}

GlobalDeclarations::PlayerRanks ProgressionController::GetCurrentRank() {
    using Ranks = GlobalDeclarations::PlayerRanks;
    const int perRank = GlobalDeclarations::LevelsPerRank;
    if (perRank <= 0) return Ranks::Recruit;
    const int rank = GetCurrentLevel() / perRank;
    if (rank < 0) return Ranks::Recruit;
    // The quotient is used directly as the enumerator value, so the order of PlayerRanks matters;
    // the cap keeps high levels at Admiral.
    return static_cast<Ranks>(std::min(rank, static_cast<int>(Ranks::Admiral)));
}

int ProgressionController::GetCurrentEffectPercentage() {
    const int level = GetCurrentLevel();
    return level == 1 ? 0 : level;
}

float ProgressionController::PerLevelMultiplier() {
    return 1.0f + static_cast<float>(GetCurrentEffectPercentage()) / 100.0f;
}

// The level may be cached while the points are fresh, so currXP can exceed nextLvlXp and the ratio
// is capped. In a level running from 100 to 300, 150 points give 50 of 200, or 0.25, and 350
// points give 250 of 200, returned as 1.
float ProgressionController::GetProgressToNextLevel(int& currXP, int& nextLvlXp) {
    currXP = -1;
    nextLvlXp = -1;
    if (PerLevelXP.empty()) InitializeXPArray();
    const int level = GetCurrentLevel();
    const int length = static_cast<int>(PerLevelXP.size());
    // No table entry for level - 1 or level: the top, or a level below 1.
    if (level < 1 || level >= length) return 1.0f;
    const int base = PerLevelXP[static_cast<std::size_t>(level - 1)];
    currXP = OrvaneMissionManager::GetTotalPoints() - base;
    nextLvlXp = PerLevelXP[static_cast<std::size_t>(level)] - base;
    if (nextLvlXp == 0) return 1.0f;
    return std::min(static_cast<float>(currXP) / static_cast<float>(nextLvlXp), 1.0f);
}

int ProgressionController::GetNextXPFromCurrentLevel(int currentLevel) {
    if (PerLevelXP.empty()) InitializeXPArray();
    const int length = static_cast<int>(PerLevelXP.size());
    if (length < 2) return 0;
    // The table ends at index MaxLevel - 1, so this level has no entry of its own and reports the
    // last span.
    if (currentLevel == GlobalDeclarations::MaxLevel) return PerLevelXP[length - 1] - PerLevelXP[length - 2];
    if (currentLevel == 0) return PerLevelXP[1];
    if (currentLevel >= 1 && currentLevel < length)
        return PerLevelXP[static_cast<std::size_t>(currentLevel)] -
               PerLevelXP[static_cast<std::size_t>(currentLevel - 1)];
    return 0;
}

int ProgressionController::GetBadgeLevelInternal(int timesComplete) {
    int level = 0;
    for (int threshold : GlobalDeclarations::BadgeReqPerLevel) {
        // Stopping at the first unmet threshold relies on ascending order: thresholds 5, 10, 25
        // and a count of 10 give level 2.
        if (timesComplete < threshold) break;
        ++level;
    }
    return level;
}

int ProgressionController::GetBadgeLevel(BadgeType badgeType) {
    const MissionBadge* badge = BadgesConfig::GetMissionBadgeByType(badgeType);
    return badge ? GetBadgeLevel(*badge) : 0;
}

int ProgressionController::GetBadgeLevel(const MissionBadge& badge) {
    return GetBadgeLevelInternal(OrvaneMissionManager::GetAmount(badge.MissionCompletionKey));
}

int ProgressionController::GetBadgeLevel(const MissionBadge& badge, int& currProgress, int& nextLvProgress) {
    const int count = OrvaneMissionManager::GetAmount(badge.MissionCompletionKey);
    const int level = GetBadgeLevelInternal(count);
    const auto& thresholds = GlobalDeclarations::BadgeReqPerLevel;
    if (level >= static_cast<int>(thresholds.size())) {
        currProgress = -1;
        nextLvProgress = -1;
    } else {
        currProgress = count;
        // The level doubles as the index of the first unmet threshold. The value is the full count
        // needed, not what remains.
        nextLvProgress = thresholds[static_cast<std::size_t>(level)];
    }
    return level;
}

float ProgressionController::GetBadgeEffectMultiplier(BadgeType badgeType) {
    if (badgeType == BadgeType::None) return 1.0f;
    const MissionBadge* badge = BadgesConfig::GetMissionBadgeByType(badgeType);
    if (!badge) return 1.0f;
    const int level = GetBadgeLevel(*badge);
    return 1.0f + static_cast<float>(level * badge->BadgeEffectPerLevel) / 100.0f;
}

void ProgressionController::ResetStatics() {
    Instance = nullptr;
    PerLevelXP.clear();
    _cachedLevel = -1;
}

}  // namespace orvane
