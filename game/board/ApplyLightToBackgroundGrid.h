#pragma once
// Shines one light onto the background grid at its object's place when the board starts.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

namespace orvane {

class ApplyLightToBackgroundGrid : public engine::Behaviour {
public:
    ApplyLightToBackgroundGrid();

    engine::Color LightColor = engine::Color::White();
    float LightRadius = 1.0f;

    void Start() override;
};

}  // namespace orvane
