#pragma once
// The boss health bar's holder: only the boss level (11) keeps it.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class BossHealthActivator : public VantorBehaviour2D {
public:
    BossHealthActivator() { callbackFlags_ = 0; }
    static constexpr int BossLevel = 11;
    void Start() override;
};

}  // namespace orvane
