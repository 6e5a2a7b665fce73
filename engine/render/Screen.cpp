/*
 * Answers screen queries from the current Runtime's RenderModule and passes changes on to it.
 * Without a runtime or module, the size and dpi getters return the constants and fullScreen() is
 * false; the setters do nothing when there is no runtime.
 */
#include "engine/render/Screen.h"

#include "engine/render/RenderModule.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {
// Looked up on each call and not cached, since the current Runtime can change.
RenderModule* Module() {
    Runtime* rt = Runtime::Current();
    return rt ? rt->FindModule<RenderModule>() : nullptr;
}
}  // namespace

int Screen::width() {
    RenderModule* m = Module();
    return m ? m->screenWidth() : kDefaultWidth;
}

int Screen::height() {
    RenderModule* m = Module();
    return m ? m->screenHeight() : kDefaultHeight;
}

float Screen::dpi() {
    RenderModule* m = Module();
    return m ? m->dpi() : kDefaultDpi;
}

bool Screen::fullScreen() {
    RenderModule* m = Module();
    return m && m->fullscreen();
}

void Screen::SetFullScreen(bool fullScreen) {
    if (Runtime* rt = Runtime::Current()) rt->Module<RenderModule>().SetFullscreen(fullScreen);
}

void Screen::SetSize(int width, int height) {
    if (Runtime* rt = Runtime::Current()) rt->Module<RenderModule>().SetScreenSize(width, height);
}

void Screen::SetDpi(float dpi) {
    if (Runtime* rt = Runtime::Current()) rt->Module<RenderModule>().SetDpi(dpi);
}

}  // namespace engine
