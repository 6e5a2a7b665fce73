/*
 * Draws the built-in sprites with arithmetic, plus Font for the glyphs. BuiltIns only pairs names
 * with recipes; a recipe draws when it is called. Outlined shapes go through Shape, which renders
 * a distance function with a halo, and round glows through Radial, which turns a radius into
 * alpha. The noise chain Hash, ValueNoise and Fbm feeds Smoke and SpaceBackground with fixed
 * seeds, so their patterns repeat on each run.
 */
#include "engine/render/SpriteRecipes.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>

#include "engine/render/Font.h"
#include "engine/render/PixelCanvas.h"

namespace engine {

namespace {
constexpr int kCorePixels = 128;   // pixels across one world unit of a shape
constexpr float kGlowMargin = 0.2f;  // halo beyond the core, in world units

// A shape whose core is `coreW` x `coreH` world units, with room for its halo.
Sprite Shape(const std::string& name, float coreW, float coreH, const PixelCanvas::Sdf& sdf, ShapeStyle style = {},
             float margin = kGlowMargin) {
    // A 1 x 1 core with the default margin has half extents of 0.7, so the canvas is ceil(1.4 *
    // 128) = 180 pixels a side while the core still spans 128. Rounding up keeps a fractional last
    // pixel of the halo.
    const float halfW = coreW * 0.5f + margin;
    const float halfH = coreH * 0.5f + margin;
    const int w = static_cast<int>(std::ceil(halfW * 2.0f * kCorePixels));
    const int h = static_cast<int>(std::ceil(halfH * 2.0f * kCorePixels));
    PixelCanvas canvas(w, h);
    canvas.DrawShape(sdf, halfW, style);
    return canvas.ToSprite(name, static_cast<float>(kCorePixels));
}

// A radial alpha profile on a square canvas of one world unit.
template <class F>
Sprite Radial(const std::string& name, int pixels, F alphaOfRadius) {
    PixelCanvas canvas(pixels, pixels);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            const Vector2 p = canvas.ToShape(x, y, 0.5f);
            // The clamp lets profiles overshoot: the sum in Spark is 1.45 at the centre, and
            // GradientRadial turns negative in the corners.
            canvas.Set(x, y, {1, 1, 1, Mathf::Clamp01(alphaOfRadius(glm::length(p), p))});
        }
    return canvas.ToSprite(name, static_cast<float>(pixels));
}

// Small deterministic noise for smoke and nebulae.
std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates and overflow still give the
    // same value on each run.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
float ValueNoise(float x, float y, std::uint32_t seed) {
    // floor rather than a plain cast keeps the fraction in 0..1 for negative coordinates too:
    // -0.25 lies in cell -1 with fraction 0.75.
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const float fx = x - xi, fy = y - yi;
    auto v = [&](int dx, int dy) { return (Hash(xi + dx, yi + dy, seed) & 0xffff) / 65535.0f; };
    // Smoothed weights have zero slope at the cell borders, which softens the grid; a fraction of
    // 0.25 becomes 0.0625 * 2.5 = 0.156.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    return Mathf::LerpUnclamped(Mathf::LerpUnclamped(v(0, 0), v(1, 0), sx), Mathf::LerpUnclamped(v(0, 1), v(1, 1), sx), sy);
}
// Sums four octaves, each about twice as fine and half as strong, with its own seed. The weights
// add up to 0.5 + 0.25 + 0.125 + 0.0625, so the result lies in 0..0.9375 and does not reach 1.
float Fbm(float x, float y, std::uint32_t seed) {
    float sum = 0, amp = 0.5f;
    for (int o = 0; o < 4; ++o) {
        sum += amp * ValueNoise(x, y, seed + static_cast<std::uint32_t>(o));
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum;
}

// Shades a sphere per pixel: the point on the disc gives the surface normal, and the normal gives
// diffuse light, highlight and rim. The result is grey.
Sprite Ball(const std::string& name) {
    const int n = kCorePixels;
    PixelCanvas canvas(n, n);
    const Vector3 light = glm::normalize(Vector3(-0.45f, 0.6f, 0.75f));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const Vector2 p = canvas.ToShape(x, y, 0.5f) * 2.0f;  // unit disc
            const float r2 = glm::dot(p, p);
            // An antialiased edge about one pixel wide: with 64 pixels to the radius, coverage is
            // 0.5 at exactly radius 1, and reaches 1 and 0 half a pixel either side.
            const float coverage = Mathf::Clamp01((1.0f - std::sqrt(r2)) * n * 0.5f + 0.5f);
            if (coverage <= 0.0f) continue;
            // Edge pixels can lie just outside the unit disc, where 1 - r2 is negative; the max
            // keeps the square root from giving NaN.
            const Vector3 normal(p.x, p.y, std::sqrt(std::max(0.0f, 1.0f - r2)));
            const float diffuse = std::max(0.0f, glm::dot(normal, light));
            // The viewer is on the z axis, so the highlight sits where the reflected light points
            // at (0, 0, 1); the power of 24 keeps it small.
            const float specular = std::pow(std::max(0.0f, glm::dot(glm::reflect(-light, normal), Vector3(0, 0, 1))), 24.0f);
            const float rim = std::pow(1.0f - normal.z, 3.0f) * 0.35f;
            const float shade = Mathf::Clamp01(0.28f + 0.62f * diffuse + rim);
            const float c = Mathf::Clamp01(shade + specular * 0.9f);
            canvas.Set(x, y, {c, c, c, coverage});
        }
    return canvas.ToSprite(name, static_cast<float>(n));
}

Sprite Smoke(const std::string& name) {
    const int n = 64;
    PixelCanvas canvas(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const Vector2 p = canvas.ToShape(x, y, 0.5f);
            const float r = glm::length(p) * 2.0f;
            // Clamping before pow matters: in the corners r exceeds 1, and a negative base with a
            // fractional exponent gives NaN.
            const float falloff = std::pow(Mathf::Clamp01(1.0f - r), 1.4f);
            const float noise = Fbm(p.x * 5.0f + 10.0f, p.y * 5.0f + 10.0f, 7u);
            // Noise scales the falloff by 0.35 to about 1.19, so noise alone never makes a hole,
            // and the clamp catches the dense centre.
            canvas.Set(x, y, {1, 1, 1, Mathf::Clamp01(falloff * (0.35f + 0.9f * noise))});
        }
    return canvas.ToSprite(name, static_cast<float>(n));
}

Sprite SpaceBackground(const std::string& name) {
    const int w = 270, h = 480;  // 9 x 16 units at 30 pixels per unit
    PixelCanvas canvas(w, h);
    const Color top = Color::FromHex(0x0a0420), middle = Color::FromHex(0x170a3a), bottom = Color::FromHex(0x031a33);
    const Color nebulaA = Color::FromHex(0x7a1fa8), nebulaB = Color::FromHex(0x0f7fa8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Dividing by h - 1 makes the last row exactly 1; the two halves of t then blend top
            // to middle and middle to bottom.
            const float t = static_cast<float>(y) / static_cast<float>(h - 1);
            Color c = t < 0.5f ? Color::Lerp(top, middle, t * 2.0f) : Color::Lerp(middle, bottom, (t - 0.5f) * 2.0f);
            const float fx = x / 60.0f, fy = y / 60.0f;
            // The power pushes mid-level noise down so the nebula gathers in patches: 0.5 gives
            // about 0.22, times 0.55 is 0.12. The offsets and other seed below keep the second
            // colour from following the first.
            const float a = std::pow(Fbm(fx, fy, 3u), 2.2f) * 0.55f;
            const float b = std::pow(Fbm(fx + 17.0f, fy + 5.0f, 11u), 2.6f) * 0.5f;
            c = c + nebulaA * a + nebulaB * b;
            // The sums above may change alpha too, so it is set back to opaque.
            c.a = 1.0f;
            canvas.Set(x, y, c);
        }
    // Stars: a few bright ones with a halo, many faint points.
    for (int i = 0; i < 420; ++i) {
        // One hash supplies the whole star: column, row, brightness from 0.25 to 1, size and tint.
        // Five zero low bits mark a big star, about one in 32.
        const std::uint32_t r = Hash(i, 91, 5u);
        const int sx = static_cast<int>(r % static_cast<std::uint32_t>(w));
        const int sy = static_cast<int>((r >> 10) % static_cast<std::uint32_t>(h));
        const float brightness = 0.25f + ((r >> 20) & 0xff) / 255.0f * 0.75f;
        const bool big = (r & 0x1f) == 0;
        const int radius = big ? 3 : 1;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                // A small star lights its centre pixel alone, as its neighbours are at distance 1
                // or more; a big one has faded to about 0.01 at distance 3.
                const float fall = big ? std::exp(-d * d / 2.0f) : (d < 0.5f ? 1.0f : 0.0f);
                const Color tint = (r & 0x40) ? Color(0.8f, 0.9f, 1.0f) : Color(1.0f, 0.9f, 0.95f);
                canvas.Add(sx + dx, sy + dy, tint.WithAlpha(brightness * fall));
            }
    }
    return canvas.ToSprite(name, 30.0f);
}

}  // namespace

