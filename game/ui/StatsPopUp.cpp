/*
 * Copies the mission manager's statistics into text labels in a single pass. OnEnable pairs each
 * label with a static getter, and Show does the conversion and the writing. Nothing is cached
 * here, so a new statistic needs a label in the class and a line in OnEnable.
 */
#include "game/ui/StatsPopUp.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/missions/OrvaneMissionManager.h"

namespace orvane {

namespace {

// A label left empty is skipped, but its getter has still run, since the argument is evaluated
// before the call.
void Show(const engine::Ref<engine::Text>& label, int value) {
    if (engine::Text* text = label.Get()) text->SetText(std::to_string(value));
}

}  // namespace

// Nothing to do each frame: the pop-up fills itself when it is enabled.
StatsPopUp::StatsPopUp() { callbackFlags_ = 0; }

void StatsPopUp::OnEnable() {
    using M = OrvaneMissionManager;
    Show(HighScoreLabel, M::GetHighScoreWithoutContinues());
    Show(TotalEnergyLabel, M::GetTotalEnergy());
    Show(TotalStarsLabel, M::GetTotalStars());
    Show(TotalTargetsLabel, M::GetTotalTargets());
    Show(TotalSeatsLabel, M::GetTotalSeats());
    Show(TotalBoxesLabel, M::GetTotalBoxes());
    Show(TotalPointsLabel, M::GetTotalPoints());
    Show(EnergyMissionsLabel, M::GetCollectEnergy());
    Show(StarsMissionsLabel, M::GetCollectStars());
    Show(TargetsMissionsLabel, M::GetHitTargets());
    Show(TheaterMissionsLabel, M::GetClearTheater());
    Show(MultiballMissionsLabel, M::GetActivateMultiball());
    Show(PointsMissionsLabel, M::GetPoints());
    Show(LettersMissionsLabel, M::GetActivateLetters());
    Show(WormMissionsLabel, M::GetDefeatWorm());
    Show(SecretMissionsLabel, M::GetSecretMission());
}

}  // namespace orvane
