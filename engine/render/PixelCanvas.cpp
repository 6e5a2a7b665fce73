/*
 * Rasterises shapes on the CPU into a row-major array of float colours with straight alpha.
 * DrawShape walks the pixels, turns each centre into shape units, asks a signed distance function
 * how far the edge is, and blends the resulting core and glow over what is stored.
 * AddGlowFromAlpha works on the finished alpha, so it belongs after the shapes it should surround,
 * and ToSprite copies the result out last. The static distance functions and point builders hold
 * no state and serve as ingredients for the shape functions.
 */
#include "engine/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Both sizes are raised to at least 1, so width_ can be a divisor later and px_ is never empty.
// px_ is sized from the clamped members, which works because they are declared before it.
PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      px_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::Clear()) {}

Vector2 PixelCanvas::ToShape(int x, int y, float halfWidth) const {
    const float unitsPerPixel = 2.0f * halfWidth / static_cast<float>(width_);
    return {(x + 0.5f - width_ * 0.5f) * unitsPerPixel, (height_ * 0.5f - (y + 0.5f)) * unitsPerPixel};
}

Color PixelCanvas::Get(int x, int y) const {
    // Reads outside the canvas give a clear colour and writes outside are dropped, so callers may
    // run over the edges without clipping.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    return px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void PixelCanvas::Set(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

void PixelCanvas::Blend(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a <= 0.0f) return;
    Color& d = px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    // Straight-alpha "over".
    const float a = c.a + d.a * (1.0f - c.a);
    if (a <= 0.0f) return;
    // Colours are weighted by alpha, then divided by the new alpha to stay straight. Half-opaque
    // red over opaque blue gives a = 1, r = 0.5, b = 0.5; over an empty pixel the colour comes out
    // unchanged. d.a must be stored last, because all three lines read the old value.
    d.r = (c.r * c.a + d.r * d.a * (1.0f - c.a)) / a;
    d.g = (c.g * c.a + d.g * d.a * (1.0f - c.a)) / a;
    d.b = (c.b * c.a + d.b * d.a * (1.0f - c.a)) / a;
    d.a = a;
}

void PixelCanvas::Add(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Color& d = px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    // The added light is weighted by its own alpha, while the stored colour is not. Sums are
    // capped at 1, so overlapping lights saturate towards white.
    d.r = std::min(1.0f, d.r + c.r * c.a);
    d.g = std::min(1.0f, d.g + c.g * c.a);
    d.b = std::min(1.0f, d.b + c.b * c.a);
    d.a = std::min(1.0f, d.a + c.a);
}

void PixelCanvas::DrawShape(const Sdf& sdf, float halfWidth, const ShapeStyle& style) {
    const float pixelsPerUnit = static_cast<float>(width_) / (2.0f * halfWidth);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Negative d is inside. With edgeSoftness 1.5 the coverage is 0.5 on the edge itself,
            // 1 from 0.75 pixels inside and 0 from 0.75 pixels outside, whatever the canvas size.
            const float d = sdf(ToShape(x, y, halfWidth));
            // Coverage of the inside across a soft edge of a pixel or two.
            const float coverage = Mathf::Clamp01(0.5f - d * pixelsPerUnit / std::max(style.edgeSoftness, 0.01f));
            // Brighter towards the rim, like a lit tube.
            const float depth = style.rimWidth > 0.0f ? Mathf::Clamp01(-d / style.rimWidth) : 1.0f;
            // Squaring the depth keeps the rim bright for longer. With innerBrightness 0.8 it is 1
            // at the edge, 0.95 at half of rimWidth and 0.8 from rimWidth inwards.
            const float brightness = 1.0f - (1.0f - style.innerBrightness) * depth * depth;
            float glow = 0.0f;
            // The halo does not stop at glowRadius: there it is still exp(-1.6), about 0.2 of its
            // strength. It keeps fading beyond that until the alpha cut-off below skips the pixel.
            if (d > 0.0f && style.glowRadius > 0.0f) {
                const float t = d / style.glowRadius;
                glow = style.glowStrength * std::exp(-t * t * 1.6f);
            }
            const float coreAlpha = coverage * style.fillAlpha;
            const float alpha = coreAlpha + (1.0f - coreAlpha) * glow;
            // Besides saving work, this keeps the division below away from zero.
            if (alpha <= 0.001f) continue;
            // The core lies over a glow of full brightness, and the mix is divided by alpha
            // because Blend expects straight colour. Where only glow is present, shade is exactly
            // 1.
            const float shade = (coreAlpha * brightness + (1.0f - coreAlpha) * glow) / alpha;
            Blend(x, y, {style.color.r * shade, style.color.g * shade, style.color.b * shade, alpha * style.color.a});
        }
}

