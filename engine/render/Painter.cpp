/*
 * Projects world-space geometry into viewport pixels and gathers it as triangle vertices until a
 * batch has to be drawn. Begin fixes the camera's position, turn and scale for the pass, and the
 * later conversions read those cached values. The drawing methods go through Use, which sends out
 * the waiting batch whenever the texture or blend mode changes, so draw order is kept. A closing
 * Flush is needed after the last draw, because Begin discards vertices still waiting.
 */
#include "engine/render/Painter.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

void Painter::Begin(SDL_Renderer* renderer, const Camera& camera, int width, int height) {
    renderer_ = renderer;
    batch_.clear();
    texture_ = nullptr;
    blend_ = BlendMode::Alpha;
    halfW_ = width * 0.5f;
    halfH_ = height * 0.5f;
    // Orthographic size is half the visible height in world units, so a size of 5 in a viewport
    // 1080 pixels high gives 1080 / 10 = 108 pixels per unit.
    ppu_ = height / (2.0f * camera.orthographicSize());
    const Vector3 p = camera.transform()->position();
    cameraPos_ = {p.x, p.y};
    const float angle = AngleZ(camera.transform()->rotation()) * Mathf::Deg2Rad;
    cos_ = std::cos(angle);
    sin_ = std::sin(angle);
    view_ = camera.ViewBounds();
}

// With an unturned camera, 108 pixels per unit and a 1920 x 1080 viewport, a point 1 right of and
// 2 above the camera lands at (960 + 108, 540 - 216) = (1068, 324).
Vector2 Painter::ToPixels(const Vector3& world) const {
    // Into the camera's axes (undo its turn), then scale, with y pointing down.
    const float dx = world.x - cameraPos_.x, dy = world.y - cameraPos_.y;
    const float lx = dx * cos_ + dy * sin_;
    const float ly = -dx * sin_ + dy * cos_;
    return {halfW_ + lx * ppu_, halfH_ - ly * ppu_};
}

