#pragma once
// A neon laser line. On its first frame it joins the board state manager's
// neon paths, which take the board colour level's neon texture (and the
// rainbow look in rainbow mode). It can also lay its points along its child
// objects and pulse between opaque and half-transparent white.

#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace orvane {

class LaserPath : public VantorBehaviour2D {
public:
    LaserPath();

    // The neon line; the object's own line when left empty.
    engine::Ref<engine::LineRenderer> LinePathRenderer;
    // Given to the line when its points are laid. The built-in value names
    // no sorting layer, so the line then draws on "Default".
    std::string SortingLayerName = "-997179095";
    bool RegisterWithBoardManager = true;

    // The world positions of the direct children, in child order, become the line's points.
    void DrawPath();
    // Pulses the line for good: 3 s to half-transparent white, 3 s back to opaque white.
    void ChangeColor();

    void Awake() override;
    void Start() override;

private:
    engine::Color _pulseColor = engine::Color::White();
    std::vector<engine::Vector3> _points;
};

}  // namespace orvane
