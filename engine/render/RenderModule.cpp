/*
 * Owns the SDL window and renderer and drives the drawing part of each frame through three runtime
 * hooks: simulations advance, the world is drawn, then the frame is presented. Renderers and
 * cameras register themselves as raw pointers that are not owned here, and draw order is cached
 * until something marks it dirty. Without a window renderer_ stays null: simulations still
 * advance, while drawing and presenting return early. The viewport computed from the output size
 * ties drawing, pointer mapping and screenshots to the same 9:16 rectangle.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace engine {

namespace {
constexpr int kViewWidth = 9, kViewHeight = 16;

// The null test comes first because renderers_ can hold empty slots while simulations are
// advancing.
bool Drawable(const Behaviour* b) { return b && !b->IsDestroyed() && b->isActiveAndEnabled(); }
}  // namespace

// Unique, increasing numbers from 1. The sorts below use them as the last tie-break, so equal
// depths or orders still give a fixed result.
std::uint64_t RenderModule::NextCreationIndex() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

// The hooks are added even if opening the window failed, so such a run behaves like a headless
// one. They capture this and are tagged with it, which lets the destructor remove them together.
RenderModule::RenderModule(Runtime& runtime) : runtime_(runtime) {
    if (!runtime_.options().headless) OpenWindow();
    runtime_.AddHook(Phase::Render, -100, [this] { AdvanceSimulations(); }, this);
    runtime_.AddHook(Phase::Render, 0, [this] { DrawFrame(); }, this);
    runtime_.AddHook(Phase::Render, 1000, [this] { Present(); }, this);
}

// Hooks go first, so none can run against a closed window or a destroyed module.
RenderModule::~RenderModule() {
    runtime_.RemoveHooks(this);
    CloseWindow();
}

// ---- Window -----------------------------------------------------------------

void RenderModule::OpenWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Render: cannot start SDL video (") + SDL_GetError() +
                   "); no window (--headless runs without one)");
        return;
    }
    // Without a display SDL quietly settles for its off-screen driver, whose
    // window nobody sees. That driver is only a display when asked for by name
    // (SDL_VIDEODRIVER=offscreen, for screenshots and CI).
    const char* current = SDL_GetCurrentVideoDriver();
    // SDL can return null here, and a std::string must not be built from null.
    const std::string driverName = current ? current : "";
    const bool virtualDriver = driverName == "offscreen" || driverName == "dummy";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // The match ignores case and accepts a part of the value, so a list such as "x11,offscreen"
    // also counts as asking for the driver by name.
    if (virtualDriver && !(requested && SDL_strcasestr(requested, driverName.c_str()))) {
        Log::Error("Render: there is no display to open a window on; run with --headless for no window, or set "
                   "SDL_VIDEODRIVER=offscreen for an off-screen one");
        // Shut down by hand, because videoStarted_ is not set yet and CloseWindow would skip it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return;
    }
    // From here on CloseWindow shuts the subsystem down, also when the window or renderer below
    // cannot be made.
    videoStarted_ = true;
    // Touches arrive as touches and the mouse as the mouse, never one posing as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Asks for linear filtering. SDL reads this hint when a texture is created, so it has to be
    // set before any texture exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    // 540 x 960, or smaller (still 9:16) when a real display cannot hold it.
    int w = Screen::kDefaultWidth, h = Screen::kDefaultHeight;
    const bool virtualDisplay = virtualDriver;
    SDL_Rect usable;
    // With a usable height of 900 the test is 900 < 1020, so h becomes 840 and w = 840 * 9 / 16 =
    // 472, rounded down. The height never drops below 320, which gives a width of 180.
    if (!virtualDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h < h + 60) {
        h = std::max(320, usable.h - 60);
        w = h * kViewWidth / kViewHeight;
    }
    window_ = SDL_CreateWindow("Orvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("Render: cannot open a window (") + SDL_GetError() + "); --headless runs without one");
        return;
    }
    // A virtual display has no GPU behind it: its "accelerated" renderer is a
    // GL emulation that costs more memory and time than the software one.
    if (!virtualDisplay)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Reached for a virtual display and also when the accelerated renderer could not be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("Render: cannot make a renderer (") + SDL_GetError() + "); --headless runs without a window");
        // Dropping the window too leaves window_ and renderer_ either both set or both null.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::Info(std::string("Render: using the ") + info.name + " renderer");
    float ddpi = 0.0f;
    // dpi_ keeps its default unless SDL reports a positive value.
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f) dpi_ = ddpi;
    UpdateViewport();
}

// Teardown runs in reverse order of creation. Sprite is told while the renderer still exists, and
// the renderer goes before its window. Pointers and flag are reset, so a second call does nothing.
void RenderModule::CloseWindow() {
    if (renderer_) {
        Sprite::ForgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        videoStarted_ = false;
    }
}

void RenderModule::UpdateViewport() {
    if (!renderer_) return;
    int ow = 0, oh = 0;
    // If the size is unknown or empty, the last good viewport stays in use.
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
    // The largest 9:16 rectangle that fits, centred.
    int vw = ow, vh = oh;
    // Cross-multiplying compares the two shapes without rounding, in 64 bits so that it cannot
    // overflow. For 1920 x 1080, 30720 > 9720, so the height is kept, the width becomes 607 and
    // the left bar is 656 pixels wide.
    if (static_cast<long long>(ow) * kViewHeight > static_cast<long long>(oh) * kViewWidth)
        vw = std::max(1, oh * kViewWidth / kViewHeight);
    else
        vh = std::max(1, ow * kViewHeight / kViewWidth);
    viewport_ = {(ow - vw) / 2, (oh - vh) / 2, vw, vh};
    screenWidth_ = vw;
    screenHeight_ = vh;
}

void RenderModule::OnWindowResized() { UpdateViewport(); }

// Lasts only without a renderer; otherwise the next DrawFrame calls UpdateViewport, which sets the
// size from the output again.
void RenderModule::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
    if (!renderer_) viewport_ = {0, 0, screenWidth_, screenHeight_};
}

// The choice is recorded even without a window, so fullscreen() and ToggleFullscreen work headless
// as well.
void RenderModule::SetFullscreen(bool fullscreen) {
    fullscreen_ = fullscreen;
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Render: cannot switch full screen: ") + SDL_GetError());
    UpdateViewport();
}

// screen is filled in even when the result is false, so a caller can still follow a pointer that
// has moved into the bars.
bool RenderModule::WindowToScreen(float windowX, float windowY, Vector2& screen) const {
    if (!window_ || !renderer_) {
        // No window: window coordinates are screen pixels with y down.
        screen = {windowX, static_cast<float>(screenHeight_) - windowY};
        return windowX >= 0 && windowY >= 0 && windowX <= screenWidth_ && windowY <= screenHeight_;
    }
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Window points to output pixels (they differ on high-density displays).
    const float sx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.0f;
    // Scale first, then remove the bars, as the viewport is in output pixels. With a 540 x 960
    // window on a 1080 x 1920 output, point (270, 100) becomes (540, 200), and flipping y gives
    // (540, 1720).
    const float px = windowX * sx - static_cast<float>(viewport_.x);
    const float py = windowY * sy - static_cast<float>(viewport_.y);
    screen = {px, static_cast<float>(viewport_.h) - py};
    return px >= 0 && py >= 0 && px <= viewport_.w && py <= viewport_.h;
}

// ---- Registration ---------------------------------------------------------

void RenderModule::Register(Renderer* renderer) {
    if (!renderer) return;
    // Registering twice is harmless; a duplicate entry would be advanced and drawn twice.
    if (std::find(renderers_.begin(), renderers_.end(), renderer) != renderers_.end()) return;
    renderers_.push_back(renderer);
    orderDirty_ = true;
}

void RenderModule::Unregister(Renderer* renderer) {
    auto it = std::find(renderers_.begin(), renderers_.end(), renderer);
    if (it == renderers_.end()) return;
    // Erasing during AdvanceSimulations would shift the later entries and make its loop skip one.
    // The slot is emptied instead and removed after the loop.
    if (iterating_) {
        *it = nullptr;
        needsCompact_ = true;
    } else {
        renderers_.erase(it);
    }
    orderDirty_ = true;
}

void RenderModule::RegisterCamera(Camera* camera) {
    if (camera && std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}

void RenderModule::UnregisterCamera(Camera* camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), camera), cameras_.end());
}

// The first drawable camera with the tag wins, in registration order. Without a tagged one the
// first drawable camera is used, and null means there is none.
Camera* RenderModule::MainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras_) {
        if (!Drawable(c)) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> RenderModule::CamerasByDepth() const {
    std::vector<Camera*> out;
    CamerasByDepth(out);
    return out;
}

// Lower depths come first, so higher ones are drawn on top. RenderWorld passes the same vector
// each frame to reuse its memory.
void RenderModule::CamerasByDepth(std::vector<Camera*>& out) const {
    out.clear();
    for (Camera* c : cameras_)
        if (Drawable(c)) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth() != b->depth() ? a->depth() < b->depth() : a->creationIndex() < b->creationIndex();
    });
}

const std::vector<Renderer*>& RenderModule::DrawOrder() {
    // Changes to the sorting layers do not pass through this module, so a version number reveals
    // them. Changes to a renderer's own layer or order need MarkOrderDirty, or the cached order
    // stays.
    if (layerVersion_ != SortingLayer::version()) {
        layerVersion_ = SortingLayer::version();
        orderDirty_ = true;
    }
    if (!orderDirty_) return order_;
    order_.clear();
    for (Renderer* r : renderers_)
        if (r) order_.push_back(r);
    std::sort(order_.begin(), order_.end(), [](const Renderer* a, const Renderer* b) {
        // Layers are compared by the value looked up from their ID, not by the ID itself.
        const int la = SortingLayer::GetLayerValueFromID(a->sortingLayerID());
        const int lb = SortingLayer::GetLayerValueFromID(b->sortingLayerID());
        if (la != lb) return la < lb;
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->creationIndex() < b->creationIndex();
    });
    orderDirty_ = false;
    return order_;
}

// ---- Frame ------------------------------------------------------------------

void RenderModule::AdvanceSimulations() {
    const float gameDelta = Time::deltaTime();
    const float realDelta = Time::unscaledDeltaTime();
    iterating_ = true;
    // Indexing with the size read again each turn holds up when AdvanceFrame causes a Register,
    // which may move the vector's storage. A renderer added that way is reached in the same pass.
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        Renderer* r = renderers_[i];
        if (!r || !r->simulates() || !Drawable(r)) continue;
        r->AdvanceFrame(gameDelta, realDelta);
    }
    iterating_ = false;
    // Only now is it fine to close the gaps; the remaining renderers keep their registration
    // order.
    if (needsCompact_) {
        renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), nullptr), renderers_.end());
        needsCompact_ = false;
    }
}

void RenderModule::RenderWorld(SDL_Renderer* renderer, int width, int height) {
    // Reset before the early returns, so an empty frame reports 0. A renderer drawn by two cameras
    // counts twice.
    lastDrawCount_ = 0;
    if (!renderer) return;
    CamerasByDepth(cameraScratch_);
    const std::vector<Camera*>& cameras = cameraScratch_;
    // With no drawable camera the view is painted black instead of keeping old content.
    if (cameras.empty()) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer, nullptr);
        return;
    }
    const std::vector<Renderer*>& order = DrawOrder();
    for (Camera* camera : cameras) {
        if (camera->clearsBackground()) {
            const SDL_Color bg = Painter::ToSdl(camera->backgroundColor().WithAlpha(1.0f));
            // Blending is turned off so the fill replaces what is there. It covers the current
            // viewport only and leaves the bars alone. A camera that does not clear draws over the
            // cameras before it.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
            SDL_RenderFillRect(renderer, nullptr);
        }
        painter_.Begin(renderer, *camera, width, height);
        const std::uint32_t mask = camera->cullingMask();
        for (Renderer* r : order) {
            if (!Drawable(r)) continue;
            const int layer = r->gameObject()->layer();
            // One bit per layer: layer 5 needs bit value 32 in the mask. The & 31 keeps the shift
            // within the 32-bit mask.
            if (!(mask & (1u << static_cast<unsigned>(layer & 31)))) continue;
            if (!painter_.IsVisible(r->bounds())) continue;
            r->Draw(painter_);
            ++lastDrawCount_;
        }
        // Flushed once per camera, before the next one paints its background or calls Begin with
        // its own view.
        painter_.Flush();
    }
}

// The size is measured again each frame, so a resize without an event is picked up too. Clearing
// the whole output paints the bars; the viewport set afterwards stays in place for hooks that draw
// later.
void RenderModule::DrawFrame() {
    if (!renderer_) return;
    UpdateViewport();
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &viewport_);
    RenderWorld(renderer_, viewport_.w, viewport_.h);
}

void RenderModule::Present() {
    // The quit screenshot takes the place of any request still pending. Its path is cleared
    // explicitly, since a moved-from string has no guaranteed content and the shot must not be
    // taken again.
    if (runtime_.quitRequested() && !screenshotOnQuitPath_.empty()) {
        screenshotPath_ = std::move(screenshotOnQuitPath_);
        screenshotOnQuitPath_.clear();
    }
    if (!renderer_) {
        if (!screenshotPath_.empty()) {
            Log::Error("Render: no screenshot without a window (" + screenshotPath_ +
                       "); run with SDL_VIDEODRIVER=offscreen instead of --headless");
            // The request is dropped so that the error is logged once and not on each frame.
            screenshotPath_.clear();
        }
        return;
    }
    // The picture must be read before SDL_RenderPresent, after which the back buffer's content is
    // undefined. The viewport is set again because hooks running since DrawFrame may have changed
    // it.
    if (!screenshotPath_.empty()) {
        SDL_RenderSetViewport(renderer_, &viewport_);
        if (WriteScreenshot(renderer_, screenshotPath_)) {
            ++screenshotsWritten_;
            Log::Info("Render: wrote the screenshot " + screenshotPath_);
        }
        // Cleared after a failure as well, so a path that cannot be written is not retried each
        // frame.
        screenshotPath_.clear();
    }
    SDL_RenderPresent(renderer_);
}

bool RenderModule::WriteScreenshot(SDL_Renderer* renderer, const std::string& path) {
    if (!renderer) return false;
    SDL_Rect vp;
    SDL_RenderGetViewport(renderer, &vp);
    if (vp.w <= 0 || vp.h <= 0) return false;
    // Rows are packed with no padding, vp.w * 4 bytes each, which is the exact size
    // PngWriter::Write demands. RGBA32 means the bytes R, G, B, A in memory on any byte order.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(vp.w) * static_cast<std::size_t>(vp.h) * 4u);
    // Null reads the whole current viewport.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), vp.w * 4) != 0) {
        Log::Error(std::string("Render: cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    // The view is opaque; a PNG without alpha keeps viewers from showing a checkerboard.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    std::string error;
    if (!PngWriter::Write(path, vp.w, vp.h, rgba, error)) {
        Log::Error("Render: cannot write the screenshot " + path + ": " + error);
        return false;
    }
    return true;
}

}  // namespace engine
