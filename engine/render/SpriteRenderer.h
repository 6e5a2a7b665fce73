#pragma once
// Draws a sprite at its object's transform (position, rotation and scale,
// through the parents), tinted by `color` times the material's tint. A
// material with "_EmissionColor" adds an additive glow pass; an additive
// material draws the sprite itself additively.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite* sprite) : sprite_(sprite) {}

    Sprite* sprite() const { return sprite_; }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    // By library name; an unknown name leaves no sprite (and logs once).
    void SetSprite(std::string_view libraryName);
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    Bounds bounds() const override;
    void Draw(Painter& painter) override;

    // The four corners in world space (bottom-left, bottom-right, top-right, top-left).
    void WorldCorners(Vector3 out[4]) const;

private:
    Sprite* sprite_ = nullptr;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
