#pragma once
// One row of the badge table: a mission kind's badge, its score bonus per
// badge level and the stored counter of that mission's completions.

#include <string>

#include "game/core/GlobalDeclarations.h"

namespace orvane {

struct MissionBadge {
    GlobalDeclarations::BadgeType BadgeType = GlobalDeclarations::BadgeType::None;
    std::string BadgeName;
    // Score bonus in percent per badge level.
    int BadgeEffectPerLevel = 0;
    // "{0}" receives badge level x BadgeEffectPerLevel.
    std::string BadgeEffectTemplate;
    // Stored-settings key of the mission's completion counter.
    std::string MissionCompletionKey;
};

}  // namespace orvane
