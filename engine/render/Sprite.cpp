/*
 * Stores a sprite's pixels on the CPU and turns them into SDL textures on request. Texture picks a
 * size level, reuses a matching entry in uploads_, or takes pixels from LevelAt and uploads them.
 * Edits through SetPixel or mutablePixels reach neither the cached levels nor the textures until
 * MarkDirty or MarkPixelsChanged runs. Each upload carries its renderer's serial, which decides
 * whether its texture may still be destroyed.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/scene/Log.h"

namespace engine {

namespace {
// Live renderers get a serial, so a texture made for a renderer that has since
// gone (and whose address may be reused) is never handed out or freed twice.
struct RendererSerials {
    std::unordered_map<SDL_Renderer*, std::uint64_t> serials;
    std::uint64_t next = 1;
};

RendererSerials& Serials() {
    static RendererSerials s;
    return s;
}

// Hands out a new serial on first sight of an address and the same one until ForgetRenderer erases
// it. A later renderer at that address then gets another number.
std::uint64_t SerialOf(SDL_Renderer* renderer) {
    auto& s = Serials();
    auto it = s.serials.find(renderer);
    if (it != s.serials.end()) return it->second;
    const std::uint64_t serial = s.next++;
    s.serials.emplace(renderer, serial);
    return serial;
}

// False for a forgotten renderer and for a newer one at the same address, so callers skip
// SDL_DestroyTexture on textures that went with the old renderer.
bool IsLive(SDL_Renderer* renderer, std::uint64_t serial) {
    auto& s = Serials();
    auto it = s.serials.find(renderer);
    return it != s.serials.end() && it->second == serial;
}

// Clamps first so the cast cannot wrap, then rounds to nearest: 0.5 gives 127.5, stored as 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

// Sizes below 1 become 1 and a non-positive scale becomes 1, so there is at least one pixel and
// size() never divides by zero. pixels_ is sized from the clamped members, which are declared
// before it, and starts as transparent black.
Sprite::Sprite(std::string name, int width, int height, float pixelsPerUnit, Vector2 pivot)
    : name_(std::move(name)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f),
      pivot_(pivot),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0) {}

Sprite::~Sprite() { ReleaseTextures(); }

Sprite::Sprite(Sprite&& o) noexcept
    : name_(std::move(o.name_)),
      width_(o.width_),
      height_(o.height_),
      pixelsPerUnit_(o.pixelsPerUnit_),
      pivot_(o.pivot_),
      pixels_(std::move(o.pixels_)),
      levels_(std::move(o.levels_)),
      uploads_(std::move(o.uploads_)),
      version_(o.version_) {
    // Makes sure the source holds no texture entries, so its destructor frees nothing now owned
    // here.
    o.uploads_.clear();
}

Sprite& Sprite::operator=(Sprite&& o) noexcept {
    if (this == &o) return *this;
    // Our own textures must go before uploads_ is overwritten, or their handles would be lost.
    ReleaseTextures();
    name_ = std::move(o.name_);
    width_ = o.width_;
    height_ = o.height_;
    pixelsPerUnit_ = o.pixelsPerUnit_;
    pivot_ = o.pivot_;
    pixels_ = std::move(o.pixels_);
    levels_ = std::move(o.levels_);
    uploads_ = std::move(o.uploads_);
    version_ = o.version_;
    o.uploads_.clear();
    return *this;
}

Color Sprite::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
    return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

void Sprite::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
    pixels_[i] = ToByte(c.r);
    pixels_[i + 1] = ToByte(c.g);
    pixels_[i + 2] = ToByte(c.b);
    pixels_[i + 3] = ToByte(c.a);
}

void Sprite::MarkDirty() {
    levels_.clear();
    ReleaseTextures();
}

void Sprite::MarkPixelsChanged() {
    ++version_;
    levels_.clear();
    // Smaller copies are remade; full-size textures are refreshed in place.
    for (std::size_t i = 0; i < uploads_.size();) {
        Upload& u = uploads_[i];
        if (u.level != 0) {
            if (u.texture && IsLive(u.renderer, u.rendererSerial)) SDL_DestroyTexture(u.texture);
            // Erasing shifts the next entry into place i, so the index moves on only when an entry
            // is kept.
            uploads_.erase(uploads_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void Sprite::ReleaseTextures() {
    for (Upload& u : uploads_)
        if (u.texture && IsLive(u.renderer, u.rendererSerial)) SDL_DestroyTexture(u.texture);
    uploads_.clear();
}

const Sprite::Level& Sprite::LevelAt(int level) {
    // Level 0 is the sprite itself; each further level halves the previous one
    // with a box filter, weighting colour by alpha so edges do not darken.
    while (static_cast<int>(levels_.size()) < level) {
        // Each pass reads the last level made, so asking for level 3 also builds and keeps 1 and
        // 2.
        const int srcW = levels_.empty() ? width_ : levels_.back().width;
        const int srcH = levels_.empty() ? height_ : levels_.back().height;
        const std::vector<std::uint8_t>& src = levels_.empty() ? pixels_ : levels_.back().pixels;
        Level next;
        next.width = std::max(1, srcW / 2);
        next.height = std::max(1, srcH / 2);
        next.pixels.assign(static_cast<std::size_t>(next.width) * static_cast<std::size_t>(next.height) * 4u, 0);
        for (int y = 0; y < next.height; ++y)
            for (int x = 0; x < next.width; ++x) {
                float r = 0, g = 0, b = 0, a = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        // The clamp matters when a side is already 1 pixel: the same pixel is then
                        // sampled twice. An odd size drops its last row or column, as 5 halves to
                        // 2.
                        const int sx = std::min(x * 2 + dx, srcW - 1), sy = std::min(y * 2 + dy, srcH - 1);
                        const std::size_t i = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(srcW) + static_cast<std::size_t>(sx)) * 4u;
                        const float pa = src[i + 3];
                        r += src[i] * pa;
                        g += src[i + 1] * pa;
                        b += src[i + 2] * pa;
                        a += pa;
                    }
                const std::size_t o = (static_cast<std::size_t>(y) * static_cast<std::size_t>(next.width) + static_cast<std::size_t>(x)) * 4u;
                // With one opaque white pixel among three clear ones, a is 255 and r / a is 255,
                // so the colour stays white while alpha becomes 64. Four clear pixels skip the
                // division by zero and stay black.
                if (a > 0.0f) {
                    next.pixels[o] = static_cast<std::uint8_t>(std::lround(r / a));
                    next.pixels[o + 1] = static_cast<std::uint8_t>(std::lround(g / a));
                    next.pixels[o + 2] = static_cast<std::uint8_t>(std::lround(b / a));
                }
                next.pixels[o + 3] = static_cast<std::uint8_t>(std::lround(a / 4.0f));
            }
        levels_.push_back(std::move(next));
    }
    static const Level none;
    return level == 0 ? none : levels_[static_cast<std::size_t>(level - 1)];
}

SDL_Texture* Sprite::Texture(SDL_Renderer* renderer, float drawnPixels) {
    if (!renderer) return nullptr;
    // The smallest halved copy that is still at least as large as the draw.
    int level = 0;
    if (drawnPixels > 0.0f) {
        int side = std::max(width_, height_);
        // For a 512-pixel side drawn at 100, 256 and 128 still cover it but 64 does not, so level
        // 2 is used. Halving stops before the longer side would fall under 4.
        while (side / 2 >= drawnPixels && side / 2 >= 4 && level < 8) {
            side /= 2;
            ++level;
        }
    }
    const std::uint64_t serial = SerialOf(renderer);
    for (std::size_t i = 0; i < uploads_.size();) {
        Upload& u = uploads_[i];
        if (u.renderer == renderer && u.rendererSerial != serial) {
            // Made for an earlier renderer at the same address: already gone.
            uploads_.erase(uploads_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (u.renderer == renderer && u.level == level) {
            // Just full-size entries can be out of date here, since MarkPixelsChanged erases the
            // smaller ones; that is why the full-size buffer is the right source.
            if (u.version != version_) {
                SDL_UpdateTexture(u.texture, nullptr, pixels_.data(), width_ * 4);
                u.version = version_;
            }
            return u.texture;
        }
        ++i;
    }
    // The reference points into levels_, so it must be used before another call makes that vector
    // grow.
    const Level& l = LevelAt(level);
    const int w = level == 0 ? width_ : l.width;
    const int h = level == 0 ? height_ : l.height;
    const std::uint8_t* data = level == 0 ? pixels_.data() : l.pixels.data();
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) {
        Log::Error("Sprite '" + name_ + "': could not make a texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, data, w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    uploads_.push_back({renderer, serial, level, texture, version_});
    return texture;
}

// Existing uploads stay listed but now fail IsLive; Texture discards them if the address returns.
void Sprite::ForgetRenderer(SDL_Renderer* renderer) { Serials().serials.erase(renderer); }

}  // namespace engine
