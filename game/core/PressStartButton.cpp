/*
 * Settles the destination once, in Start or in a press that comes earlier, and then loads it. Both
 * routes go through ChooseNextScene, whose _chosen flag turns the second call into a no-op, so the
 * first-run settings are written at most once per button and the destination cannot change between
 * the first frame and the press.
 */
#include "game/core/PressStartButton.h"

#include <string>

#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalDeclarations.h"
#include "game/missions/SceneLevelManager.h"

namespace orvane {

namespace {

// The open-ended board: level 10000 of chapter 1, past every level gate.
constexpr int kFirstRunLevel = 10000;
constexpr int kFirstRunChapter = 1;

}  // namespace

PressStartButton::PressStartButton() { callbackFlags_ = 0; }

const engine::MethodTable* PressStartButton::Methods() const {
    // Built on the first call and shared by every button; the string is the name by which
    // LoadNextScene is found.
    static const engine::MethodTable table =
        engine::MethodTable::Of<PressStartButton>({{"LoadNextScene", &PressStartButton::LoadNextScene}});
    return &table;
}

void PressStartButton::Start() { ChooseNextScene(); }

void PressStartButton::ChooseNextScene() {
    if (_chosen) return;
    _chosen = true;
    _nextScene = NextSceneName;
    // A key that was never stored reads as 0 and so counts as a first run.
    if (engine::Settings::GetInt(GlobalDeclarations::Tutorial1_ControlsComplete, 0) > 0) return;

    _nextScene = FirstTimeNextSceneName;
    engine::Settings::SetInt("LevelNumber", kFirstRunLevel);
    engine::Settings::SetInt("ChapterNumber", kFirstRunChapter);
    engine::Settings::SetString("BoardCustomPrefab",
                                SceneLevelManager::LevelBoardTemplateName(GlobalDeclarations::LevelBoardNames::OrvaneBoard));
    engine::Settings::SetString("BaseBoardCustomPrefab",
                                SceneLevelManager::BaseBoardTemplateName(GlobalDeclarations::BaseBoardNames::OrvaneBase));
}

void PressStartButton::LoadNextScene() {
    // A press that beats the first frame still goes where the first frame would send it.
    ChooseNextScene();
    engine::SceneManager::LoadScene(_nextScene);
}

}  // namespace orvane
