/*
 * Fills the pause panel's rows from the static mission state each time SetMissionText runs. A
 * level won by missions gets one row per objective, while other victory types get a single generic
 * goal row.
 */
#include "game/ui/PausePopUpMissions.h"

#include <cstddef>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AnimatorEnabler.h"
#include "game/core/GlobalStrings.h"
#include "game/missions/MissionSystem.h"

namespace orvane {

namespace {

// Each part of a row may be missing and is then skipped on its own. This only switches rows on, so
// hiding stale ones is left to the caller.
void ShowRow(BasePopUpMissions& list, int row, const std::string& text, bool complete, float fill) {
    if (engine::GameObject* object = list.MissionRow(row)) object->SetActive(true);
    if (engine::Text* label = list.MissionLabel(row)) label->SetText(text);
    if (engine::GameObject* tick = list.MissionTick(row)) tick->SetActive(complete);
    if (engine::Image* image = list.MissionFill(row)) image->SetFillAmount(fill);
}

}  // namespace

void PausePopUpMissions::SetMissionText() {
    // Levels without objectives (the open-ended board among them) leave the
    // list as it stands.
    if (MissionSystem::Missions.empty()) return;
    DisableAllMissions();

    if (MissionSystem::VictoryType != GlobalDeclarations::VictoryType::Missions) {
        // Rows count from 0, so the generic goal goes in the second row.
        ShowRow(*this, 1, GlobalStrings::GenericGoalText, MissionSystem::IsMissionAccomplished(),
                MissionSystem::PercentageOfEnemiesDefeated());
        return;
    }

    const std::size_t count = MissionSystem::Missions.size();
    // Objectives beyond kRows are not shown.
    for (std::size_t i = 0; i < count && i < static_cast<std::size_t>(kRows); ++i) {
        const int row = static_cast<int>(i);
        // A missing entry counts as not required: with three missions and two flags, the third is
        // formatted as optional.
        const bool required = i < MissionSystem::RequiredObjectives.size() && MissionSystem::RequiredObjectives[i];
        const bool complete = MissionSystem::IsObjectiveComplete(row);
        ShowRow(*this, row, MissionSystem::FormatMissionText(MissionSystem::Missions[i], required), complete,
                MissionSystem::ObjectiveCompletion(row));
        engine::Image* fill = MissionFill(row);
        if (!fill) continue;
        if (auto* enabler = fill->gameObject()->GetComponent<AnimatorEnabler>()) {
            // The enabler is also switched off here, so a row reused for an unfinished objective
            // does not keep the earlier state.
            const bool on = complete && fill->enabled();
            enabler->SetEnabled(on);
        }
    }
}

}  // namespace orvane
