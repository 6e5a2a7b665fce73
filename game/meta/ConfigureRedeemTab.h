#pragma once
// Builds the Redeem tab when it starts: the unlocked refill, slot and base
// rows, three entries to a display row.

#include "game/meta/StoreTabBase.h"

namespace orvane {

class ConfigureRedeemTab : public StoreTabBase {
public:
    void Start() override;
    // Hands a slot or base entry's state keeper its buttons and kind.
    static void SetOneTimeUpgrades(const ShopItem& row, engine::GameObject* entry);
};

}  // namespace orvane
