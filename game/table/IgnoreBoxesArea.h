#pragma once
// A zone in which balls pass through scene objects (the boxes): collisions
// between SceneObjects and the ball layers (Ball, BallHit) are switched off
// for the whole physics world while any ball is inside.
//
// The switch is global, so the count of balls inside is shared by every such
// zone: collisions come back only when the last ball has left, not when the
// first one does.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class IgnoreBoxesArea : public VantorBehaviour2D {
public:
    // Ball colliders inside any IgnoreBoxesArea.
    static int BallsInside;
    static void ResetStatics();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    static void SetBoxCollisions(bool ignore);
};

}  // namespace orvane
