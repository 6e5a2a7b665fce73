/*
 * Lets the first setter to wake decide the resolution for the run; the static flag makes later
 * ones return until ResetStatics clears it.
 */
#include "game/core/ScreenOrientationSetter.h"

#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Math.h"

namespace orvane {

bool ScreenOrientationSetter::_setRes = false;

ScreenOrientationSetter::ScreenOrientationSetter() { callbackFlags_ = 0; }

void ScreenOrientationSetter::ResetStatics() { _setRes = false; }

void ScreenOrientationSetter::Awake() {
    if (_setRes) return;
    // Set ahead of the window check, so resolutionSet() is true even when a window kept its size.
    _setRes = true;
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::RenderModule* render = runtime ? runtime->FindModule<engine::RenderModule>() : nullptr;
    if (render && render->hasWindow()) return;

    // Truncated to whole pixels.
    const int width = engine::Mathf::ClampToInt(engine::Screen::width() * 0.9);
    // A side of 1125 gives 1012.5 and becomes 1012.
    const int height = engine::Mathf::ClampToInt(engine::Screen::height() * 0.9);
    engine::Screen::SetSize(width, height);
    engine::Screen::SetFullScreen(true);
}

}  // namespace orvane
