/*
 * Wraps drawing functions as sound recipes in the registry and supplies the helpers they share.
 * Effect and Loop store a lambda that, given a clip name, creates a Synth seeded from that name,
 * lets the drawing function fill it, normalizes the result and only then converts it. Bars and Arp
 * build pattern strings, and Dice gives repeatable random numbers. RegisterSounds runs the three
 * registration groups.
 */
#include "content/Content.h"
#include "content/sounds/SoundRecipes.h"
#include "engine/audio/SoundRecipe.h"

namespace content {

namespace sounds {

namespace {
// The same name always draws the same noise.
std::uint32_t Seed(std::string_view name) {
    // An FNV-1a hash: the multiplication is meant to wrap, and the cast keeps a negative char from
    // sign-extending.
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return h;
}
}  // namespace

void Effect(engine::Registry& registry, std::string name, float seconds, Draw draw, float peak) {
    // Everything is captured by value, so the recipe can still run after this call has returned.
    registry.Add<engine::SoundRecipe>(name, engine::SoundRecipe{[seconds, draw, peak](const std::string& clipName) {
                                          engine::Synth synth(seconds, 1, Seed(clipName));
                                          draw(synth);
                                          synth.Normalize(peak);
                                          return synth.ToClip(clipName);
                                      }});
}

void Loop(engine::Registry& registry, std::string name, float seconds, Draw draw, float peak) {
    registry.Add<engine::SoundRecipe>(name, engine::SoundRecipe{[seconds, draw, peak](const std::string& clipName) {
                                          engine::Synth synth(seconds, 2, Seed(clipName));
                                          draw(synth);
                                          synth.Normalize(peak);
                                          return synth.ToLoop(clipName);
                                      }});
}

float Dice::Next() {
    // Xorshift never reaches zero from a nonzero state, which the constructor guarantees. The top
    // 24 bits fit a float exactly, so the result stays below 1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

std::string Bars(const std::vector<std::string>& bars) {
    std::string line;
    for (const std::string& bar : bars) {
        if (!line.empty()) line += ' ';
        line += bar;
    }
    return line;
}

std::string Arp(const std::vector<std::string>& notes, int steps) {
    if (notes.empty()) return {};
    // Up the chord and back down, without repeating the turning notes.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < notes.size(); ++i) order.push_back(i);
    // The test comes before the decrement, so the walk stops at index 1: four notes give 0 1 2 3 2
    // 1, one note gives just 0.
    for (std::size_t i = notes.size() - 1; i-- > 1;) order.push_back(i);
    std::string line;
    for (int s = 0; s < steps; ++s) {
        if (!line.empty()) line += ' ';
        line += notes[order[static_cast<std::size_t>(s) % order.size()]];
    }
    return line;
}

}  // namespace sounds

void RegisterSounds(engine::Registry& registry) {
    sounds::RegisterTableSounds(registry);
    sounds::RegisterInterfaceSounds(registry);
    sounds::RegisterMusic(registry);
}

}  // namespace content
