#pragma once
// The badge table: one row per mission kind that has a badge, built from the
// game's texts and key names on first use and shared afterwards.

#include <array>

#include "game/missions/MissionBadge.h"

namespace orvane {

class BadgesConfig {
public:
    BadgesConfig() = delete;

    // Nine rows: ActivateLetters, CollectStars, CollectEnergy,
    // ActivateMultiball, ClearTheater, GetPoints, HitTargets, DefeatWorm,
    // SecretMission; every row gives 20 % per level.
    static const std::array<MissionBadge, 9>& MissionBadges();

    // The first row of that kind, or none (None has no row).
    static const MissionBadge* GetMissionBadgeByType(GlobalDeclarations::BadgeType badgeType);
};

}  // namespace orvane
