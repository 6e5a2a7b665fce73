#pragma once
// A textured quad: the material's "_MainTex" over `size` world units centred
// on the object, with the texture's offset and scale applied and the texture
// repeating (so offsets scroll it). With a `mask` sprite the quad shows only
// where the mask is opaque: the ball's sphere rolls its texture under a round
// window this way. A material without a texture but with the colours
// "_Color1" .. "_Color4" draws a gradient quad instead (top-left, top-right,
// bottom-right, bottom-left), as a background gradient material does.

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

class MeshRenderer : public Renderer {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    Vector2 size{1.0f, 1.0f};
    Color color = Color::White();
    Sprite* mask = nullptr;

    Bounds bounds() const override;
    void Draw(Painter& painter) override;

    // The texture colour at texture coordinates (u, v), v up, repeating.
    static Color SampleWrapped(const Sprite& texture, float u, float v);

private:
    void DrawGradient(Painter& painter, const Material& material);
    void DrawTiled(Painter& painter, Sprite& texture, Vector2 offset, Vector2 scale, const Color& tint, BlendMode blend);
    void DrawMasked(Painter& painter, Sprite& texture, Vector2 offset, Vector2 scale, const Color& tint, BlendMode blend);

    std::unique_ptr<Sprite> composite_;
    Vector2 compositeOffset_{1e9f, 1e9f};
    Vector2 compositeScale_{0.0f};
    const Sprite* compositeTexture_ = nullptr;
};

}  // namespace engine
