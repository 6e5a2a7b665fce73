#pragma once
// The boss health bar; it only makes itself known.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class EnergyBar : public VantorBehaviour2D {
public:
    EnergyBar() { callbackFlags_ = 0; }
    static engine::Ref<EnergyBar> Instance;
    void Awake() override;
    static void ResetStatics() { Instance = nullptr; }
};

}  // namespace orvane
