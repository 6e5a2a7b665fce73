/*
 * Turns a tap on a buy button into a coin purchase. DoPurchase runs straight on into
 * PurchaseSuccessCallback, which lets the inventory decide by ItemCode and then picks the screen
 * that reports a refusal. ItemCode has to be filled in before the tap, since it is all the
 * inventory is given.
 */
#include "game/meta/PurchaseItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/MapLevelUIManager.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/OrvaneMainMenuManager.h"

namespace orvane {

namespace {
using Result = GlobalDeclarations::PurchaseResult;
}  // namespace

const engine::MethodTable* PurchaseItem::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<PurchaseItem>(
        {
            {"DoPurchase", &PurchaseItem::DoPurchase},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

// Hides the overlay each time the button is enabled, so a state left over from the scene or an
// earlier use does not cover it.
void PurchaseItem::OnEnable() {
    if (engine::GameObject* foreground = Foreground.Get()) foreground->SetActive(false);
}

void PurchaseItem::DoPurchase() {
    if (engine::GameObject* foreground = Foreground.Get()) foreground->SetActive(true);
    // Coin purchases complete at once: no outside payment is waited for.
    PurchaseSuccessCallback(std::string());
}

void PurchaseItem::PurchaseSuccessCallback(const std::string&) {
    if (engine::GameObject* foreground = Foreground.Get()) foreground->SetActive(false);
    const Result result = InventoryManager::AwardPurchase(ItemCode);
    if (MustShowPurchaseStatusPopUp(result)) {
        // Only the first screen present in this order opens the pop-up, so two never show for one
        // purchase. With none of them present the result reaches the log alone.
        if (MapLevelUIManager* map = MapLevelUIManager::Instance.Get())
            map->OpenPurchaseStatusPopUp(result, nullptr);
        else if (MenuLogic2d* menus = MenuLogic2d::Instance.Get())
            menus->OpenPurchaseStatusPopUp(result, nullptr);
        else if (OrvaneMainMenuManager* menu = OrvaneMainMenuManager::Instance.Get())
            menu->OpenPurchaseStatusPopUp(result, nullptr);
    }
    engine::Log::Info("Purchase result: " + GlobalDeclarations::PurchaseResultName(result));
}

// Only these three refusals open a pop-up; any other result, a success included, is just logged.
bool PurchaseItem::MustShowPurchaseStatusPopUp(Result result) {
    return result == Result::NotEnoughCoins || result == Result::ItemFull || result == Result::MaxLevel;
}

}  // namespace orvane
