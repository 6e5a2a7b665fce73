/*
 * Switches a set of objects on or off according to the current mission. Start joins the mission
 * manager's list and applies the mission already running, so an indicator that starts late does
 * not wait for the next change.
 */
#include "game/board/MissionIndicator.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/missions/OrvaneMissionManager.h"

namespace orvane {

MissionIndicator::MissionIndicator() {
    // Told of mission changes by the mission manager; no frame callbacks.
    callbackFlags_ = 0;
}

void MissionIndicator::Start() {
    OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get();
    if (!missions) return;
    missions->MissionIndicators.emplace_back(this);
    SetIndicatorObjectsActive(missions->GetCurrentMission());
}

void MissionIndicator::SetIndicatorObjectsActive(BadgeType currentMission) {
    // With either list empty the objects keep their state; an empty mission list would otherwise
    // match nothing and turn them off.
    if (IndicatorObjects.empty() || IndicatedMissions.empty()) return;
    const bool lit = std::find(IndicatedMissions.begin(), IndicatedMissions.end(), currentMission) !=
                     IndicatedMissions.end();
    for (const engine::Ref<engine::GameObject>& entry : IndicatorObjects)
        if (engine::GameObject* object = entry.Get()) object->SetActive(lit);
}

void MissionIndicator::DisableIndicatorIfMatchingId(const std::string& id) {
    // An unknown id changes nothing. The darkness is not remembered: the next
    // SetIndicatorObjectsActive with a listed mission lights the objects again.
    if (std::find(MatchingObjectiveIds.begin(), MatchingObjectiveIds.end(), id) == MatchingObjectiveIds.end()) return;
    for (const engine::Ref<engine::GameObject>& entry : IndicatorObjects)
        if (engine::GameObject* object = entry.Get()) object->SetActive(false);
}

}  // namespace orvane
