#pragma once
// Mirrors its own activation onto the rainbow animation object.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvane {

class RainbowBallAnimation : public VantorBehaviour2D {
public:
    RainbowBallAnimation();

    engine::Ref<engine::GameObject> RainbowAnimation;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace orvane
