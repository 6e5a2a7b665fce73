// The table's sprites: the flipper skins (a tapered neon tube, one colour per
// board colour level, dim while the flipper is down and lit while it is up),
// the ball's sphere textures, its trail sparks and smooth trails per level,
// and the floating multiplier signs.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "content/templates/TableTemplates.h"
#include "content/templates/TemplateParts.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRecipes.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;

struct LevelColour {
    const char* name;
    std::uint32_t rgb;
};
// By board colour level: 0 green, 1 yellow, 2 red, 3 blue.
constexpr std::array<LevelColour, 4> kLevelColours{{
    {"Green", 0x3dff8a},
    {"Yellow", 0xffd84a},
    {"Red", 0xff3f5e},
    {"Blue", 0x3f9dff},
}};

constexpr int kPixelsPerUnit = 96;
// Room for the halo around the flipper, in world units.
constexpr float kHaloMargin = 0.32f;

// Signed distance to a capsule along +x whose end circles differ: radius r1
// at the origin, r2 at (h, 0), joined by their outer tangents.
float TaperedCapsule(Vector2 p, float r1, float r2, float h) {
    const Vector2 q(std::fabs(p.y), p.x);
    const float b = (r1 - r2) / h;
    const float a = std::sqrt(1.0f - b * b);
    const float k = glm::dot(q, Vector2(-b, a));
    if (k < 0.0f) return glm::length(q) - r1;
    if (k > a * h) return glm::length(q - Vector2(0.0f, h)) - r2;
    return glm::dot(q, Vector2(a, b)) - r1;
}

engine::Sprite FlipperSkin(const std::string& name, const Color& colour, bool active) {
    const FlipperShape& shape = kFlipperShape;
    const float left = shape.pivotRadius + kHaloMargin;
    const float widthUnits = left + shape.length + shape.tipRadius + kHaloMargin;
    const float heightUnits = 2.0f * (shape.pivotRadius + kHaloMargin);
    const int width = static_cast<int>(std::ceil(widthUnits * kPixelsPerUnit));
    const int height = static_cast<int>(std::ceil(heightUnits * kPixelsPerUnit));
    const float halfWidth = 0.5f * static_cast<float>(width) / kPixelsPerUnit;
    // Canvas coordinates are centred; the flipper's pivot sits `left` from the left edge.
    const float shift = halfWidth - left;
    auto body = [&](float grow) {
        return [&shape, shift, grow](Vector2 p) {
            return TaperedCapsule({p.x + shift, p.y}, shape.pivotRadius + grow, shape.tipRadius + grow, shape.length);
        };
    };

    engine::PixelCanvas canvas(width, height);
    // The tube: a dark body inside a lit rim, with a halo.
    engine::ShapeStyle tube;
    tube.color = colour;
    tube.fillAlpha = active ? 0.95f : 0.9f;
    tube.innerBrightness = active ? 0.6f : 0.32f;
    tube.rimWidth = 0.14f;
    tube.glowRadius = active ? 0.3f : 0.18f;
    tube.glowStrength = active ? 1.0f : 0.6f;
    canvas.DrawShape(body(0.0f), halfWidth, tube);
    // A white core line inside the rim, hot when the flipper is up.
    engine::ShapeStyle core;
    core.color = Color::Lerp(colour, Color::White(), active ? 0.85f : 0.45f);
    core.fillAlpha = 0.0f;
    core.glowRadius = 0.05f;
    core.glowStrength = active ? 0.9f : 0.45f;
    canvas.DrawShape([outer = body(-0.09f)](Vector2 p) { return std::fabs(outer(p)) - 0.015f; }, halfWidth, core);

    const Vector2 pivot(left / (static_cast<float>(width) / kPixelsPerUnit), 0.5f);
    return canvas.ToSprite(name, static_cast<float>(kPixelsPerUnit), pivot);
}


