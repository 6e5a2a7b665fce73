/*
 * Polls the inventory on each update and redraws the entry to match, so a purchase made elsewhere
 * shows without a notification. Update picks a state from PurchaseType and the owned levels or
 * slots, and the Show methods turn it into button visibility and a frame sprite. The two buttons
 * are optional, and the missing one is skipped.
 */
#include "game/meta/UpdateSlotUpgrade.h"

#include "engine/scene/GameObject.h"
#include "game/core/GlobalStrings.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/StoreIcons.h"
#include "game/meta/StoreTabBase.h"

namespace orvane {

namespace {
using PT = GlobalDeclarations::PurchaseType;
using FC = GlobalDeclarations::StoreFramesIndexColors;
using IM = InventoryManager;
}  // namespace

// Other purchase types have nothing to track, so the component switches itself off instead of
// polling for them.
void UpdateSlotUpgrade::Start() {
    switch (PurchaseType) {
    case PT::SecondSlot:
    case PT::ThirdSlot:
    case PT::BaseUpgradeLevel2:
    case PT::BaseUpgradeLevel3:
    case PT::BaseUpgradeLevel4: return;
    default: SetEnabled(false);
    }
}

void UpdateSlotUpgrade::Update() {
    switch (PurchaseType) {
    case PT::BaseUpgradeLevel2:
        if (IM::IsBaseLevelTwo()) return ShowOwned();
        return ShowBuyable(FC::Yellow);
    case PT::BaseUpgradeLevel3:
        // Until level two is owned the entry keeps the look it already has.
        if (!IM::IsBaseLevelTwo()) return;
        if (IM::IsBaseLevelThree()) return ShowOwned();
        return ShowBuyable(FC::Yellow);
    case PT::BaseUpgradeLevel4:
        if (!IM::IsBaseLevelThree()) return ShowLocked();
        if (IM::IsBaseLevelFour()) return ShowOwned();
        return ShowBuyable(FC::Green);
    case PT::SecondSlot:
        if (IM::GetNumSlots() == 1) return ShowBuyable(FC::Yellow);
        if (IM::GetNumSlots() >= 2) return ShowOwned();
        return;
    // With 1 slot this is locked, with 2 it can be bought, with 3 it is owned; another count
    // changes nothing.
    case PT::ThirdSlot:
        if (IM::GetNumSlots() == 3) return ShowOwned();
        if (IM::GetNumSlots() == 2) return ShowBuyable(FC::Green);
        if (IM::GetNumSlots() == 1) return ShowLocked();
        return;
    default: return;
    }
}

// Owned and locked share the PurchasedButton object, so only the text and the frame colour tell
// them apart.
void UpdateSlotUpgrade::ShowMarker(const std::string& text, FC frame) {
    if (engine::GameObject* buy = BuyButton.Get()) buy->SetActive(false);
    if (engine::GameObject* purchased = PurchasedButton.Get()) {
        purchased->SetActive(true);
        StoreTabBase::SetChildText(purchased, "PurchasedText", text);
    }
    // The empty path means the entry itself, so the frame goes on this object's own image.
    StoreTabBase::SetChildSprite(gameObject(), "", StoreIcons::VerticalFrame(frame));
}

void UpdateSlotUpgrade::ShowOwned() { ShowMarker(GlobalStrings::PurchasePurchased, FC::Blue); }
void UpdateSlotUpgrade::ShowLocked() { ShowMarker(GlobalStrings::PurchaseLocked, FC::Red); }

void UpdateSlotUpgrade::ShowBuyable(FC frame) {
    if (engine::GameObject* buy = BuyButton.Get()) buy->SetActive(true);
    if (engine::GameObject* purchased = PurchasedButton.Get()) purchased->SetActive(false);
    StoreTabBase::SetChildSprite(gameObject(), "", StoreIcons::VerticalFrame(frame));
}

}  // namespace orvane
