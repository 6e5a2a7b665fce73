#pragma once
// A float RGBA canvas for drawing sprites on the CPU. Shapes are given as
// signed distance functions (negative inside) in "shape units", so one recipe
// gives crisp anti-aliased edges, a soft rim and a glow halo at any size.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Math.h"

namespace engine {

struct ShapeStyle {
    float edgeSoftness = 1.5f;   // pixels of the anti-aliased edge
    float fillAlpha = 1.0f;      // opacity of the inside
    float innerBrightness = 0.8f;  // brightness deep inside; the rim is 1 (neon tube look)
    float rimWidth = 0.12f;      // shape units over which the rim fades into the inside
    float glowRadius = 0.12f;    // shape units of the halo outside the edge
    float glowStrength = 0.55f;  // opacity of the halo at the edge
    Color color = Color::White();
};

class PixelCanvas {
public:
    using Sdf = std::function<float(Vector2)>;

    PixelCanvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // The pixel's centre in shape units: the canvas spans [-halfWidth, halfWidth]
    // across, y up, centred.
    Vector2 ToShape(int x, int y, float halfWidth) const;

    // Draws a shape over what is there. `halfWidth` is the canvas half-width
    // in shape units.
    void DrawShape(const Sdf& sdf, float halfWidth, const ShapeStyle& style);
    // Composites a colour over pixel (x, y from the top).
    void Blend(int x, int y, const Color& c);
    void Add(int x, int y, const Color& c);
    Color Get(int x, int y) const;
    void Set(int x, int y, const Color& c);
    // A halo around whatever is drawn: blurred alpha put behind it.
    void AddGlowFromAlpha(int radiusPixels, float strength, const Color& glowColor = Color::White());
    // Pixels as 8-bit RGBA for a sprite.
    Sprite ToSprite(const std::string& name, float pixelsPerUnit, Vector2 pivot = {0.5f, 0.5f}) const;

    // Signed distances of common shapes.
    static float Circle(Vector2 p, float r);
    static float Box(Vector2 p, Vector2 halfSize, float cornerRadius);
    static float Capsule(Vector2 p, Vector2 a, Vector2 b, float r);
    static float Polygon(Vector2 p, const std::vector<Vector2>& points);
    static std::vector<Vector2> StarPoints(int tips, float outer, float inner, float rotationDeg = 90.0f);
    static std::vector<Vector2> RegularPolygon(int sides, float r, float rotationDeg = 90.0f);

private:
    int width_, height_;
    std::vector<Color> px_;
};

}  // namespace engine
