#pragma once
// The top of the ramp to the second floor: a ball that arrives is put on the
// second floor's layer, slowed, drawn over the floor, counted among the
// balls up there, and the floor is asked to show itself.

#include <string>

#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
class Collision2D;
class GameObject;
}  // namespace engine

namespace orvane {

class SecondFloorEntrance : public VantorBehaviour2D {
public:
    SecondFloorEntrance();

    int SortOrderVariation = 0;
    std::string SortingLayerOnRamp = "SecondFloor";
    bool ChangeLayer = true;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void MoveBallToHigherFloor(engine::GameObject* other);
};

}  // namespace orvane
