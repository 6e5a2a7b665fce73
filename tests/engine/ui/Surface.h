#pragma once
// A software SDL renderer drawing into a surface, so tests read the pixels
// the UI draws without a window.

#include <SDL.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Math.h"

namespace ui_test {

class Surface {
public:
    Surface(int w, int h)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
    ~Surface() {
        if (renderer_) {
            engine::Sprite::ForgetRenderer(renderer_);
            SDL_DestroyRenderer(renderer_);
        }
        if (surface_) SDL_FreeSurface(surface_);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    SDL_Renderer* renderer() const { return renderer_; }
    void Clear() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // x from the left, y from the bottom (screen space).
    engine::Color Pixel(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch + x * 4;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

}  // namespace ui_test
