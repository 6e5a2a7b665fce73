/*
 * Keeps the coin total on screen current and shows one store tab at a time. The three tab
 * handlers, bound by name, all go through ShowTab, which first switches everything off and then
 * turns on the chosen tab and its button. The total is read from the inventory on each update, so
 * a purchase needs no message to this screen.
 */
#include "game/meta/StoreFront.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/MusicManager.h"
#include "game/meta/InventoryManager.h"

namespace orvane {

engine::Ref<StoreFront> StoreFront::Instance;

namespace {

// A missing parent or child is passed over silently, so a button without an "Active" or "Inactive"
// picture still works.
void SetChildActive(engine::GameObject* parent, const char* child, bool active) {
    if (!parent) return;
    if (engine::Transform* found = parent->transform()->Find(child)) found->gameObject()->SetActive(active);
}

void PlayButtonSound() {
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayButtonPressedSound();
}

}  // namespace

const engine::MethodTable* StoreFront::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<StoreFront>(
        {
            {"EnableRedeemTab", &StoreFront::EnableRedeemTab},
            {"EnableUpgradesTab", &StoreFront::EnableUpgradesTab},
            {"EnableRidarudTab", &StoreFront::EnableRidarudTab},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

void StoreFront::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

// The label is also set on start and on enable, so it need not wait for the next update to replace
// its old text.
void StoreFront::Start() { SetCoinLabel(); }
void StoreFront::OnEnable() { SetCoinLabel(); }
void StoreFront::Update() { SetCoinLabel(); }

void StoreFront::SetCoinLabel() {
    if (engine::Text* label = TokenLabel.Get()) label->SetText(std::to_string(InventoryManager::GetCoinAmount()));
}

// Leaves no tab shown and all three buttons on their "Inactive" picture. ShowTab relies on this
// clean slate and does not need to know which tab was open.
void StoreFront::DisableAllTabs() {
    for (engine::GameObject* tab : {RedeemTab.Get(), UpgradesTab.Get(), RidarudTab.Get()})
        if (tab) tab->SetActive(false);
    for (engine::GameObject* button : {RedeemTabButton.Get(), UpgradesTabButton.Get(), RidarudTabButton.Get()}) {
        SetChildActive(button, "Active", false);
        SetChildActive(button, "Inactive", true);
    }
}

void StoreFront::ShowTab(engine::GameObject* tab, engine::GameObject* button) {
    PlayButtonSound();
    // Must come before the lines below, as it also switches off the tab and button about to be
    // chosen. Pressing the tab that is already open therefore turns it off and on again.
    DisableAllTabs();
    if (tab) tab->SetActive(true);
    SetChildActive(button, "Active", true);
    SetChildActive(button, "Inactive", false);
}

void StoreFront::EnableRedeemTab() { ShowTab(RedeemTab.Get(), RedeemTabButton.Get()); }
void StoreFront::EnableUpgradesTab() { ShowTab(UpgradesTab.Get(), UpgradesTabButton.Get()); }
void StoreFront::EnableRidarudTab() { ShowTab(RidarudTab.Get(), RidarudTabButton.Get()); }

void StoreFront::ResetStatics() { Instance = nullptr; }

}  // namespace orvane
