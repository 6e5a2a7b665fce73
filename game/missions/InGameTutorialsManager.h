#pragma once
// Answers whether the level being played is one of the tutorial levels, and
// whether the player has already been through the mission-select and
// power-up tutorials (read once, when the manager wakes). The level comes
// from the game flow controller's level manager; before the flow controller
// has taken it (or on a board without one) every answer is false.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class InGameTutorialsManager : public VantorBehaviour2D {
public:
    static engine::Ref<InGameTutorialsManager> Instance;

    bool ShouldShowControlsTutorial() const;
    bool ShouldShowPowerUpUsageTutorial() const;
    bool ShouldShowMissionsTutorial() const;
    bool ShouldShowHealBallTutorial() const;
    bool CanSkipPowerUpUsage() const { return _tutorial3PowerUpsComplete; }
    bool MissionSelectComplete() const { return _tutorial2MissionSelectComplete; }

    void Awake() override;

    static void ResetStatics();

private:
    // The current level equals `level`; false without a level manager.
    static bool IsCurrentLevel(int level);

    bool _tutorial2MissionSelectComplete = false;
    bool _tutorial3PowerUpsComplete = false;
};

}  // namespace orvane
