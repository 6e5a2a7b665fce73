/*
 * Looks up the bar steps and the price label once in Start, then polls the track's level on each
 * update and redraws from it. ShopItem has to be set before anything is drawn; until then Update
 * returns at once.
 */
#include "game/meta/UpdateUpgradeEntry.h"

#include <algorithm>
#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/ShopItem.h"
#include "game/meta/StoreIcons.h"
#include "game/meta/StoreTabBase.h"

namespace orvane {

// Level 3 at a step price of 500 gives "1500", level 0 gives "500", and a negative step price
// counts as 0.
std::string UpdateUpgradeEntry::PriceText(int level, int stepPrice) {
    // Priced as the inventory charges: a damaged level below 1 costs one step.
    const long long price = static_cast<long long>(std::max(level, 1)) * std::max(stepPrice, 0);
    // The product is formed in 64 bits and capped, so a huge price shows INT_MAX rather than
    // wrapping round.
    return std::to_string(std::min<long long>(price, INT_MAX));
}

void UpdateUpgradeEntry::Start() {
    for (int i = 1; i <= 5; ++i)
        _levels[i - 1] = StoreTabBase::Child(gameObject(), "UpgradeBar/Level" + std::to_string(i));
    _buyText = StoreTabBase::ChildText(gameObject(), "BuyButton/BuyText");
    if (engine::GameObject* buy = BuyButton.Get()) buy->SetActive(true);
    if (engine::GameObject* purchased = PurchasedButton.Get()) purchased->SetActive(false);
}

void UpdateUpgradeEntry::Update() {
    if (!ShopItem) return;
    engine::GameObject* entry = gameObject();
    const int level = InventoryManager::GetUpgradeCurrentLevel(*ShopItem);
    // The bars below are still refreshed in this state; only the price text is left alone.
    if (level == GlobalDeclarations::DefaultUpgradeMaxLevel) {
        if (engine::GameObject* buy = BuyButton.Get()) buy->SetActive(false);
        if (engine::GameObject* purchased = PurchasedButton.Get()) purchased->SetActive(true);
        StoreTabBase::SetChildSprite(entry, "",
                                     StoreIcons::HorizontalFrame(GlobalDeclarations::StoreFramesIndexColors::Blue));
    } else {
        if (engine::GameObject* buy = BuyButton.Get()) buy->SetActive(true);
        // The text only changes with the level.
        if (engine::Text* text = _buyText.Get(); text && level != _shownLevel)
            text->SetText(PriceText(level, ShopItem->CoinPrice));
    }
    // Starts at -1, so the first update at level 0 or above writes the price.
    _shownLevel = level;
    // Level 3 lights steps 1 to 3 and turns 4 and 5 off.
    for (int i = 1; i <= 5; ++i)
        if (engine::GameObject* step = _levels[i - 1].Get()) step->SetActive(level >= i);
}

}  // namespace orvane
