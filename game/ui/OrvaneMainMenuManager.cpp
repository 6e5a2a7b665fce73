/*
 * Runs the main menu: it preloads the board scene in the background, lets it in when the player
 * launches, and opens and closes the pop-ups. Start begins the load and holds its activation;
 * launching shows the closing screen, waits for its animation and then releases the held load
 * through the shared async handle. If no handle exists, the scene is loaded directly by name, and
 * a failure there puts the menu back into a usable state. _launching keeps a second launch from
 * starting meanwhile.
 */
#include "game/ui/OrvaneMainMenuManager.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/SceneLevelManager.h"
#include "game/ui/LevelPanelManager.h"
#include "game/ui/PurchaseResultDialog.h"

namespace orvane {

engine::Ref<OrvaneMainMenuManager> OrvaneMainMenuManager::Instance;

namespace {

// The open-ended board and its chapter.
constexpr int kOpenEndedLevel = 10000;
constexpr int kOpenEndedChapter = 1;
// How long the closing animation has before the board comes in (game time).
constexpr float kChangeSceneWait = 2.7f;
// A held load stops here until it is let in.
constexpr float kLoadReady = 0.9f;

MusicManager* Music() { return MusicManager::Instance.Get(); }

// Accepts null and returns null for an object without a panel, so callers need a single check.
LevelPanelManager* PanelOf(engine::GameObject* popUp) {
    return popUp ? popUp->GetComponent<LevelPanelManager>() : nullptr;
}

std::string ProgressText(float progress) {
    char buffer[32];
    // %g gives at most six significant digits and drops trailing zeros, so the float 0.45 logs as
    // "0.45"; the buffer has ample room for that.
    std::snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(progress));
    return buffer;
}

}  // namespace

// The flag asks the engine for per-frame Update calls, which the back-key check depends on.
OrvaneMainMenuManager::OrvaneMainMenuManager() { callbackFlags_ = kWantsUpdate; }

void OrvaneMainMenuManager::ResetStatics() { Instance = nullptr; }

