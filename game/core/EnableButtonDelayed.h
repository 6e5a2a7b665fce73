#pragma once
// Makes its button clickable only EnableIn seconds of real time after its
// first frame, so a panel's buttons cannot be hit before the panel is
// readable, paused game or not.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Button;
}

namespace orvane {

class EnableButtonDelayed : public VantorBehaviour2D {
public:
    EnableButtonDelayed();

    float EnableIn = 0.0f;

    void Start() override;

private:
    engine::Routine CR_EnableButton();

    engine::Ref<engine::Button> _button;
};

}  // namespace orvane
