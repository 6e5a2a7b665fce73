/*
 * Works out a canvas's size in its own units from the screen, and registers the canvas with the UI
 * module while it is enabled. The size, the rectangle and both point conversions derive from
 * scaleFactor, which asks Screen on each call, so no scale is stored here that could go stale.
 */
#include "engine/ui/Canvas.h"

#include <atomic>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
std::uint64_t NextCanvasIndex() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}
}  // namespace

Canvas::Canvas() : creationIndex_(NextCanvasIndex()) { callbackFlags_ = 0; }

Canvas::~Canvas() {
    // Repeats the unregistering of OnDisable, for a canvas destroyed without that callback having
    // run.
    if (Runtime* rt = Runtime::Current())
        if (UiModule* ui = rt->FindModule<UiModule>()) ui->UnregisterCanvas(this);
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // A side of at least 1 keeps the divisions in scaleFactor away from zero.
    referenceResolution_ = {std::max(resolution.x, 1.0f), std::max(resolution.y, 1.0f)};
}

float Canvas::scaleFactor() const {
    const float w = static_cast<float>(std::max(Screen::width(), 1));
    const float h = static_cast<float>(std::max(Screen::height(), 1));
    // Blending in log space keeps the factor between the two scales at any match.
    const float byWidth = std::log2(w / referenceResolution_.x);
    const float byHeight = std::log2(h / referenceResolution_.y);
    // With the default reference, a 2160 x 1920 screen gives byWidth 1 and byHeight 0; a match of
    // 0.5 then yields 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

Vector2 Canvas::size() const {
    const float scale = scaleFactor();
    return {static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
}

Rect Canvas::rect() const {
    const Vector2 s = size();
    return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) const { return (canvasPoint + size() * 0.5f) * scaleFactor(); }

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint) const { return screenPoint / scaleFactor() - size() * 0.5f; }

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() {
    if (Runtime* rt = Runtime::Current()) rt->Module<UiModule>().RegisterCanvas(this);
}

void Canvas::OnDisable() {
    if (Runtime* rt = Runtime::Current())
        if (UiModule* ui = rt->FindModule<UiModule>()) ui->UnregisterCanvas(this);
}

}  // namespace engine