const engine::MethodTable* OrvaneMainMenuManager::Methods() const {
    // Built once, on first use, and chained to the base class's table so inherited names still
    // resolve. Methods called by name must be listed here under the exact text.
    static const engine::MethodTable table = engine::MethodTable::Of<OrvaneMainMenuManager>(
        {
            {"LaunchGame", &OrvaneMainMenuManager::LaunchGame},
            {"LoadNextScene", &OrvaneMainMenuManager::LoadNextScene},
            {"LoadSceneAsync", &OrvaneMainMenuManager::LoadSceneAsync},
            {"OpenStatsPopUp", &OrvaneMainMenuManager::OpenStatsPopUp},
            {"CloseStatsPopUp", &OrvaneMainMenuManager::CloseStatsPopUp},
            {"OpenMiniShopPopUp", &OrvaneMainMenuManager::OpenMiniShopPopUp},
            {"CloseMiniShopPopUp", &OrvaneMainMenuManager::CloseMiniShopPopUp},
            {"OpenLogInPopUp", &OrvaneMainMenuManager::OpenLogInPopUp},
            {"CloseLogInPopUp", &OrvaneMainMenuManager::CloseLogInPopUp},
            {"OpenMissionsPopUp", &OrvaneMainMenuManager::OpenMissionsPopUp},
            {"CloseMissionsPopUp", &OrvaneMainMenuManager::CloseMissionsPopUp},
            {"OpenLeaderboardsPopUp", &OrvaneMainMenuManager::OpenLeaderboardsPopUp},
            {"CloseLeaderboardsPopUp", &OrvaneMainMenuManager::CloseLeaderboardsPopUp},
            {"OpenCreditsPopUp", &OrvaneMainMenuManager::OpenCreditsPopUp},
            {"CloseCreditsPopUp", &OrvaneMainMenuManager::CloseCreditsPopUp},
            {"CloseMissionCardsPopUp", &OrvaneMainMenuManager::CloseMissionCardsPopUp},
            {"ClosePurchaseStatusPopUp", &OrvaneMainMenuManager::ClosePurchaseStatusPopUp},
            {"RedirectToRegister", &OrvaneMainMenuManager::RedirectToRegister},
            {"OnKickstarterButtonPressed", &OrvaneMainMenuManager::OnKickstarterButtonPressed},
            {"OnOpenVantorsFacebookPressed", &OrvaneMainMenuManager::OnOpenVantorsFacebookPressed},
            {"OnOpenDravimosFacebookPressed", &OrvaneMainMenuManager::OnOpenDravimosFacebookPressed},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

// ---- Life cycle ---------------------------------------------------------------

void OrvaneMainMenuManager::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    HelperMethods::SetTargetFramerate();
    // A scene may leave the game frozen on its way here (a return to the map
    // from a dialog or from the win panel); the menu's waits and the player
    // card run in game time and would never come.
    engine::Time::SetTimeScale(1.0f);
}

void OrvaneMainMenuManager::Start() {
    // A copy is taken, so the preload and any later fallback by name use the same scene even if
    // NextSceneName changes afterwards.
    _nextScene = NextSceneName;
    // Level, chapter and board templates are written before the load starts, so they are already
    // in Settings when the new scene wakes.
    engine::Settings::SetInt("LevelNumber", kOpenEndedLevel);
    engine::Settings::SetInt("ChapterNumber", kOpenEndedChapter);
    engine::Settings::SetString("BoardCustomPrefab",
                                SceneLevelManager::LevelBoardTemplateName(GlobalDeclarations::LevelBoardNames::OrvaneBoard));
    engine::Settings::SetString("BaseBoardCustomPrefab",
                                SceneLevelManager::BaseBoardTemplateName(GlobalDeclarations::BaseBoardNames::OrvaneBase));
    StartCoroutine(StartSceneLoad(_nextScene));
}

void OrvaneMainMenuManager::Update() {
    // The back key quits the game from the menu, whether or not a pop-up is open.
    if (!engine::Input::backKeyDown()) return;
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Quit();
}

void OrvaneMainMenuManager::OnDestroy() {
    // A newer menu may already have put itself in Instance during its Awake; only the current
    // holder clears it.
    if (Instance.Get() == this) Instance = nullptr;
    VantorBehaviour2D::OnDestroy();
}

// ---- Launch -------------------------------------------------------------------

engine::Routine OrvaneMainMenuManager::StartSceneLoad(std::string sceneName) {
    try {
        async = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("Exception: ") + e.what());
        // With the handle empty, nothing later tries to release a load that never began. The scene
        // is then loaded directly, without waiting for a launch.
        async = nullptr;
        engine::SceneManager::LoadScene(_nextScene);
        co_return;
    }
    // An unknown scene gives no operation (the engine logs why); LAUNCH then
    // tries once more by name.
    if (!async) co_return;
    // Set straight after the load starts, before the routine first suspends; otherwise the board
    // could replace the menu as soon as it finished loading.
    async->allowSceneActivation = false;
    co_await engine::WaitFor(*async);
}

void OrvaneMainMenuManager::LaunchGame() {
    // Repeated presses are dropped before the sound plays. The flag itself is set in
    // LoadSceneAsync, not here, because that method returns early when it finds it set.
    if (_launching) return;
    if (MusicManager* music = Music()) music->PlayBigButtonPressedSound();
    if (engine::Button* button = LaunchButton.Get()) button->SetInteractable(false);
    LoadNextScene();
}

void OrvaneMainMenuManager::LoadNextScene() {
    // The closing screen goes up before the wait in ChangeScene begins, so its animation runs
    // during those 2.7 s.
    if (CloseScene) CloseScene->SetActive(true);
    LoadSceneAsync();
}

void OrvaneMainMenuManager::LoadSceneAsync() {
    if (_launching) return;
    // Stays set once the launch is under way; LoadAtOnceOrRecover clears it when the direct load
    // fails, which allows another attempt.
    _launching = true;
    try {
        StartCoroutine(ChangeScene());
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("Exception: ") + e.what());
        LoadAtOnceOrRecover();
    }
}

engine::Routine OrvaneMainMenuManager::ChangeScene() {
    // The wait comes first even if the load is already finished, so the closing animation gets its
    // full time. Being in game time, it relies on the time scale that Awake resets to 1.
    co_await engine::WaitForSeconds(kChangeSceneWait);
    if (!async) {
        LoadAtOnceOrRecover();
        co_return;
    }
    // Checks once per frame: at 0.5 it logs and waits for the next frame, and at 0.9 or more it
    // falls through and lets the scene in.
    while (async->progress() < kLoadReady) {
        engine::Log::Info("Scene Load Progress: " + ProgressText(async->progress()));
        co_await engine::NextFrame();
        // The handle is a member and may have been emptied while the routine was suspended, so it
        // is checked again before the loop reads it.
        if (!async) co_return;
    }
    async->allowSceneActivation = true;
}

void OrvaneMainMenuManager::LoadAtOnceOrRecover() {
    // On success the menu stays locked, since the scene is being replaced. On failure the steps
    // below undo the launch: the flag is cleared, the closing screen is hidden and the button can
    // be pressed again.
    if (engine::SceneManager::LoadScene(_nextScene)) return;
    engine::Log::Error("The main menu could not start the scene '" + _nextScene + "'");
    _launching = false;
    if (CloseScene) CloseScene->SetActive(false);
    if (engine::Button* button = LaunchButton.Get()) button->SetInteractable(true);
}

// ---- Pop-ups ------------------------------------------------------------------

void OrvaneMainMenuManager::PlayButtonSound() {
    if (MusicManager* music = Music()) music->PlayButtonPressedSound();
}

