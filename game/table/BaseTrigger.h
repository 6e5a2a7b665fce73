#pragma once
// A rolling surface: a ball inside rolls (the sphere turns instead of
// scrolling and the rolling sound plays), or only sounds as rolling.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class BaseTrigger : public VantorBehaviour2D {
public:
    bool SoundOnlyRolling = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace orvane
