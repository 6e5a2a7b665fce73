#pragma once
// A board decoration that is lit while the current mission is one of its
// missions, and goes dark when a target whose objective id it holds reports
// that it is down.

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvane {

class MissionIndicator : public VantorBehaviour2D {
public:
    using BadgeType = GlobalDeclarations::BadgeType;

    // The missions during which the indicator is lit.
    std::vector<BadgeType> IndicatedMissions;
    // The objects that are lit.
    std::vector<engine::Ref<engine::GameObject>> IndicatorObjects;

    MissionIndicator();

    // Lit when the mission is among IndicatedMissions, dark otherwise; an
    // indicator without objects or missions ignores mission starts.
    void SetIndicatorObjectsActive(BadgeType currentMission);
    // Dark when the id is among MatchingObjectiveIds.
    void DisableIndicatorIfMatchingId(const std::string& id);

    void Start() override;
};

}  // namespace orvane