void OrvaneMainMenuManager::OpenPopUp(engine::GameObject* popUp) {
    // The sound acknowledges the press even when the pop-up object was left empty.
    PlayButtonSound();
    if (!popUp) return;
    // The object is switched on before its panel is told to open; a pop-up without a panel
    // component just appears.
    popUp->SetActive(true);
    if (LevelPanelManager* panel = PanelOf(popUp)) panel->OpenPanel();
}

void OrvaneMainMenuManager::ClosePopUp(engine::GameObject* popUp) {
    PlayButtonSound();
    if (!popUp) return;
    // The panel plays its closing clip and switches itself off; a pop-up
    // without one goes at once.
    if (LevelPanelManager* panel = PanelOf(popUp)) panel->ClosePanel();
    else popUp->SetActive(false);
}

void OrvaneMainMenuManager::OpenStatsPopUp() { OpenPopUp(StatsPopUp.Get()); }
void OrvaneMainMenuManager::CloseStatsPopUp() { ClosePopUp(StatsPopUp.Get()); }
void OrvaneMainMenuManager::OpenMiniShopPopUp() { OpenPopUp(MiniShopPopUp.Get()); }
void OrvaneMainMenuManager::CloseMiniShopPopUp() { ClosePopUp(MiniShopPopUp.Get()); }
void OrvaneMainMenuManager::OpenLogInPopUp() { OpenPopUp(LogInPopUp.Get()); }
void OrvaneMainMenuManager::CloseLogInPopUp() { ClosePopUp(LogInPopUp.Get()); }
void OrvaneMainMenuManager::OpenMissionsPopUp() {
    // The menu's panel only shows the best score: it is no game-over panel,
    // so it saves nothing.
    if (LevelPanelManager* panel = PanelOf(MissionsPopUp.Get()))
        panel->UpdateLevel("", 0, OrvaneMissionManager::GetHighScoreWithoutContinues(), 0);
    OpenPopUp(MissionsPopUp.Get());
}
void OrvaneMainMenuManager::CloseMissionsPopUp() { ClosePopUp(MissionsPopUp.Get()); }
void OrvaneMainMenuManager::OpenLeaderboardsPopUp() { OpenPopUp(LeaderBoardsPopUp.Get()); }
void OrvaneMainMenuManager::CloseLeaderboardsPopUp() { ClosePopUp(LeaderBoardsPopUp.Get()); }
void OrvaneMainMenuManager::OpenCreditsPopUp() { OpenPopUp(CreditsPopUp.Get()); }
void OrvaneMainMenuManager::CloseCreditsPopUp() { ClosePopUp(CreditsPopUp.Get()); }

void OrvaneMainMenuManager::OpenMissionCardsPopUp(GlobalDeclarations::BadgeType missionType) {
    // Stored before opening, so whatever reads the type as the pop-up comes up finds the new one.
    _missionCardsType = missionType;
    OpenPopUp(MissionCardsPopUp.Get());
}

void OrvaneMainMenuManager::CloseMissionCardsPopUp() { ClosePopUp(MissionCardsPopUp.Get()); }

void OrvaneMainMenuManager::OpenPurchaseStatusPopUp(GlobalDeclarations::PurchaseResult result,
                                                    PurchaseCallback closeAction) {
    // The result is kept even when there is no pop-up to show it; in that case the callback is
    // dropped without being called.
    _lastPurchaseResult = result;
    engine::GameObject* popUp = PurchaseStatusPopUp.Get();
    if (!popUp) return;
    LevelPanelManager* panel = PanelOf(popUp);
    // Replaces the callback of an earlier purchase, and an empty one clears it. Callback and
    // status are both set before the pop-up becomes visible. Unlike OpenPopUp, this path plays no
    // button sound.
    if (panel) panel->CloseDialogCallback = std::move(closeAction);
    if (auto* dialog = popUp->GetComponent<PurchaseResultDialog>()) dialog->SetStatus(result);
    popUp->SetActive(true);
    if (panel) panel->OpenPanel();
}

void OrvaneMainMenuManager::ClosePurchaseStatusPopUp() { ClosePopUp(PurchaseStatusPopUp.Get()); }

// ---- Pages outside the game ---------------------------------------------------

void OrvaneMainMenuManager::RedirectToRegister() { HelperMethods::OpenUrl(GlobalDeclarations::RegisterUrl); }

void OrvaneMainMenuManager::OnKickstarterButtonPressed() {
    // The click is recorded before the page opens, so it is already stored when the player leaves
    // the game for the browser.
    engine::Settings::SetInt(GlobalDeclarations::KickstarterClickedPopup, 1);
    HelperMethods::OpenUrl(GlobalDeclarations::KickstarterURL);
}

void OrvaneMainMenuManager::OnOpenVantorsFacebookPressed() {
    HelperMethods::OpenFbUrl(GlobalDeclarations::VantorFacebookPageId);
}

void OrvaneMainMenuManager::OnOpenDravimosFacebookPressed() {
    HelperMethods::OpenFbUrl(GlobalDeclarations::RozadiroFacebookPageId);
}

}  // namespace orvane
