#pragma once
// The main menu's statistics pop-up: the best score without continues, the
// six lifetime totals and the nine mission counters, each written in decimal
// from the stored statistics every time the pop-up is enabled, so it never
// shows a count from an earlier opening.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Text;
}

namespace orvane {

class StatsPopUp : public VantorBehaviour2D {
public:
    StatsPopUp();

    // ---- Scene values (each may be left empty).
    engine::Ref<engine::Text> HighScoreLabel;
    engine::Ref<engine::Text> TotalEnergyLabel;
    engine::Ref<engine::Text> TotalStarsLabel;
    engine::Ref<engine::Text> TotalTargetsLabel;
    engine::Ref<engine::Text> TotalSeatsLabel;
    engine::Ref<engine::Text> TotalBoxesLabel;
    engine::Ref<engine::Text> TotalPointsLabel;
    engine::Ref<engine::Text> EnergyMissionsLabel;
    engine::Ref<engine::Text> StarsMissionsLabel;
    engine::Ref<engine::Text> TargetsMissionsLabel;
    engine::Ref<engine::Text> TheaterMissionsLabel;
    engine::Ref<engine::Text> MultiballMissionsLabel;
    engine::Ref<engine::Text> PointsMissionsLabel;
    engine::Ref<engine::Text> LettersMissionsLabel;
    engine::Ref<engine::Text> WormMissionsLabel;
    engine::Ref<engine::Text> SecretMissionsLabel;

    void OnEnable() override;
};

}  // namespace orvane
