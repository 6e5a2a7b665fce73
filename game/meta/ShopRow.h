#pragma once
// A display row of store entries; undoes any scale a layout gives the row.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class ShopRow : public VantorBehaviour2D {
public:
    ShopRow() { callbackFlags_ = kWantsUpdate; }
    void Update() override;
};

}  // namespace orvane
