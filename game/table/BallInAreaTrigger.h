#pragma once
// The zone that lights the background grid while a ball is inside. The count
// and the flag are shared by every such zone: a ball in any of them keeps the
// grid on.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class BallInAreaTrigger : public VantorBehaviour2D {
public:
    static bool IsBallInArea;
    // Entries minus exits, never below 0.
    static int NumberOfBallsInArea;
    static void ResetStatics();

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace orvane
