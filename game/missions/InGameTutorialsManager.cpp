/*
 * Decides whether a tutorial belongs to the level now in play and remembers which tutorials the
 * player has finished. Four thin queries differ only in the level constant they hand to
 * IsCurrentLevel, which asks the live game state on each call, while the two finished flags keep
 * what Awake read from the stored settings.
 */
#include "game/missions/InGameTutorialsManager.h"

#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/GameLogic2d.h"

namespace orvane {

engine::Ref<InGameTutorialsManager> InGameTutorialsManager::Instance;

void InGameTutorialsManager::Awake() {
    VantorBehaviour2D::Awake();
    _tutorial2MissionSelectComplete = HelperMethods::GetInt(GlobalDeclarations::Tutorial2_MissionSelectionComplete, 0) > 0;
    _tutorial3PowerUpsComplete = HelperMethods::GetInt(GlobalDeclarations::Tutorial3_PowerUpUsage, 0) > 0;
    Instance = this;
}

bool InGameTutorialsManager::IsCurrentLevel(int level) {
    // Either link can be null, so each is checked before the next is followed; with one missing,
    // no level number matches.
    const GameLogic2d* logic = GameLogic2d::Instance.Get();
    const SceneLevelManager* levels = logic ? logic->LevelManager.Get() : nullptr;
    return levels && levels->GetCurrentLevel() == level;
}

bool InGameTutorialsManager::ShouldShowControlsTutorial() const {
    return IsCurrentLevel(GlobalDeclarations::ControlsTutorialLevel);
}
bool InGameTutorialsManager::ShouldShowPowerUpUsageTutorial() const {
    return IsCurrentLevel(GlobalDeclarations::PowerUpTutoriallevel);
}
bool InGameTutorialsManager::ShouldShowMissionsTutorial() const {
    return IsCurrentLevel(GlobalDeclarations::MissionExplainTutorialLevel);
}
bool InGameTutorialsManager::ShouldShowHealBallTutorial() const {
    return IsCurrentLevel(GlobalDeclarations::HealBallTutorialLevel);
}

void InGameTutorialsManager::ResetStatics() { Instance = nullptr; }

}  // namespace orvane
