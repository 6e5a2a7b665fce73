#pragma once
// Pushes the background grid at its object's place every frame while a ball
// is in a grid area (through the board state manager, which caps the forces).

#include "engine/scene/Behaviour.h"

namespace orvane {

class ApplyForceToBackgroundGrid : public engine::Behaviour {
public:
    ApplyForceToBackgroundGrid();

    void Update() override;
};

}  // namespace orvane
