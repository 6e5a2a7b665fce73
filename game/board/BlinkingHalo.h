#pragma once
// A halo that steps through its colours, one step per cool-down, round and round.

#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace orvane {

class BlinkingHalo : public VantorBehaviour2D {
public:
    // The colours in the order they are shown; a halo without any stays as it is.
    std::vector<engine::Color> ColorsInTransition;
    float BlinkingCooldown = 1.0f;

    int CurrentColor() const { return _currentColor; }

    void Awake() override;
    void Update() override;

private:
    int _currentColor = 0;
    float _cooldownElapsed = 0.0f;
};

}  // namespace orvane
