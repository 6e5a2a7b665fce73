/*
 * Draws a flat rectangle of the given size, centred on the object's origin, in one of three ways
 * chosen by Draw. Without a main texture it is a four-corner colour gradient; with one it is tiled
 * directly, or composed on the CPU through a mask. Texture offset and scale work in coordinates
 * that run upwards, while pixel rows run downwards, so v is flipped wherever the two meet. The
 * composed image is kept between draws and rebuilt when the offset, scale or texture pointer
 * changes.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace engine {

MeshRenderer::MeshRenderer() = default;
// Destroying composite_ needs the complete Sprite type, which is included here.
MeshRenderer::~MeshRenderer() = default;

// All four corners are needed because a rotated quad can have its extremes at any of them.
Bounds MeshRenderer::bounds() const {
    const Transform* t = transform();
    Bounds b(t->TransformPoint({-size.x * 0.5f, -size.y * 0.5f, 0}), Vector3(0.0f));
    b.Encapsulate(t->TransformPoint({size.x * 0.5f, -size.y * 0.5f, 0}));
    b.Encapsulate(t->TransformPoint({size.x * 0.5f, size.y * 0.5f, 0}));
    b.Encapsulate(t->TransformPoint({-size.x * 0.5f, size.y * 0.5f, 0}));
    return b;
}

Color MeshRenderer::SampleWrapped(const Sprite& texture, float u, float v) {
    // Subtracting the floor wraps negatives as well: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    u -= std::floor(u);
    v -= std::floor(v);
    const int x = std::min(static_cast<int>(u * texture.width()), texture.width() - 1);
    // v = 0 maps to one row past the end, so the clamp is needed: with height 64, 1.0 * 64 = 64
    // becomes row 63.
    const int y = std::min(static_cast<int>((1.0f - v) * texture.height()), texture.height() - 1);
    return texture.GetPixel(x, y);
}

void MeshRenderer::Draw(Painter& painter) {
    const Material* m = sharedMaterial();
    if (!m) return;
    Sprite* texture = m->mainTexture();
    if (!texture) {
        DrawGradient(painter, *m);
        return;
    }
    const Color tint = color * m->Tint();
    const Vector2 offset = m->mainTextureOffset(), scale = m->mainTextureScale();
    if (mask) DrawMasked(painter, *texture, offset, scale, tint, m->blendMode);
    else DrawTiled(painter, *texture, offset, scale, tint, m->blendMode);
    if (m->HasEmission()) {
        const Color e = m->Emission();
        // The glow takes its colour from the emission but scales with the tint's alpha, so it
        // fades out together with the object.
        const Color glow(e.r, e.g, e.b, e.a * tint.a);
        if (mask) DrawMasked(painter, *texture, offset, scale, glow, BlendMode::Additive);
        else DrawTiled(painter, *texture, offset, scale, glow, BlendMode::Additive);
    }
}

void MeshRenderer::DrawGradient(Painter& painter, const Material& m) {
    static const int ids[4] = {Material::PropertyToID("_Color4"), Material::PropertyToID("_Color3"),
                               Material::PropertyToID("_Color2"), Material::PropertyToID("_Color1")};
    // "_Color1" decides whether there is a gradient at all, and below it fills in for any of the
    // other three that is missing.
    if (!m.HasColor(ids[3])) return;
    const Color tint = color * m.Tint();
    const Transform* t = transform();
    const Vector3 corners[4] = {t->TransformPoint({-size.x * 0.5f, -size.y * 0.5f, 0}), t->TransformPoint({size.x * 0.5f, -size.y * 0.5f, 0}),
                                t->TransformPoint({size.x * 0.5f, size.y * 0.5f, 0}), t->TransformPoint({-size.x * 0.5f, size.y * 0.5f, 0})};
    // Corners counter-clockwise from the bottom-left: _Color4, _Color3, _Color2, _Color1.
    Vector2 px[4];
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        px[i] = painter.ToPixels(corners[i]);
        const Color c = (m.HasColor(ids[i]) ? m.GetColor(ids[i]) : m.GetColor(ids[3])) * tint;
        v[i] = SDL_Vertex{{px[i].x, px[i].y}, Painter::ToSdl(c), {0, 0}};
    }
    // Two triangles sharing the diagonal from bottom-left to top-right. The null texture leaves
    // just the vertex colours, blended across each triangle.
    painter.Triangles(nullptr, m.blendMode, {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void MeshRenderer::DrawTiled(Painter& painter, Sprite& texture, Vector2 offset, Vector2 scale, const Color& tint,
                             BlendMode blend) {
    SDL_Texture* tex = texture.Texture(painter.renderer());
    if (!tex || scale.x == 0.0f || scale.y == 0.0f) return;
    const Transform* t = transform();
    // Texture coordinates run from offset to offset + scale across the quad; SDL
    // cannot repeat a texture, so the quad is cut where the coordinates wrap.
    const float u0 = std::min(offset.x, offset.x + scale.x), u1 = std::max(offset.x, offset.x + scale.x);
    // Ordering the ends lets the loops always step upwards, even for a negative scale. The
    // mirroring is not lost, since local() divides by the signed scale.
    const float v0 = std::min(offset.y, offset.y + scale.y), v1 = std::max(offset.y, offset.y + scale.y);
    // Maps a texture coordinate back to its place on the quad. With offset 0.25 and scale 2, u = 1
    // gives fx = 0.375, so x = -0.125 * size.x.
    auto local = [&](float u, float v) {
        const float fx = (u - offset.x) / scale.x, fy = (v - offset.y) / scale.y;
        return t->TransformPoint({(fx - 0.5f) * size.x, (fy - 0.5f) * size.y, 0.0f});
    };
    // Caps the work at 256 quads per call however large the scale is; cells beyond that are not
    // drawn.
    int cells = 0;
    for (float ua = u0; ua < u1 && cells < 256; ) {
        // Cuts at the next whole number: a range of 0.25 to 2.25 becomes 0.25..1, 1..2 and
        // 2..2.25. Adding 1 after the floor makes a whole ua advance by a full tile instead of
        // standing still.
        const float ub = std::min(u1, std::floor(ua) + 1.0f);
        for (float va = v0; va < v1 && cells < 256; ) {
            const float vb = std::min(v1, std::floor(va) + 1.0f);
            // Both ends subtract the floor of ua, so a cell ending on a whole number gets 1 as its
            // right edge. Using the floor of ub would turn that into 0 and collapse the tile.
            const float tu0 = ua - std::floor(ua), tu1 = ub - std::floor(ua);
            const float tv0 = va - std::floor(va), tv1 = vb - std::floor(va);
            const Vector3 corners[4] = {local(ua, va), local(ub, va), local(ub, vb), local(ua, vb)};
            // Texture rows run from the top.
            const Vector2 uv[4] = {{tu0, 1.0f - tv0}, {tu1, 1.0f - tv0}, {tu1, 1.0f - tv1}, {tu0, 1.0f - tv1}};
            painter.Quad(tex, blend, corners, uv, tint);
            ++cells;
            va = vb;
        }
        ua = ub;
    }
}

void MeshRenderer::DrawMasked(Painter& painter, Sprite& texture, Vector2 offset, Vector2 scale, const Color& tint,
                              BlendMode blend) {
    // The texture seen through the mask, composed on the CPU when it moved.
    if (!composite_ || composite_->width() != mask->width() || composite_->height() != mask->height())
        composite_ = std::make_unique<Sprite>("MeshComposite", mask->width(), mask->height(), mask->pixelsPerUnit());
    // The tint is left out of the comparison because it is applied when the quad is drawn. The
    // glow pass can therefore reuse the image composed for the main pass.
    if (compositeOffset_ != offset || compositeScale_ != scale || compositeTexture_ != &texture) {
        const int w = mask->width(), h = mask->height();
        auto& out = composite_->mutablePixels();
        const auto& mp = mask->pixels();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4u;
                const float ma = mp[i + 3] / 255.0f;
                // Skips sampling where the mask is fully transparent. Alpha must still be cleared,
                // as the buffer may hold an earlier composition.
                if (ma <= 0.0f) {
                    out[i + 3] = 0;
                    continue;
                }
                // Samples at pixel centres: in a mask 4 pixels wide, x = 0 stands for 0.125 of the
                // width. For v the fraction is flipped, so row 0 of 4 gives 0.875, near the top.
                const float u = offset.x + (x + 0.5f) / w * scale.x;
                const float v = offset.y + (1.0f - (y + 0.5f) / h) * scale.y;
                const Color c = SampleWrapped(texture, u, v);
                out[i] = static_cast<std::uint8_t>(Mathf::Clamp01(c.r) * 255.0f + 0.5f);
                out[i + 1] = static_cast<std::uint8_t>(Mathf::Clamp01(c.g) * 255.0f + 0.5f);
                out[i + 2] = static_cast<std::uint8_t>(Mathf::Clamp01(c.b) * 255.0f + 0.5f);
                // Texture and mask alpha multiply, and adding 0.5 rounds to the nearest byte: 0.5
                // * 255 + 0.5 = 128.
                out[i + 3] = static_cast<std::uint8_t>(Mathf::Clamp01(c.a * ma) * 255.0f + 0.5f);
            }
        // Must follow the pixel writes and precede Texture() below, so that the new pixels are the
        // ones uploaded.
        composite_->MarkPixelsChanged();
        compositeOffset_ = offset;
        compositeScale_ = scale;
        compositeTexture_ = &texture;
    }
    SDL_Texture* tex = composite_->Texture(painter.renderer());
    if (!tex) return;
    const Transform* t = transform();
    const Vector3 corners[4] = {t->TransformPoint({-size.x * 0.5f, -size.y * 0.5f, 0}), t->TransformPoint({size.x * 0.5f, -size.y * 0.5f, 0}),
                                t->TransformPoint({size.x * 0.5f, size.y * 0.5f, 0}), t->TransformPoint({-size.x * 0.5f, size.y * 0.5f, 0})};
    // Covers the whole composite once, since offset and scale are already baked into its pixels.
    // The bottom corners use v = 1 because rows start at the top.
    static const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    painter.Quad(tex, blend, corners, uv, tint);
}

}  // namespace engine
