#pragma once
// The render backend of a Runtime (`runtime.Module<RenderModule>()`).
//
// Unless the runtime is headless it opens a resizable portrait window
// (540 x 960 by default, smaller when the display is small) with an SDL
// renderer (vsync where available, the software renderer otherwise, which
// also serves SDL_VIDEODRIVER=offscreen). The game's 9:16 view is kept inside
// the window with black bars; Screen reports that view's size.
//
// Each frame, in Phase::Render: at order -100 every enabled renderer that
// runs a simulation (particles, trails, the grid...) advances, headless or
// not; at order 0 the cameras draw the world in depth order; the UI draws at
// order 100 with the same SDL_Renderer (the viewport is left set to the 9:16
// view, so it draws in view pixels, y down); at order 1000 a pending
// screenshot is written and the frame is presented.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"

namespace engine {

class Camera;
class Renderer;

class RenderModule : public RuntimeModule {
public:
    explicit RenderModule(Runtime& runtime);
    ~RenderModule() override;
    RenderModule(const RenderModule&) = delete;
    RenderModule& operator=(const RenderModule&) = delete;

    bool hasWindow() const { return window_ != nullptr && renderer_ != nullptr; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }

    // ---- Screen ---------------------------------------------------------
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    float dpi() const { return dpi_; }
    // Headless runs and tests choose the size; with a window it follows the window.
    void SetScreenSize(int width, int height);
    void SetDpi(float dpi) { dpi_ = dpi > 0.0f ? dpi : Screen::kDefaultDpi; }
    // Where the 9:16 view sits in the renderer's output, in output pixels.
    SDL_Rect viewport() const { return viewport_; }
    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    // The window changed size (the input module forwards SDL's window events).
    void OnWindowResized();
    // A point in window coordinates to a screen point (pixels, y up).
    // False when it lies outside the view (in the black bars).
    bool WindowToScreen(float windowX, float windowY, Vector2& screen) const;

    // ---- Screenshots ----------------------------------------------------
    // Writes the next presented frame (the 9:16 view) to a PNG file.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    // Writes the frame presented when the runtime is asked to quit.
    void RequestScreenshotOnQuit(std::string path) { screenshotOnQuitPath_ = std::move(path); }
    // How many requested screenshots were written.
    int screenshotsWritten() const { return screenshotsWritten_; }
    // Reads back what is drawn on `renderer` so far and writes it as PNG.
    static bool WriteScreenshot(SDL_Renderer* renderer, const std::string& path);

    // ---- Drawing --------------------------------------------------------
    // Draws every camera's view into the current viewport of `renderer`
    // (tests use a software renderer on a surface).
    void RenderWorld(SDL_Renderer* renderer, int width, int height);
    // Renderers in the order they are drawn: layer, sorting order, creation.
    const std::vector<Renderer*>& DrawOrder();
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    Camera* MainCamera() const;
    std::vector<Camera*> CamerasByDepth() const;
    // The same into `out` (cleared first).
    void CamerasByDepth(std::vector<Camera*>& out) const;
    // How many renderers the last RenderWorld drew (after culling).
    int lastDrawCount() const { return lastDrawCount_; }

    // ---- Engine internals -----------------------------------------------
    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    void RegisterCamera(Camera* camera);
    void UnregisterCamera(Camera* camera);
    void MarkOrderDirty() { orderDirty_ = true; }
    static std::uint64_t NextCreationIndex();

private:
    void OpenWindow();
    void CloseWindow();
    void UpdateViewport();
    void AdvanceSimulations();
    void DrawFrame();
    void Present();

    Runtime& runtime_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool fullscreen_ = false;
    int screenWidth_ = Screen::kDefaultWidth;
    int screenHeight_ = Screen::kDefaultHeight;
    float dpi_ = Screen::kDefaultDpi;
    SDL_Rect viewport_{0, 0, 540, 960};
    std::string screenshotPath_;
    std::string screenshotOnQuitPath_;

    std::vector<Renderer*> renderers_;  // enabled renderers, in registration order
    std::vector<Renderer*> order_;      // the same, in draw order
    std::vector<Camera*> cameras_;
    std::vector<Camera*> cameraScratch_;
    bool orderDirty_ = true;
    bool iterating_ = false;
    bool needsCompact_ = false;
    std::uint64_t layerVersion_ = 0;
    int lastDrawCount_ = 0;
    int screenshotsWritten_ = 0;
    Painter painter_;
};

}  // namespace engine
