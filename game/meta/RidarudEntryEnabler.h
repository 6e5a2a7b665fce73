#pragma once
// One Ridarud catalogue entry: its picture ("ItemBg") once the map reaches
// its level, its lock ("LockIcon") before.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class RidarudEntryEnabler : public VantorBehaviour2D {
public:
    RidarudEntryEnabler() { callbackFlags_ = 0; }

    int EnableAtLevel = 1;

    void Start() override;
};

}  // namespace orvane
