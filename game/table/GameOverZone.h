#pragma once
// The line below which a ball is lost: the height of this object. Every board
// carries one; without it the line is the origin's height.

#include "engine/scene/Math.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class GameOverZone : public VantorBehaviour2D {
public:
    // (0, 0, 0) until a zone starts; the last zone to start wins, and the value
    // stays after the zone is gone.
    static engine::Vector3 GameOverPosition;
    static void ResetStatics();

    void Start() override;
};

}  // namespace orvane
