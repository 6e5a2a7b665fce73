#pragma once
// The options of one level, on its level template (set in the content). When
// it starts it sets the time scale (0 with an intro panel, 1 without), hands
// the ball and flipper options to the table and copies the level's row of
// the level table into the objectives layer (levels 1 to 16 only).

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class LevelController : public VantorBehaviour2D {
public:
    static engine::Ref<LevelController> Instance;

    // ---- Scene values.
    // The level's intro panel (typically holding its robot dialog).
    engine::Ref<engine::GameObject> LevelUI;
    bool ShowIntroUI = false;
    int KillAmmount = 0;
    // The level's balls are not counted.
    bool InfiniteBalls = false;
    bool DisableExtraFlippers = false;
    // Do not configure the objectives layer from the level table.
    bool ExternalMissionController = false;
    bool DefeatRemainingEnemies = false;
    // The boards to load; a level that names none gets the open-ended board's.
    GlobalDeclarations::BaseBoardNames BaseBoardName = GlobalDeclarations::BaseBoardNames::OrvaneBase;
    GlobalDeclarations::LevelBoardNames LevelBoardName = GlobalDeclarations::LevelBoardNames::OrvaneBoard;

    // Releases the level after its intro (flippers unlocked, level music,
    // board camera limits; without skipCameraEntrance the entrance zoom takes
    // the board's pan settings and the flippers stay locked for it).
    void OnLevelUIDismiss(bool skipCameraEntrance);
    void OnTutorialDismissed();
    void OnTutorialSeen();
    // The intro panel comes back in place of the first ball's entrance; the
    // flippers are locked until it is dismissed.
    void ActivateIntroUI();
    void DeactivateIntroUI();
    int CurrentLevel() const { return _currentLevel; }

    void Awake() override;
    void Start() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    void ConfigureObjectives();

    int _currentLevel = 0;
};

}  // namespace orvane
