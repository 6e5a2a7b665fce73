/*
 * Registers a line with the board manager, lays its points from child positions and runs an
 * endless alpha pulse. Awake settles which line is used, and the other methods read it from there.
 * The pulse keeps itself going: each tween's completion calls ChangeColor, which picks the next
 * direction from the line's current colour.
 */
#include "game/board/LaserPath.h"

#include "engine/motion/Tweens.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/table/BoardStateManager.h"

namespace orvane {

namespace {
constexpr float kPulseSeconds = 3.0f;
constexpr float kDimAlpha = 0.5f;
}  // namespace

LaserPath::LaserPath() { callbackFlags_ = 0; }

void LaserPath::Awake() {
    VantorBehaviour2D::Awake();
    if (!LinePathRenderer) LinePathRenderer = gameObject()->GetComponent<engine::LineRenderer>();
}

void LaserPath::Start() {
    if (!RegisterWithBoardManager) return;
    BoardStateManager* board = BoardStateManager::Instance.Get();
    engine::LineRenderer* line = LinePathRenderer.Get();
    if (board && line) board->AddNeonPath(line);
}

void LaserPath::DrawPath() {
    engine::LineRenderer* line = LinePathRenderer.Get();
    if (!line) return;
    _points.clear();
    for (engine::Transform* child : transform()->children()) _points.push_back(child->position());
    line->SetPositions(_points);
    line->SetSortingLayerName(SortingLayerName);
}

void LaserPath::ChangeColor() {
    engine::LineRenderer* line = LinePathRenderer.Get();
    if (!line) return;
    engine::Color from = engine::Color::White();
    engine::Color to = engine::Color::White();
    // Opaque white fades from alpha 1 to 0.5. The next call finds 0.5, which is not opaque white,
    // and fades back to 1. A line of another colour therefore starts its pulse at half-transparent
    // white.
    if (line->startColor() == engine::Color::White()) {
        to.a = kDimAlpha;
    } else {
        from.a = kDimAlpha;
    }
    _pulseColor = from;
    engine::Tweens::To(
        this, [this] { return _pulseColor; },
        [this](engine::Color colour) {
            _pulseColor = colour;
            // If the line goes away mid-fade, the tween only updates the field, and the next
            // ChangeColor returns early and ends the pulse.
            if (engine::LineRenderer* target = LinePathRenderer.Get()) target->SetColors(colour, colour);
        },
        to, kPulseSeconds)
        .OnComplete([this] { ChangeColor(); });
}

}  // namespace orvane
