#pragma once
// The board's area force, paused and resumed with the balls.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class AreaEffector2D;
}

namespace orvane {

class BaseAreaEffector : public VantorBehaviour2D {
public:
    static engine::Ref<BaseAreaEffector> Instance;
    static void ResetStatics();

    void PauseAreaEffector();
    void ResumeAreaEffector();

    void Awake() override;

protected:
    // The area force on the same object.
    engine::Ref<engine::AreaEffector2D> _areaEffector;
};

}  // namespace orvane
