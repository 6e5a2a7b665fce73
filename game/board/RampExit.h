#pragma once
// The way off a ramp: a ball that enters or leaves (as set) goes back to the
// lower floor, drawn as before the ramp, at its normal size, with its trails.

#include <string>

#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace orvane {

class RampExit : public VantorBehaviour2D {
public:
    RampExit();

    std::string SortOrderLayerAfterRamp = "Default";
    // Act on a ball that is on the lower floor already.
    bool IgnoreLayer = false;
    bool OnEnter = false;
    bool OnExit = true;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void ChangeOrderAndLayer(engine::GameObject* other);
};

}  // namespace orvane
