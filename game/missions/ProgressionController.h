#pragma once
// The player's progression, computed from stored counters: the level (1 to
// 99, then 101) from the lifetime points, the rank, the one-percent-per-level
// score bonus, and each mission kind's badge level from its completion count.
// The level is cached and recomputed only when asked to (the end-of-game
// tally), so bonuses during play use the level reached before the game.
//
// Every operation but the wake step is class-level and works without a
// controller in the scene (the experience table is built on first use).

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Sprite;
}

namespace orvane {

struct MissionBadge;

class ProgressionController : public VantorBehaviour2D {
public:
    using BadgeType = GlobalDeclarations::BadgeType;

    static engine::Ref<ProgressionController> Instance;
    // Cumulative experience needed to reach each level, MaxLevel entries.
    static std::vector<int> PerLevelXP;

    // Content: rank insignia by rank (also badge graphics by badge level) and
    // block backgrounds by rank.
    std::vector<engine::Sprite*> BadgeLevelSprite;
    std::vector<engine::Sprite*> BlockRankBgSprite;

    static int GetCurrentLevel(bool forceRefresh = false);
    static GlobalDeclarations::PlayerRanks GetCurrentRank();
    // The rank as widgets show it: its name in upper case ("RECRUIT"); the
    // empty text for a value outside the ranks.
    static std::string RankName(GlobalDeclarations::PlayerRanks rank);
    // 0 at level 1, otherwise the level itself.
    static int GetCurrentEffectPercentage();
    // 1 + GetCurrentEffectPercentage() / 100.
    static float PerLevelMultiplier();
    // Progress within the current level; both out-values -1 (and 1) at the top.
    static float GetProgressToNextLevel(int& currXP, int& nextLvlXp);
    // The experience span of a level.
    static int GetNextXPFromCurrentLevel(int currentLevel);

    // The badge level (0 to 5) of a mission kind, from its stored counter; 0
    // for a kind without a badge.
    static int GetBadgeLevel(BadgeType badgeType);
    static int GetBadgeLevel(const MissionBadge& badge);
    // Also the completion count and the next threshold, both -1 at level 5.
    static int GetBadgeLevel(const MissionBadge& badge, int& currProgress, int& nextLvProgress);
    // 1 for None; otherwise 1 + badge level x the badge's effect / 100.
    static float GetBadgeEffectMultiplier(BadgeType badgeType);

    // A second controller destroys itself; the first survives scene loads.
    void Awake() override;

    static void ResetStatics();

private:
    static int _cachedLevel;

    static int CalculateLevel();
    static void InitializeXPArray();
    static int GetBadgeLevelInternal(int timesComplete);
};

}  // namespace orvane
