/*
 * Fills and opens the shared purchase result pop-up for callers that reach this manager through
 * Instance, which is set in Awake.
 */
#include "game/meta/MapLevelUIManager.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/ui/LevelPanelManager.h"
#include "game/ui/PurchaseResultDialog.h"

namespace orvane {

engine::Ref<MapLevelUIManager> MapLevelUIManager::Instance;

void MapLevelUIManager::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

void MapLevelUIManager::OpenPurchaseStatusPopUp(GlobalDeclarations::PurchaseResult result,
                                                PurchaseCallback callback) {
    engine::GameObject* popUp = PurchaseStatusPopUp.Get();
    if (!popUp) return;
    LevelPanelManager* panel = popUp->GetComponent<LevelPanelManager>();
    // Assigned even when the callback is empty, so one left from an earlier opening cannot run for
    // this one.
    if (panel) panel->CloseDialogCallback = std::move(callback);
    // The status goes in before the pop-up is activated, so it does not appear with the previous
    // result.
    if (auto* dialog = popUp->GetComponent<PurchaseResultDialog>()) dialog->SetStatus(result);
    popUp->SetActive(true);
    if (panel) panel->OpenPanel();
}

void MapLevelUIManager::ResetStatics() { Instance = nullptr; }

}  // namespace orvane