void PixelCanvas::AddGlowFromAlpha(int radiusPixels, float strength, const Color& glowColor) {
    if (radiusPixels <= 0) return;
    // Two box blurs of the alpha approximate a gaussian halo.
    std::vector<float> a(px_.size()), tmp(px_.size());
    for (std::size_t i = 0; i < px_.size(); ++i) a[i] = px_[i].a;
    // A running sum makes the cost independent of the radius. Pixels beyond the canvas count as
    // zero but still count in the divisor, so the alpha fades near the borders. src and dst must
    // be different buffers, since the sum later subtracts source values that have already been
    // passed.
    auto blur = [&](std::vector<float>& src, std::vector<float>& dst, bool horizontal) {
        const int n = horizontal ? width_ : height_;
        const int lines = horizontal ? height_ : width_;
        for (int line = 0; line < lines; ++line) {
            float sum = 0.0f;
            auto at = [&](int i) -> float& {
                const int x = horizontal ? i : line, y = horizontal ? line : i;
                return src[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
            };
            // Fills the window around pixel 0. With radius 2 it covers -2 to 2; after pixel 0 is
            // written, index -2 leaves and 3 enters, which gives -1 to 3 for pixel 1.
            for (int i = -radiusPixels; i <= radiusPixels; ++i) sum += (i >= 0 && i < n) ? at(i) : 0.0f;
            for (int i = 0; i < n; ++i) {
                const int x = horizontal ? i : line, y = horizontal ? line : i;
                dst[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
                    sum / static_cast<float>(2 * radiusPixels + 1);
                const int out = i - radiusPixels, in = i + radiusPixels + 1;
                if (out >= 0 && out < n) sum -= at(out);
                if (in >= 0 && in < n) sum += at(in);
            }
        }
    };
    // Each pass goes across into tmp and back down into a, so the final result always ends in a.
    for (int pass = 0; pass < 2; ++pass) {
        blur(a, tmp, true);
        blur(tmp, a, false);
    }
    for (std::size_t i = 0; i < px_.size(); ++i) {
        const float g = std::min(1.0f, a[i] * strength);
        Color& d = px_[i];
        // The halo goes behind: only where the picture is not already opaque.
        const float outA = d.a + g * (1.0f - d.a);
        if (outA <= 0.0f) continue;
        // The weight 1 - d.a puts the halo underneath: an opaque pixel keeps its colour, an empty
        // one takes glowColor. Opacity comes from strength, and glowColor.a is not read.
        d.r = (d.r * d.a + glowColor.r * g * (1.0f - d.a)) / outA;
        d.g = (d.g * d.a + glowColor.g * g * (1.0f - d.a)) / outA;
        d.b = (d.b * d.a + glowColor.b * g * (1.0f - d.a)) / outA;
        d.a = outA;
    }
}

Sprite PixelCanvas::ToSprite(const std::string& name, float pixelsPerUnit, Vector2 pivot) const {
    Sprite s(name, width_, height_, pixelsPerUnit, pivot);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) s.SetPixel(x, y, Get(x, y));
    return s;
}

float PixelCanvas::Circle(Vector2 p, float r) { return glm::length(p) - r; }

float PixelCanvas::Box(Vector2 p, Vector2 halfSize, float cornerRadius) {
    // halfSize includes the rounded corners. For a 2 by 1 half size with no rounding, p = (3, 0)
    // gives q = (1, -1) and distance 1, while the centre gives q = (-2, -1) and distance -1.
    const Vector2 q = glm::abs(p) - halfSize + Vector2(cornerRadius);
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
}

float PixelCanvas::Capsule(Vector2 p, Vector2 a, Vector2 b, float r) {
    const Vector2 pa = p - a, ba = b - a;
    // h is how far along the segment the nearest point lies. Clamping it to 0..1 makes the ends
    // round: from (0, 0) to (4, 0), the point (6, 0) gives 1.5, clamped to 1, and so a distance of
    // 2 - r.
    const float h = Mathf::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - r;
}

float PixelCanvas::Polygon(Vector2 p, const std::vector<Vector2>& v) {
    // Fewer than three points enclose nothing; the huge positive distance reads as far outside, so
    // nothing is drawn.
    if (v.size() < 3) return 1e9f;
    // d stays squared through the loop, so only one square root is needed at the end.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    // j trails i and starts at the last point, which closes the outline without repeating the
    // first point.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        const Vector2 b = w - e * Mathf::Clamp01(glm::dot(w, e) / glm::dot(e, e));
        d = std::min(d, glm::dot(b, b));
        // Winding: flip the sign for each edge the horizontal ray crosses.
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        // An odd number of crossings leaves s at -1, meaning inside. The height test includes one
        // end of an edge and not the other, so a shared corner is not counted twice. Both edge
        // directions are handled, so the points may run either way round.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// Outer and inner points alternate, starting with a tip. Five tips give 10 points 36 degrees
// apart, and the default rotation of 90 points the first tip straight up. Fewer than two tips are
// treated as two.
std::vector<Vector2> PixelCanvas::StarPoints(int tips, float outer, float inner, float rotationDeg) {
    std::vector<Vector2> pts;
    const int n = std::max(tips, 2) * 2;
    for (int i = 0; i < n; ++i) {
        const float a = (rotationDeg + 360.0f * static_cast<float>(i) / static_cast<float>(n)) * Mathf::Deg2Rad;
        const float r = (i % 2 == 0) ? outer : inner;
        pts.emplace_back(std::cos(a) * r, std::sin(a) * r);
    }
    return pts;
}

// The points suit Polygon, with the first corner at rotationDeg. Fewer than three sides become
// three, in the loop and in the angle step alike.
std::vector<Vector2> PixelCanvas::RegularPolygon(int sides, float r, float rotationDeg) {
    std::vector<Vector2> pts;
    for (int i = 0; i < std::max(sides, 3); ++i) {
        const float a = (rotationDeg + 360.0f * static_cast<float>(i) / static_cast<float>(std::max(sides, 3))) * Mathf::Deg2Rad;
        pts.emplace_back(std::cos(a) * r, std::sin(a) * r);
    }
    return pts;
}

}  // namespace engine
