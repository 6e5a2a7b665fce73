/*
 * Gathers transformed triangles in one vertex and one index buffer and sends them to SDL when the
 * texture or the clip changes. Begin comes first in a frame, as it sets the renderer and the
 * height used to flip y. Flush comes last, because Draw and SetClip can leave the newest triangles
 * waiting in the buffers.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

namespace {
// Clamping comes before the cast, so an overbright 1.5 becomes 255 and does not wrap; 0.5 rounds
// to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

// Triangles never flushed are dropped. SDL's clip is reset along with `clipped_`, since SetClip
// skips the SDL call when its own record shows no change.
void UiPainter::Begin(SDL_Renderer* renderer, float screenHeight) {
    renderer_ = renderer;
    screenHeight_ = screenHeight;
    texture_ = nullptr;
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
    clipped_ = false;
    if (renderer_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void UiPainter::SetClip(const Rect* clip) {
    SDL_Rect next{0, 0, 0, 0};
    if (clip) {
        // Whole pixels covering the clip, in SDL's y-down pixels.
        const int x0 = static_cast<int>(std::floor(clip->xMin()));
        const int x1 = static_cast<int>(std::ceil(clip->xMax()));
        // The flip swaps the edges: at height 100, y from 10.5 to 20.2 gives top 79 and bottom 90.
        const int top = static_cast<int>(std::floor(screenHeight_ - clip->yMax()));
        const int bottom = static_cast<int>(std::ceil(screenHeight_ - clip->yMin()));
        next = {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    }
    // Compared after rounding, so clips covering the same whole pixels keep the batch going.
    const bool same = clipped_ == (clip != nullptr) &&
                      (!clip || (next.x == clip_.x && next.y == clip_.y && next.w == clip_.w && next.h == clip_.h));
    if (same) return;
    // Waiting triangles belong to the old clip, and Flush reads `clip_`, so it runs before the
    // change.
    Flush();
    clipped_ = clip != nullptr;
    clip_ = next;
    if (renderer_) SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
}

void UiPainter::Use(SDL_Texture* texture) {
    if (texture == texture_) return;
    Flush();
    texture_ = texture;
}

void UiPainter::Append(const std::vector<UiVertex>& vertices, const std::vector<int>& indices, const UiMatrix& toScreen,
                       float alpha) {
    // Mesh indices start at 0; after 4 buffered vertices, index 0 becomes 4.
    const int base = static_cast<int>(vertices_.size());
    for (const UiVertex& v : vertices) {
        const Vector2 p = toScreen.Apply(v.position);
        SDL_Vertex out;
        out.position = {p.x, screenHeight_ - p.y};
        out.color = {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a * alpha)};
        out.tex_coord = {v.uv.x, v.uv.y};
        vertices_.push_back(out);
    }
    for (int i : indices) indices_.push_back(base + i);
}

void UiPainter::Draw(const UiMesh& mesh, const UiMatrix& toScreen, float alpha) {
    if (!renderer_ || alpha <= 0.0f) return;
    if (!mesh.indices.empty()) {
        SDL_Texture* texture = nullptr;
        if (mesh.sprite) {
            // The copy closest to the size it covers keeps small images smooth.
            const float scale = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
            // The farthest coordinate from the mesh's origin, doubled and scaled: a quad from -50
            // to 50 at scale 2 asks for 200 pixels.
            float extent = 0.0f;
            for (const UiVertex& v : mesh.vertices)
                extent = std::max({extent, std::fabs(v.position.x), std::fabs(v.position.y)});
            texture = mesh.sprite->Texture(renderer_, 2.0f * extent * scale);
            if (!texture) return;
        }
        Use(texture);
        Append(mesh.vertices, mesh.indices, toScreen, alpha);
    }
    if (!mesh.flatIndices.empty()) {
        Use(nullptr);
        Append(mesh.flatVertices, mesh.flatIndices, toScreen, alpha);
    }
}

void UiPainter::Flush() {
    if (!renderer_ || indices_.empty()) return;
    // SDL draws nothing at all for an empty clip rectangle, as it should.
    if (clipped_ && (clip_.w == 0 || clip_.h == 0)) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
