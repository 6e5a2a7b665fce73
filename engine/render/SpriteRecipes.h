#pragma once
// The engine's own sprite recipes: a neon space look (soft anti-aliased edges,
// bright rims, glow halos, gradients, a starfield). Shapes are white so that a
// renderer's colour tints them; their core spans one world unit and the halo
// reaches beyond it.
//
//   Circle, Disc (no halo), Ring, RingThin, Glow, GlowSoft, Spark, Flare,
//   Star, Star4, Capsule, CapsuleVertical, RoundedBox, RoundedBoxOutline,
//   Arrow (points up), Chevron, Triangle, Diamond, Hexagon, Plus, Shard, Ball,
//   Smoke, Square, Pixel, LineSoft (across-the-width profile for lines and
//   trails), GradientVertical, GradientHorizontal, GradientRadial,
//   SpaceBackground (9 x 16 units, coloured), Digit0..Digit9, LetterA..LetterZ.

#include <string>
#include <utility>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace engine {

class SpriteRecipes {
public:
    static std::vector<std::pair<std::string, SpriteLibrary::Recipe>> BuiltIns();
    // A glyph (or short text) drawn with the engine font and a halo; one world unit tall.
    static Sprite GlyphSprite(const std::string& name, const std::string& text);
};

}  // namespace engine