// Copies rendered text onto a padded canvas and adds a glow. When Font returns no surface, nothing
// is copied and the canvas is sized 48 pixels wide and one line high, plus padding.
Sprite SpriteRecipes::GlyphSprite(const std::string& name, const std::string& text) {
    const int glyphPixels = 96;
    const int pad = 20;
    SDL_Surface* s = Font::RenderText(text, glyphPixels, FontStyle::Bold);
    const int lineHeight = Font::LineHeight(glyphPixels, FontStyle::Bold);
    const int w = (s ? s->w : glyphPixels / 2) + pad * 2;
    const int h = (s ? s->h : lineHeight) + pad * 2;
    PixelCanvas canvas(w, h);
    if (s) {
        SDL_LockSurface(s);
        const auto* bytes = static_cast<const std::uint8_t*>(s->pixels);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                // Rows are stepped by pitch, which may exceed w * 4 because SDL can pad them.
                const std::uint8_t* p = bytes + y * s->pitch + x * 4;
                canvas.Set(x + pad, y + pad, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
            }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    canvas.AddGlowFromAlpha(6, 1.1f);
    // One world unit per line of text.
    return canvas.ToSprite(name, static_cast<float>(std::max(lineHeight, 1)));
}

std::vector<std::pair<std::string, SpriteLibrary::Recipe>> SpriteRecipes::BuiltIns() {
    using P = PixelCanvas;
    std::vector<std::pair<std::string, SpriteLibrary::Recipe>> r;
    auto add = [&r](const std::string& name, SpriteLibrary::Recipe recipe) { r.emplace_back(name, std::move(recipe)); };

    add("Circle", [](const std::string& n) { return Shape(n, 1, 1, [](Vector2 p) { return P::Circle(p, 0.5f); }); });
    add("Disc", [](const std::string& n) {
        ShapeStyle flat;
        flat.innerBrightness = 1.0f;
        flat.glowStrength = 0.0f;
        // With the glow off, a margin of 0.02 units, about 2.6 pixels, is enough for the edge.
        return Shape(n, 1, 1, [](Vector2 p) { return P::Circle(p, 0.5f); }, flat, 0.02f);
    });
    add("Ring", [](const std::string& n) {
        ShapeStyle s;
        s.rimWidth = 0.08f;
        s.innerBrightness = 1.0f;
        // The absolute value turns a circle into a band: radius 0.42 give or take 0.08 covers 0.34
        // to 0.5. RingThin and RoundedBoxOutline work the same way.
        return Shape(n, 1, 1, [](Vector2 p) { return std::fabs(glm::length(p) - 0.42f) - 0.08f; }, s);
    });
    add("RingThin", [](const std::string& n) {
        ShapeStyle s;
        s.innerBrightness = 1.0f;
        s.glowRadius = 0.08f;
        return Shape(n, 1, 1, [](Vector2 p) { return std::fabs(glm::length(p) - 0.475f) - 0.025f; }, s);
    });
    add("Glow", [](const std::string& n) {
        return Radial(n, 64, [](float r, Vector2) { return std::pow(std::max(0.0f, 1.0f - r * 2.0f), 1.6f); });
    });
    add("GlowSoft", [](const std::string& n) {
        return Radial(n, 64, [](float r, Vector2) { return 0.6f * std::pow(std::max(0.0f, 1.0f - r * 2.0f), 1.4f); });
    });
    add("Spark", [](const std::string& n) {
        return Radial(n, 32, [](float r, Vector2) { return std::exp(-r * r / 0.004f) + 0.45f * std::exp(-r * r / 0.03f); });
    });
    add("Flare", [](const std::string& n) {
        return Radial(n, 96, [](float r, Vector2 p) {
            const float core = std::exp(-r * r / 0.006f) + 0.3f * std::exp(-r * r / 0.04f);
            // A streak is about a pixel thick to either side, since the first factor drops to 0.37
            // at 0.011 units or 1.05 pixels of 96, and it fades to nothing half a unit along its
            // length.
            const float streakX = std::exp(-p.y * p.y / 0.00012f) * std::pow(std::max(0.0f, 1.0f - std::fabs(p.x) * 2.0f), 2.0f);
            const float streakY = std::exp(-p.x * p.x / 0.00012f) * std::pow(std::max(0.0f, 1.0f - std::fabs(p.y) * 2.0f), 2.0f);
            return core + 0.8f * (streakX + streakY);
        });
    });
    add("Star", [](const std::string& n) {
        const auto pts = P::StarPoints(5, 0.5f, 0.21f);
        return Shape(n, 1, 1, [pts](Vector2 p) { return P::Polygon(p, pts); });
    });
    add("Star4", [](const std::string& n) {
        const auto pts = P::StarPoints(4, 0.5f, 0.13f);
        return Shape(n, 1, 1, [pts](Vector2 p) { return P::Polygon(p, pts); });
    });
    add("Capsule", [](const std::string& n) {
        return Shape(n, 1, 0.5f, [](Vector2 p) { return P::Capsule(p, {-0.25f, 0}, {0.25f, 0}, 0.25f); });
    });
    add("CapsuleVertical", [](const std::string& n) {
        return Shape(n, 0.5f, 1, [](Vector2 p) { return P::Capsule(p, {0, -0.25f}, {0, 0.25f}, 0.25f); });
    });
    add("RoundedBox", [](const std::string& n) {
        return Shape(n, 1, 1, [](Vector2 p) { return P::Box(p, {0.5f, 0.5f}, 0.15f); });
    });
    add("RoundedBoxOutline", [](const std::string& n) {
        ShapeStyle s;
        s.innerBrightness = 1.0f;
        return Shape(n, 1, 1, [](Vector2 p) { return std::fabs(P::Box(p, {0.46f, 0.46f}, 0.14f)) - 0.04f; }, s);
    });
    add("Arrow", [](const std::string& n) {
        const std::vector<Vector2> pts{{0, 0.5f},      {0.45f, 0.05f},  {0.17f, 0.05f}, {0.17f, -0.5f},
                                       {-0.17f, -0.5f}, {-0.17f, 0.05f}, {-0.45f, 0.05f}};
        return Shape(n, 1, 1, [pts](Vector2 p) { return P::Polygon(p, pts); });
    });
    add("Chevron", [](const std::string& n) {
        return Shape(n, 1, 0.6f, [](Vector2 p) {
            // The smaller of two distances gives the union, here two strokes that meet at (0,
            // 0.2); Plus joins its bars the same way.
            return std::min(P::Capsule(p, {-0.42f, -0.2f}, {0, 0.2f}, 0.08f), P::Capsule(p, {0, 0.2f}, {0.42f, -0.2f}, 0.08f));
        });
    });
    add("Triangle", [](const std::string& n) {
        const auto pts = P::RegularPolygon(3, 0.55f);
        return Shape(n, 1, 1, [pts](Vector2 p) { return P::Polygon(p + Vector2(0, 0.1f), pts); });
    });
    add("Diamond", [](const std::string& n) {
        const std::vector<Vector2> pts{{0, 0.5f}, {0.34f, 0}, {0, -0.5f}, {-0.34f, 0}};
        return Shape(n, 0.7f, 1, [pts](Vector2 p) { return P::Polygon(p, pts); });
    });
    add("Hexagon", [](const std::string& n) {
        const auto pts = P::RegularPolygon(6, 0.5f, 0.0f);
        return Shape(n, 1, 0.9f, [pts](Vector2 p) { return P::Polygon(p, pts); });
    });
    add("Plus", [](const std::string& n) {
        return Shape(n, 1, 1, [](Vector2 p) {
            return std::min(P::Box(p, {0.5f, 0.14f}, 0.1f), P::Box(p, {0.14f, 0.5f}, 0.1f));
        });
    });
    add("Shard", [](const std::string& n) {
        const std::vector<Vector2> pts{{0, 0.5f}, {0.12f, -0.35f}, {0, -0.5f}, {-0.12f, -0.35f}};
        return Shape(n, 0.3f, 1, [pts](Vector2 p) { return P::Polygon(p, pts); });
    });
    add("Ball", [](const std::string& n) { return Ball(n); });
    add("Smoke", [](const std::string& n) { return Smoke(n); });
    add("Square", [](const std::string& n) {
        PixelCanvas c(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) c.Set(x, y, Color::White());
        return c.ToSprite(n, 8.0f);
    });
    add("Pixel", [](const std::string& n) {
        PixelCanvas c(1, 1);
        c.Set(0, 0, Color::White());
        return c.ToSprite(n, 1.0f);
    });
    add("LineSoft", [](const std::string& n) {
        // Across the width (rows): a solid core easing into a soft edge that
        // reaches nothing at the strip's sides, so no seam shows.
        PixelCanvas c(4, 32);
        for (int y = 0; y < 32; ++y) {
            // Distance of the row centre from the middle line, 0 to 1. Rows 14 to 17 stay under
            // 0.15 and are fully opaque; row 0 has 0.97 and an alpha near 0.0001.
            const float v = std::fabs((y + 0.5f) / 32.0f * 2.0f - 1.0f);
            const float t = Mathf::Clamp01((v - 0.15f) / 0.85f);
            const float a = std::pow(1.0f - t * t * (3.0f - 2.0f * t), 1.6f);
            for (int x = 0; x < 4; ++x) c.Set(x, y, {1, 1, 1, a});
        }
        return c.ToSprite(n, 32.0f);
    });
    add("GradientVertical", [](const std::string& n) {
        PixelCanvas c(4, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 4; ++x) c.Set(x, y, {1, 1, 1, 1.0f - y / 63.0f});
        return c.ToSprite(n, 64.0f);
    });
    add("GradientHorizontal", [](const std::string& n) {
        PixelCanvas c(64, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 64; ++x) c.Set(x, y, {1, 1, 1, 1.0f - x / 63.0f});
        return c.ToSprite(n, 64.0f);
    });
    add("GradientRadial", [](const std::string& n) {
        return Radial(n, 64, [](float r, Vector2) { return 1.0f - r * 2.0f; });
    });
    add("SpaceBackground", [](const std::string& n) { return SpaceBackground(n); });
    // The character is captured by value because the recipe runs after the loop variable is gone.
    for (char d = '0'; d <= '9'; ++d)
        add(std::string("Digit") + d, [d](const std::string& n) { return GlyphSprite(n, std::string(1, d)); });
    for (char l = 'A'; l <= 'Z'; ++l)
        add(std::string("Letter") + l, [l](const std::string& n) { return GlyphSprite(n, std::string(1, l)); });
    return r;
}

}  // namespace engine
