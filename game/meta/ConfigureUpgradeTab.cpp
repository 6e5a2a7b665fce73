/*
 * Builds one entry per unlocked upgrade row, each in a display row of its own, so no sideways
 * shift is needed. The current level sets both the price text and the bar.
 */
#include "game/meta/ConfigureUpgradeTab.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/LevelsMap.h"
#include "game/meta/ShopConfig.h"
#include "game/meta/StoreIcons.h"
#include "game/meta/UpdateUpgradeEntry.h"

namespace orvane {

void ConfigureUpgradeTab::Start() {
    const int maxLevel = LevelsMap::GetMaxUnlockedLevel();
    for (const ShopItem& item : ShopConfig::UpgradeTabItems()) {
        if (item.UnlocksAtLevel > maxLevel) continue;
        engine::GameObject* entry = NewEntry(NewRow(transform()));
        if (!entry) return;
        const int level = InventoryManager::GetUpgradeCurrentLevel(item);
        SetChildSprite(entry, "", StoreIcons::HorizontalFrame(item.FrameColorIndex));
        FillEntry(entry, item);
        SetChildText(entry, "Description", item.ItemDescription);
        SetChildText(entry, "BuyButton/BuyText", UpdateUpgradeEntry::PriceText(level, item.CoinPrice));
        // Steps count from 1: at level 3 of 5, Level1 to Level3 are on and Level4 and Level5 off.
        for (int j = 1; j <= InventoryManager::GetUpgradeMaxLevel(item); ++j)
            SetChildActive(entry, "UpgradeBar/Level" + std::to_string(j), level >= j);
        // Keeps the address of the shop row itself, so that row must outlive the entry.
        if (auto* keeper = entry->GetComponent<UpdateUpgradeEntry>()) keeper->ShopItem = &item;
    }
}

}  // namespace orvane
