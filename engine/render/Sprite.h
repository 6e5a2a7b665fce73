#pragma once
// A picture drawn on the CPU: RGBA pixels (8 bits per channel, straight
// alpha, rows from the top), a size in pixels, how many pixels make one world
// unit and a pivot (0..1 from the bottom-left corner). The texture is uploaded
// to a renderer the first time it is asked for, one per renderer, and smaller
// copies (halved each time) are made on demand so that small draws stay smooth.
//
// Sprites are owned by the SpriteLibrary and live for the whole run, so a
// Sprite* can be kept anywhere.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Sprite {
public:
    Sprite(std::string name, int width, int height, float pixelsPerUnit = 100.0f, Vector2 pivot = {0.5f, 0.5f});
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    Sprite(Sprite&&) noexcept;
    Sprite& operator=(Sprite&&) noexcept;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0.0f ? ppu : 1.0f; }
    // Size in world units.
    Vector2 size() const { return {width_ / pixelsPerUnit_, height_ / pixelsPerUnit_}; }

    // RGBA bytes, width*height*4, rows from the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& mutablePixels() { return pixels_; }
    // x from the left, y from the top; transparent black outside.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // After editing the pixels: drop uploaded textures and smaller copies.
    void MarkDirty();
    // After editing the pixels of a sprite redrawn often (same size): the
    // full-size textures are updated in place on their next use.
    void MarkPixelsChanged();

    // The texture for `renderer`, uploaded on first use. `drawnPixels` is the
    // larger side of the area it will cover on screen; a halved copy close to
    // that size is chosen (0: full size). Null when there is no renderer.
    SDL_Texture* Texture(SDL_Renderer* renderer, float drawnPixels = 0.0f);

    // The renderer is going away: forget (without freeing) its textures.
    static void ForgetRenderer(SDL_Renderer* renderer);

private:
    struct Level {
        int width = 0, height = 0;
        std::vector<std::uint8_t> pixels;
    };
    struct Upload {
        SDL_Renderer* renderer = nullptr;
        std::uint64_t rendererSerial = 0;
        int level = 0;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    const Level& LevelAt(int level);
    void ReleaseTextures();

    std::string name_;
    int width_ = 0, height_ = 0;
    float pixelsPerUnit_ = 100.0f;
    Vector2 pivot_{0.5f, 0.5f};
    std::vector<std::uint8_t> pixels_;
    std::vector<Level> levels_;  // halved copies, level 1 onwards
    std::vector<Upload> uploads_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
