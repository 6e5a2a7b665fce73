/*
 * Draws a world into memory and returns single pixels as colours. Check ok() first, then call
 * Draw, then Pixel or Centre.
 */
#pragma once
// A software SDL renderer drawing into a surface, so tests read real pixels
// without a window.

#include <SDL.h>

#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Math.h"

namespace render_test {

class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
    ~SoftwareCanvas() {
        if (renderer_) {
            // Comes first, while the pointer still names a live renderer.
            engine::Sprite::ForgetRenderer(renderer_);
            SDL_DestroyRenderer(renderer_);
        }
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }

    void Draw(engine::RenderModule& module) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        module.RenderWorld(renderer_, surface_->w, surface_->h);
        // SDL may queue drawing commands; flushing puts them into the surface before Pixel reads
        // it.
        SDL_RenderFlush(renderer_);
    }
    // x from the left, y from the top.
    engine::Color Pixel(int x, int y) const {
        // Rows are pitch bytes apart, which can be more than width * 4.
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    engine::Color Centre() const { return Pixel(surface_->w / 2, surface_->h / 2); }

private:
    // Declared before renderer_ because members are initialised in this order and the renderer
    // needs the surface.
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

}  // namespace render_test
