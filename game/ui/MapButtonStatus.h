#pragma once
// The pause panel's map button: pressable while the pause menu is enabled,
// except on level 1 before the mission-selection lesson ("T2MSC") is done.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Button;
}

namespace orvane {

class MapButtonStatus : public VantorBehaviour2D {
public:
    MapButtonStatus() { callbackFlags_ = kWantsUpdate; }
    void Update() override;
    static bool Pressable();
};

}  // namespace orvane
