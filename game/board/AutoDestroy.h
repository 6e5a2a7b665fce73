#pragma once
// Ends its object a lifetime after it is switched on: switches it off
// (for reused objects) or destroys it. Switching it off first cancels that,
// and the next switching-on starts a full lifetime again.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class AutoDestroy : public VantorBehaviour2D {
public:
    AutoDestroy();

    float lifeTime = 1.0f;
    bool JustDisable = false;

    void Die();

    void OnEnable() override;
    void OnDisable() override;
    const engine::MethodTable* Methods() const override;
};

}  // namespace orvane
