#pragma once
// A group of switches that pays again and switches an object on when all of
// its switches are down. Its members are the switches below it in the
// hierarchy, taken once when it wakes.

#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace orvane {

class SwitchGroup : public VantorBehaviour2D {
public:
    // Switched on when the whole group is down; without it a full group pays nothing.
    engine::Ref<engine::GameObject> EnableOnDeath;

    SwitchGroup();

    // A member went down at that position; pays and switches EnableOnDeath on
    // when no member is left up.
    void OnSwitchDeactivated(engine::Vector3 lastSwitchPosition);
    // Puts every switch of the group back up.
    void ResetGroup();

    void Awake() override;

private:
    // The group's own transform and its active descendants, in hierarchy order.
    std::vector<engine::Ref<engine::Transform>> _allChildren;
};

}  // namespace orvane
