/*
 * Builds a fixed table that ties each badge type to its name, effect text and mission completion
 * key, and looks rows up by type. Both public methods read the same shared table, so a row exists
 * in one place only.
 */
#include "game/missions/BadgesConfig.h"

#include "game/core/GlobalStrings.h"

namespace orvane {

namespace {

// One value for the whole table: a change here alters every badge.
constexpr int kBadgeEffectPerLevel = 20;

// Keeps the rows below to what differs between badges and fills in the shared effect value itself.
MissionBadge Badge(GlobalDeclarations::BadgeType type, const std::string& name, const std::string& effectTemplate,
                   const std::string& completionKey) {
    MissionBadge badge;
    badge.BadgeType = type;
    badge.BadgeName = name;
    badge.BadgeEffectPerLevel = kBadgeEffectPerLevel;
    badge.BadgeEffectTemplate = effectTemplate;
    badge.MissionCompletionKey = completionKey;
    return badge;
}

std::array<MissionBadge, 9> BuildBadges() {
    using Type = GlobalDeclarations::BadgeType;
    using S = GlobalStrings;
    using D = GlobalDeclarations;
    // The array's size is fixed at nine. A tenth row would not compile, but a removed one would
    // leave a default MissionBadge at the end, so change the size here and in the header together
    // with the rows.
    return {
        Badge(Type::ActivateLetters, S::ActivateLettersBadgeName, S::ActivateLettersBadgeEffectTemplate,
              D::ActivateLetters),
        Badge(Type::CollectStars, S::CollectStarsBadgeName, S::CollectStarsBadgeEffectTemplate, D::CollectStars),
        Badge(Type::CollectEnergy, S::CollectEnergyBadgeName, S::CollectEnergyBadgeEffectTemplate, D::CollectEnergy),
        Badge(Type::ActivateMultiball, S::MultiballBadgeName, S::MultiballBadgeEffectTemplate, D::ActivateMultiball),
        Badge(Type::ClearTheater, S::ClearTheatreBadgeName, S::ClearTheatreBadgeEffectTemplate, D::ClearTheater),
        Badge(Type::GetPoints, S::GetPointsBadgeName, S::GetPointsBadgeEffectTemplate, D::GetPoints),
        Badge(Type::HitTargets, S::HitTargetsBadgeName, S::HitTargetsBadgeEffectTemplate, D::HitTargets),
        Badge(Type::DefeatWorm, S::DefeatWormBadgeName, S::DefeatWormBadgeEffectTemplate, D::DefeatWorm),
        Badge(Type::SecretMission, S::SecretMissionBadgeName, S::SecretMissionBadgeEffectTemplate, D::SecretMission),
    };
}

}  // namespace

const std::array<MissionBadge, 9>& BadgesConfig::MissionBadges() {
    // Built on first use, after the texts and key names are in place.
    static const std::array<MissionBadge, 9> badges = BuildBadges();
    // The table lives until the program ends, so callers may keep the reference.
    return badges;
}

// Scans the rows in order and returns a pointer into the shared table, which the caller must not
// delete and must check for null.
const MissionBadge* BadgesConfig::GetMissionBadgeByType(GlobalDeclarations::BadgeType badgeType) {
    for (const MissionBadge& badge : MissionBadges())
        if (badge.BadgeType == badgeType) return &badge;
    return nullptr;
}

}  // namespace orvane
