/*
 * Lights the background grid, both for the opening fade and for callers that want a disc of light.
 * Start hides the thick lines and starts a tween from the transparent colour to the original one;
 * each tween update sends the current colour through AddLightToGrid, which builds the disc from
 * rings.
 */
#include "game/board/GridAppearance.h"

#include <exception>
#include <string>

#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/VectorGrid.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"

namespace orvane {

namespace {

constexpr float kAppearSeconds = 2.5f;

// Both values are factors of the requested light. With radius 10 and alpha 1, the first ring is 15
// wide at alpha 0.1 and the last 3.5 at alpha 1.0.
struct Ring {
    float radius;
    float alpha;
};
// Wide and faint to narrow and strong: together a disc with a soft edge.
constexpr Ring kRings[] = {{1.5f, 0.1f}, {1.3f, 0.2f}, {0.9f, 0.45f}, {0.8f, 0.55f},
                           {0.7f, 0.9f}, {0.55f, 0.9f}, {0.45f, 0.9f}, {0.35f, 1.0f}};

}  // namespace

GridAppearance::GridAppearance() { callbackFlags_ = 0; }

engine::VectorGrid* GridAppearance::Grid() {
    // Lights may arrive before the grid's first frame.
    if (!_backgroundGrid) _backgroundGrid = gameObject()->GetComponent<engine::VectorGrid>();
    return _backgroundGrid.Get();
}

void GridAppearance::Start() {
    _backgroundGrid = gameObject()->GetComponent<engine::VectorGrid>();
    material();
    engine::VectorGrid* grid = _backgroundGrid.Get();
    if (!grid) return;
    _originalColor = grid->thickLineSpawnColor();
    const engine::Color hidden = _originalColor.WithAlpha(0.0f);
    // Set before the reset, so the grid is reset with its thick lines already transparent.
    grid->SetThickLineSpawnColor(hidden);
    grid->ResetGrid();
    TransitionColor(hidden, _originalColor);
}

void GridAppearance::TransitionColor(engine::Color fromColor, engine::Color toColor) {
    // A fade still running is stopped first; otherwise two tweens would write _transitionColor in
    // turn.
    _transition.Kill();
    _transitionColor = fromColor;
    _transition = engine::Tweens::To(
        this, [this] { return _transitionColor; },
        [this](engine::Color colour) {
            _transitionColor = colour;
            AddLightToGrid(transform()->position(), GridRadius, colour, false);
        },
        toColor, kAppearSeconds);
}

void GridAppearance::AddLightToGrid(engine::Vector3 position, float radius, engine::Color color, bool overrideColor) {
    engine::VectorGrid* grid = Grid();
    if (!grid) return;
    try {
        for (const Ring& ring : kRings) {
            grid->ApplyLight(position, radius * ring.radius, color.WithAlpha(color.a * ring.alpha), overrideColor);
        }
    } catch (const std::exception& failure) {
        // A failure in one ring drops the remaining rings of this light but does not reach the
        // caller, which may be a tween update.
        engine::Log::Error(std::string("Exception: ") + failure.what());
    }
}

void GridAppearance::SetColor(engine::Sprite* newTexture) {
    if (engine::Material* own = material()) own->SetMainTexture(newTexture);
}

}  // namespace orvane
