#pragma once
// Builds the Upgrades tab when it starts: one display row per unlocked
// upgrade track, with its five-step bar.

#include "game/meta/StoreTabBase.h"

namespace orvane {

class ConfigureUpgradeTab : public StoreTabBase {
public:
    void Start() override;
};

}  // namespace orvane
