#pragma once
// The main menu: selects the open-ended board, preloads the board scene while
// the menu is shown (its activation held back) and lets it in when the player
// launches, after the closing animation has had its time. It also opens and
// closes the menu's pop-ups and the pages outside the game.
//
// Every pop-up is a scene object carrying a LevelPanelManager; each may be
// left empty, in which case its buttons do nothing but the sound.

#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Button;
class GameObject;
class SceneLoadOperation;
}  // namespace engine

namespace orvane {

class OrvaneMainMenuManager : public VantorBehaviour2D {
public:
    using PurchaseCallback = std::function<void(const std::string&)>;

    static engine::Ref<OrvaneMainMenuManager> Instance;

    // ---- Scene values (each may be left empty).
    engine::Ref<engine::GameObject> StatsPopUp;
    engine::Ref<engine::GameObject> MiniShopPopUp;
    engine::Ref<engine::GameObject> LogInPopUp;
    engine::Ref<engine::GameObject> MissionsPopUp;
    engine::Ref<engine::GameObject> LeaderBoardsPopUp;
    engine::Ref<engine::GameObject> CreditsPopUp;
    // Also carries the PurchaseResultDialog.
    engine::Ref<engine::GameObject> PurchaseStatusPopUp;
    // Also carries the MissionCardPopUp, when the scene has one.
    engine::Ref<engine::GameObject> MissionCardsPopUp;
    // The closing animation shown while the board starts.
    engine::Ref<engine::GameObject> CloseScene;
    engine::Ref<engine::Button> LaunchButton;
    // The scene LAUNCH starts.
    std::string NextSceneName;

    // ---- Launch.
    // Bound to LAUNCH: big-button sound, the button stays unpressable, then
    // LoadNextScene.
    void LaunchGame();
    // Shows the closing animation and lets the preloaded scene in after it.
    void LoadNextScene();
    // The same start without the closing animation.
    void LoadSceneAsync();

    // ---- Pop-ups: open = button sound, activate, OpenPanel; close = button
    // sound, ClosePanel.
    void OpenStatsPopUp();
    void CloseStatsPopUp();
    void OpenMiniShopPopUp();
    void CloseMiniShopPopUp();
    void OpenLogInPopUp();
    // Also called by the log-in pop-up when it finishes.
    void CloseLogInPopUp();
    // Fills the panel with the best score without continues before opening.
    void OpenMissionsPopUp();
    void CloseMissionsPopUp();
    void OpenLeaderboardsPopUp();
    void CloseLeaderboardsPopUp();
    void OpenCreditsPopUp();
    void CloseCreditsPopUp();
    // Called by the mission description buttons.
    void OpenMissionCardsPopUp(GlobalDeclarations::BadgeType missionType);
    void CloseMissionCardsPopUp();
    // The store's and the reward buttons' result: no button sound; the close
    // action (none clears it) is called when the pop-up closes.
    void OpenPurchaseStatusPopUp(GlobalDeclarations::PurchaseResult result, PurchaseCallback closeAction);
    void ClosePurchaseStatusPopUp();

    // ---- Pages outside the game.
    void RedirectToRegister();
    // Remembers the press ("KSPopUp" = 1), then opens the page.
    void OnKickstarterButtonPressed();
    void OnOpenVantorsFacebookPressed();
    void OnOpenDravimosFacebookPressed();

    // ---- What the menu holds.
    const std::string& nextScene() const { return _nextScene; }
    const engine::SceneLoadOperation* operation() const { return async.get(); }
    bool IsLaunching() const { return _launching; }
    GlobalDeclarations::BadgeType MissionCardsType() const { return _missionCardsType; }
    GlobalDeclarations::PurchaseResult LastPurchaseResult() const { return _lastPurchaseResult; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const engine::MethodTable* Methods() const override;

    OrvaneMainMenuManager();

    static void ResetStatics();

private:
    engine::Routine StartSceneLoad(std::string sceneName);
    engine::Routine ChangeScene();
    // The last way in when no preload is there: load by name at once; when
    // that fails too, put the menu back as it was before LAUNCH.
    void LoadAtOnceOrRecover();
    void OpenPopUp(engine::GameObject* popUp);
    void ClosePopUp(engine::GameObject* popUp);
    void PlayButtonSound();

    std::string _nextScene;
    std::shared_ptr<engine::SceneLoadOperation> async;
    bool _launching = false;
    GlobalDeclarations::BadgeType _missionCardsType = GlobalDeclarations::BadgeType::None;
    GlobalDeclarations::PurchaseResult _lastPurchaseResult = GlobalDeclarations::PurchaseResult::Success;
};

}  // namespace orvane