// Channels are clamped before scaling, so values above 1 saturate instead of wrapping round in 8
// bits. Adding 0.5 rounds to nearest: 0.5 becomes 128.
SDL_Color Painter::ToSdl(const Color& c) {
    auto b = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Must run before vertices are appended: the batch holds one texture and one blend mode, and Flush
// has to draw the old vertices with the old pair.
void Painter::Use(SDL_Texture* texture, BlendMode blend) {
    if (texture == texture_ && blend == blend_) return;
    Flush();
    texture_ = texture;
    blend_ = blend;
}

void Painter::Flush() {
    // Without a renderer the vertices are dropped, so they do not pile up from call to call.
    if (batch_.empty() || !renderer_) {
        batch_.clear();
        return;
    }
    const SDL_BlendMode mode = blend_ == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode from the texture for textured geometry and from the renderer's draw
    // state for untextured geometry, so the mode is set on whichever applies.
    if (texture_) SDL_SetTextureBlendMode(texture_, mode);
    else SDL_SetRenderDrawBlendMode(renderer_, mode);
    // No index array is passed, so every three consecutive vertices form a triangle.
    SDL_RenderGeometry(renderer_, texture_, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
}

void Painter::Quad(SDL_Texture* texture, BlendMode blend, const Vector3 corners[4], const Vector2 uv[4],
                   const Color& color) {
    const Vector2 px[4] = {ToPixels(corners[0]), ToPixels(corners[1]), ToPixels(corners[2]), ToPixels(corners[3])};
    QuadPixels(texture, blend, px, uv, color);
}

void Painter::QuadPixels(SDL_Texture* texture, BlendMode blend, const Vector2 corners[4], const Vector2 uv[4],
                         const Color& color) {
    // Tested before Use, so an invisible quad does not split the current batch.
    if (color.a <= 0.0f) return;
    Use(texture, blend);
    const SDL_Color c = ToSdl(color);
    auto v = [&](int i) { return SDL_Vertex{{corners[i].x, corners[i].y}, c, {uv[i].x, uv[i].y}}; };
    // Two triangles share the diagonal from corner 0 to corner 2.
    batch_.push_back(v(0));
    batch_.push_back(v(1));
    batch_.push_back(v(2));
    batch_.push_back(v(0));
    batch_.push_back(v(2));
    batch_.push_back(v(3));
}

// The vertex count must be a multiple of three; a leftover vertex would shift the grouping of
// everything batched after it.
void Painter::Triangles(SDL_Texture* texture, BlendMode blend, std::initializer_list<SDL_Vertex> vertices) {
    Use(texture, blend);
    batch_.insert(batch_.end(), vertices.begin(), vertices.end());
}

void Painter::Strip(SDL_Texture* texture, BlendMode blend, const std::vector<Vector2>& left,
                    const std::vector<Vector2>& right, const std::vector<SDL_Color>& colors, const std::vector<float>& u) {
    // Lists of unequal length are cut to the shortest. The points make n - 1 segments of two
    // triangles each.
    const std::size_t n = std::min({left.size(), right.size(), colors.size(), u.size()});
    if (n < 2) return;
    Use(texture, blend);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const SDL_Vertex l0{{left[i].x, left[i].y}, colors[i], {u[i], 0.0f}};
        const SDL_Vertex r0{{right[i].x, right[i].y}, colors[i], {u[i], 1.0f}};
        const SDL_Vertex l1{{left[i + 1].x, left[i + 1].y}, colors[i + 1], {u[i + 1], 0.0f}};
        const SDL_Vertex r1{{right[i + 1].x, right[i + 1].y}, colors[i + 1], {u[i + 1], 1.0f}};
        // A segment is skipped only when both ends are fully transparent; with one visible end it
        // still has to draw the fade.
        if (colors[i].a == 0 && colors[i + 1].a == 0) continue;
        batch_.push_back(l0);
        batch_.push_back(r0);
        batch_.push_back(r1);
        batch_.push_back(l0);
        batch_.push_back(r1);
        batch_.push_back(l1);
    }
}

// Turns the points into left and right edge lists in the scratch buffers, which Strip then reads.
// `widths` must not be scratchU itself, since that buffer is emptied before the widths are read.
void Painter::Polyline(SDL_Texture* texture, BlendMode blend, const std::vector<Vector3>& points,
                       const std::vector<float>& widths, const std::vector<Color>& colors, bool loop) {
    const std::size_t n = std::min({points.size(), widths.size(), colors.size()});
    if (n < 2) return;
    scratchPixels.clear();
    for (std::size_t i = 0; i < n; ++i) scratchPixels.push_back(ToPixels(points[i]));
    // A loop visits its first point again at the end, so the closing segment is drawn and its far
    // end has its own u of 1 instead of sharing the 0 of the start.
    const std::size_t count = loop ? n + 1 : n;
    scratchLeft.clear();
    scratchRight.clear();
    scratchColors.clear();
    scratchU.clear();
    auto at = [&](std::size_t i) { return scratchPixels[i % n]; };
    auto perp = [](Vector2 d) { return Vector2(-d.y, d.x); };
    auto dir = [&](std::size_t a, std::size_t b) {
        const Vector2 d = at(b) - at(a);
        const float len = glm::length(d);
        // Coincident points give a zero direction rather than a division by zero; the checks
        // further down replace it with the neighbouring segment's direction.
        return len > 1e-4f ? d / len : Vector2(0.0f);
    };
    float along = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        // Directions into and out of this point (the ends use their one segment).
        Vector2 in{0.0f}, out{0.0f};
        if (i > 0) in = dir(i - 1, i);
        else if (loop) in = dir(n - 1, 0);
        if (i + 1 < count) out = dir(i, i + 1);
        else if (loop) out = dir(0, 1);
        if (glm::dot(in, in) == 0.0f) in = out;
        if (glm::dot(out, out) == 0.0f) out = in;
        Vector2 normal = perp(in) + perp(out);
        const float nl = glm::length(normal);
        // When the line doubles back on itself the two perpendiculars cancel, so the outgoing one
        // alone is used.
        normal = nl > 1e-4f ? normal / nl : perp(out);
        // Mitre length, limited so sharp turns do not spike.
        const float cosHalf = std::max(0.35f, std::fabs(glm::dot(normal, perp(out))));
        // Dividing by the cosine of half the turn keeps the band's width constant through a
        // corner. At a right angle a 10 pixel half width becomes 10 / 0.707, about 14.1; the 0.35
        // floor caps it at about 28.6.
        const float half = widths[i % n] * ppu_ * 0.5f / cosHalf;
        const Vector2 p = at(i);
        scratchLeft.push_back(p + normal * half);
        scratchRight.push_back(p - normal * half);
        scratchColors.push_back(ToSdl(colors[i % n]));
        if (i > 0) along += glm::length(at(i) - at(i - 1));
        scratchU.push_back(along);
    }
    // u from 0 to 1 along the whole line.
    if (along > 0.0f)
        for (float& u : scratchU) u /= along;
    Strip(texture, blend, scratchLeft, scratchRight, scratchColors, scratchU);
}

}  // namespace engine
