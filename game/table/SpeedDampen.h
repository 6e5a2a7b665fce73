#pragma once
// A zone that slows a ball moving against its direction: every physics step
// the ball keeps moving that way, its gravity scale rises by 0.01; the first
// step it does not, and when it leaves, it is back at the ball's normal
// gravity.

#include "engine/scene/Math.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class SpeedDampen : public VantorBehaviour2D {
public:
    GlobalDeclarations::HorizontalDirection DampenDirection = GlobalDeclarations::HorizontalDirection::Left;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    // One per zone, shared by every ball inside.
    engine::Vector3 _previousPosition{0.0f};
};

}  // namespace orvane