// The colour at hue h (0..1, red through yellow, green, cyan, blue, magenta).
Color Hue(float h) {
    const float r = engine::Mathf::Clamp01(std::fabs(h * 6.0f - 3.0f) - 1.0f);
    const float g = engine::Mathf::Clamp01(2.0f - std::fabs(h * 6.0f - 2.0f));
    const float b = engine::Mathf::Clamp01(2.0f - std::fabs(h * 6.0f - 4.0f));
    return Color(r, g, b, 1.0f);
}

// A few soft light spots on clear ground, repeating, coloured by `paint`
// (given the spot's index and where it lies, 0..1 across): scrolled under the
// ball's round mask they read as a sphere turning.
template <class Paint>
engine::Sprite SphereSpots(const std::string& name, Paint paint) {
    constexpr int kSize = 32;
    engine::PixelCanvas canvas(kSize, kSize);
    const Vector2 spots[] = {{8.0f, 9.0f}, {24.0f, 20.0f}, {13.0f, 27.0f}};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float light = 0.0f;
            int nearest = 0;
            for (int i = 0; i < 3; ++i) {
                // Distances wrap, so the texture tiles without seams.
                float dx = std::fabs(static_cast<float>(x) - spots[i].x);
                float dy = std::fabs(static_cast<float>(y) - spots[i].y);
                dx = std::min(dx, kSize - dx);
                dy = std::min(dy, kSize - dy);
                const float l = 1.0f - std::sqrt(dx * dx + dy * dy) / 5.0f;
                if (l > light) {
                    light = l;
                    nearest = i;
                }
            }
            const Color colour = paint(nearest, static_cast<float>(x) / kSize, static_cast<float>(y) / kSize);
            canvas.Set(x, y, colour.WithAlpha(colour.a * std::max(0.0f, light)));
        }
    return canvas.ToSprite(name, static_cast<float>(kSize));
}

// A round spark: a hot core whitening the colour `colourAt(px, py)` gives for
// each pixel (offsets from the centre, -0.5 to 0.5), in a soft halo as
// strong as `haloStrength` at the centre.
template <class ColourAt>
engine::Sprite Spark(const std::string& name, float haloStrength, ColourAt colourAt) {
    constexpr int kSize = 32;
    engine::PixelCanvas canvas(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float px = (x + 0.5f) / kSize - 0.5f;
            const float py = (y + 0.5f) / kSize - 0.5f;
            const float r2 = px * px + py * py;
            const float core = std::exp(-r2 / 0.004f);
            const float halo = haloStrength * std::exp(-r2 / 0.03f);
            const Color c = Color::Lerp(colourAt(px, py), Color::White(), core * 0.6f);
            canvas.Set(x, y, c.WithAlpha(engine::Mathf::Clamp01(core + halo)));
        }
    return canvas.ToSprite(name, static_cast<float>(kSize));
}

// A round spark of one colour.
engine::Sprite TrailSpark(const std::string& name, const Color& colour) {
    return Spark(name, 0.5f, [&colour](float, float) { return colour; });
}

// The smooth trail's strip across its width: a bright core of the level's
// colour easing out to nothing at the edges.
engine::Sprite TrailStrip(const std::string& name, const Color& colour) {
    engine::PixelCanvas canvas(4, 32);
    for (int y = 0; y < 32; ++y) {
        const float v = std::fabs((y + 0.5f) / 32.0f * 2.0f - 1.0f);
        const float t = engine::Mathf::Clamp01((v - 0.1f) / 0.9f);
        const float a = std::pow(1.0f - t * t * (3.0f - 2.0f * t), 1.4f);
        const Color c = Color::Lerp(colour, Color::White(), (1.0f - v) * 0.5f);
        for (int x = 0; x < 4; ++x) canvas.Set(x, y, c.WithAlpha(a));
    }
    return canvas.ToSprite(name, 32.0f);
}

int ClampLevel(int colourLevel) {
    return colourLevel < 0 || colourLevel >= static_cast<int>(kLevelColours.size()) ? 0 : colourLevel;
}

