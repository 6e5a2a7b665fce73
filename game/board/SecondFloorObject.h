#pragma once
// Marks an object that belongs to the second floor: on its first frame it
// joins the board state manager's second-floor objects, shown and hidden
// with the floor.
//
// Set as the floor's root instead, it becomes the manager's second-floor
// root. The board is built after the manager, so this is how the two meet.
// The root hides the floor one frame after its own first frame, once every
// object under it has had its own first frame and registered itself; the
// floor then shows only while a ball is up there.

#include "engine/routine/Routine.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class SecondFloorObject : public VantorBehaviour2D {
public:
    SecondFloorObject();

    // This object is the second floor's root.
    bool IsSecondFloorRoot = false;

    void Start() override;

private:
    engine::Routine HideUntilBallComes();
};

}  // namespace orvane
