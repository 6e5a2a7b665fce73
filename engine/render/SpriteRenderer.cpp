/*
 * Turns a sprite into one textured quad. Size and pivot give four local corners, the object's
 * transform carries them to world space, and both the bounds and the drawing start from those same
 * corners. Drawing asks for a texture suited to the on-screen size and submits the quad, then
 * submits it again additively when the material has emission.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view libraryName) { sprite_ = SpriteLibrary::Get(libraryName); }

void SpriteRenderer::WorldCorners(Vector3 out[4]) const {
    const Vector2 size = sprite_ ? sprite_->size() : Vector2(0.0f);
    const Vector2 pivot = sprite_ ? sprite_->pivot() : Vector2(0.5f);
    // The pivot lands on the object's origin: width 2 with pivot 0.25 runs from -0.5 to 1.5.
    // Without a sprite the size is zero, so the four corners meet at that origin.
    const float x0 = -pivot.x * size.x, x1 = (1.0f - pivot.x) * size.x;
    const float y0 = -pivot.y * size.y, y1 = (1.0f - pivot.y) * size.y;
    const Transform* t = transform();
    out[0] = t->TransformPoint({x0, y0, 0});
    out[1] = t->TransformPoint({x1, y0, 0});
    out[2] = t->TransformPoint({x1, y1, 0});
    out[3] = t->TransformPoint({x0, y1, 0});
}

Bounds SpriteRenderer::bounds() const {
    Vector3 c[4];
    WorldCorners(c);
    Bounds b(c[0], Vector3(0.0f));
    for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
    return b;
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite_) return;
    const Material* m = sharedMaterial();
    const Color tint = m ? color_ * m->Tint() : color_;
    Vector3 corners[4];
    WorldCorners(corners);
    const Vector2 px0 = painter.ToPixels(corners[0]), px2 = painter.ToPixels(corners[2]);
    const float drawn = std::max(std::abs(px2.x - px0.x), std::abs(px2.y - px0.y));
    SDL_Texture* texture = sprite_->Texture(painter.renderer(), drawn);
    if (!texture) return;
    // Texture rows run from the top; flips swap the coordinates.
    const float u0 = flipX_ ? 1.0f : 0.0f, u1 = flipX_ ? 0.0f : 1.0f;
    const float v0 = flipY_ ? 0.0f : 1.0f, v1 = flipY_ ? 1.0f : 0.0f;
    const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const BlendMode blend = m ? m->blendMode : BlendMode::Alpha;
    painter.Quad(texture, blend, corners, uv, tint);
    if (m && m->HasEmission()) {
        const Color e = m->Emission();
        // Emission alpha is scaled by the tint's alpha, so the glow fades out together with the
        // sprite.
        painter.Quad(texture, BlendMode::Additive, corners, uv, Color(e.r, e.g, e.b, e.a * tint.a));
    }
}

}  // namespace engine
