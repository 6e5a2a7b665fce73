#pragma once
// Makes a freshly launched ball solid again as it enters the playfield.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class BallInGameTrigger : public VantorBehaviour2D {
public:
    // Ball2d.RestoreCollider on a ball's collider; anything else is ignored.
    void RestoreBallCollider(engine::Collider2D& collider);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace orvane
