// The flipper skins: a tapered neon tube, one colour per board colour level,
// dim while the flipper is down and lit while it is up.

#include <array>
#include <cmath>
#include <string>

#include "content/templates/TableTemplates.h"
#include "content/templates/TemplateParts.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteLibrary.h"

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

}  // namespace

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
}

}  // namespace table_templates

}  // namespace content
