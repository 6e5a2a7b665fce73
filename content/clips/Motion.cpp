// Camera shake presets of the board, by the names the game asks for. Sizes
// are in world units on a board about 15.6 wide: the flipper and bumper
// nudges are barely there, impacts a little stronger, the scripted scare and
// the bonus-level start the strongest.

#include "content/Content.h"
#include "engine/motion/ShakePreset.h"

namespace content {

namespace {

engine::ShakePreset Preset(engine::Vector2 strength, float duration, float vibrato, float randomness,
                           bool fadeOut = true) {
    engine::ShakePreset p;
    p.strength = strength;
    p.duration = duration;
    p.vibrato = vibrato;
    p.randomness = randomness;
    p.fadeOut = fadeOut;
    return p;
}

struct NamedPreset {
    const char* name;
    engine::ShakePreset preset;
};

}  // namespace

void RegisterMotion(engine::Registry& registry) {
    const NamedPreset presets[] = {
        // The launcher firing a ball and star-projectile blasts.
        {"LargeImpact", Preset({0.35f, 0.35f}, 0.40f, 30.0f, 45.0f)},
        // Rainbow mode starting; a ball dropping into an exit hole.
        {"SmallImpact", Preset({0.15f, 0.15f}, 0.25f, 30.0f, 45.0f)},
        // Flipper strikes kick mostly upwards, a little towards their side.
        {"FlipperLeft", Preset({0.05f, 0.12f}, 0.15f, 25.0f, 20.0f)},
        {"FlipperRight", Preset({0.05f, 0.12f}, 0.15f, 25.0f, 20.0f)},
        {"BumperHit", Preset({0.12f, 0.12f}, 0.20f, 30.0f, 60.0f)},
        // Tilts, lost balls and the end of a game: a vertical jolt.
        {"UpShake", Preset({0.0f, 0.40f}, 0.35f, 20.0f, 0.0f)},
        // A star picked up.
        {"PlayerProjectile", Preset({0.10f, 0.10f}, 0.15f, 35.0f, 45.0f)},
        {"StartBonusLevel", Preset({0.50f, 0.50f}, 1.00f, 20.0f, 60.0f)},
        // Plays in real time while the kill cam runs the game at a tenth of its speed.
        {"KillCamShake", Preset({0.25f, 0.25f}, 0.50f, 25.0f, 60.0f)},
        // Tutorials, story dialogs and switching camera shakes on.
        {"StoryScare", Preset({0.40f, 0.30f}, 0.60f, 25.0f, 90.0f)},
    };
    for (const NamedPreset& p : presets) registry.Add<engine::ShakePreset>(p.name, p.preset);
}

}  // namespace content
