/*
 * Puts one static rule onto the map button at every update, so the button follows the pause menu
 * and the lesson without waiting for an event.
 */
#include "game/ui/MapButtonStatus.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/missions/SceneLevelManager.h"
#include "game/ui/PauseMenuEnabled.h"

namespace orvane {

bool MapButtonStatus::Pressable() {
    const SceneLevelManager* level = SceneLevelManager::Instance.Get();
    // Without a level manager the lesson does not hold the button back, and the pause menu alone
    // decides.
    const bool firstLevelLessonPending =
        level && level->GetCurrentLevel() == 1 &&
        HelperMethods::GetInt(GlobalDeclarations::Tutorial2_MissionSelectionComplete, 0) == 0;
    return PauseMenuEnabled::IsPauseMenuEnabled && !firstLevelLessonPending;
}

void MapButtonStatus::Update() {
    if (engine::Button* button = GetComponent<engine::Button>()) button->SetInteractable(Pressable());
}

}  // namespace orvane