void AddRecipeOnce(const std::string& name, engine::SpriteLibrary::Recipe recipe) {
    if (!engine::SpriteLibrary::HasRecipe(name)) engine::SpriteLibrary::AddRecipe(name, std::move(recipe));
}

void RegisterBallSprites() {
    AddRecipeOnce(std::string(kNormalBallTexture), [](const std::string& name) {
        return SphereSpots(name, [](int, float, float) { return Color(0.75f, 0.95f, 1.0f, 0.55f); });
    });
    // The fourth ball: warm gold spots, a little brighter.
    AddRecipeOnce(std::string(kHolyBallTexture), [](const std::string& name) {
        return SphereSpots(name, [](int spot, float, float) {
            return Color::Lerp(Color::FromHex(0xffd84a), Color::FromHex(0xfff4c2), spot * 0.4f).WithAlpha(0.75f);
        });
    });
    // A rainbow ball: every spot its own hue, shifting across the sphere.
    AddRecipeOnce(std::string(kRainbowBallTexture), [](const std::string& name) {
        return SphereSpots(name, [](int spot, float u, float v) {
            return Hue(std::fmod(spot / 3.0f + (u + v) * 0.5f, 1.0f)).WithAlpha(0.8f);
        });
    });
    for (int level = 0; level < static_cast<int>(kLevelColours.size()); ++level) {
        const Color colour = Color::FromHex(kLevelColours[static_cast<std::size_t>(level)].rgb);
        AddRecipeOnce(BallTrailParticleName(level),
                      [colour](const std::string& name) { return TrailSpark(name, colour); });
        AddRecipeOnce(BallSmoothTrailName(level), [colour](const std::string& name) { return TrailStrip(name, colour); });
    }
    AddRecipeOnce(std::string(kRainbowTrailParticle), [](const std::string& name) {
        // Hue round the spark's rim, white at its heart.
        return Spark(name, 0.55f, [](float px, float py) {
            return Hue(std::atan2(py, px) / (2.0f * engine::Mathf::PI) + 0.5f);
        });
    });
}

void RegisterMultiplierSigns() {
    for (int m = 0; m < kMultiplierSignCount; ++m)
        AddRecipeOnce(MultiplierSignName(m), [m](const std::string& name) {
            return engine::SpriteRecipes::GlyphSprite(name, "x" + std::to_string(std::max(m, 1)));
        });
}

}  // namespace

std::string BallTrailParticleName(int colourLevel) {
    return std::string("BallTrailParticle") + kLevelColours[static_cast<std::size_t>(ClampLevel(colourLevel))].name;
}

std::string BallSmoothTrailName(int colourLevel) {
    return std::string("BallSmoothTrail") + kLevelColours[static_cast<std::size_t>(ClampLevel(colourLevel))].name;
}

engine::Color BallEmissionColour(int colourLevel) {
    return Color::FromHex(kLevelColours[static_cast<std::size_t>(ClampLevel(colourLevel))].rgb, 0.45f);
}

std::string MultiplierSignName(int multiplier) { return "MultiplierSign" + std::to_string(multiplier); }

std::string FlipperSkinName(int colourLevel, bool active) {
    const int level = colourLevel < 0 || colourLevel >= static_cast<int>(kLevelColours.size()) ? 0 : colourLevel;
    return std::string("Flipper") + kLevelColours[static_cast<std::size_t>(level)].name +
           (active ? "Active" : "Inactive");
}

namespace table_templates {

void RegisterTableSprites() {
    for (int level = 0; level < static_cast<int>(kLevelColours.size()); ++level) {
        const Color colour = Color::FromHex(kLevelColours[static_cast<std::size_t>(level)].rgb);
        for (bool active : {false, true})
            engine::SpriteLibrary::AddRecipe(FlipperSkinName(level, active), [colour, active](const std::string& name) {
                return FlipperSkin(name, colour, active);
            });
    }
    RegisterBallSprites();
    RegisterMultiplierSigns();
}

}  // namespace table_templates

}  // namespace content
