#pragma once
// Shared pieces of the game's sound recipes: how a recipe is registered and a
// few envelope shapes every family of sounds uses.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/scene/Registry.h"

namespace content::sounds {

using Draw = std::function<void(engine::Synth&)>;

// A one-shot effect: `seconds` long, mono, drawn by `draw` and brought to
// `peak`, so the game's own volumes decide how loud each sound plays.
void Effect(engine::Registry& registry, std::string name, float seconds, Draw draw, float peak = 0.8f);
// A stereo music loop that joins up seamlessly.
void Loop(engine::Registry& registry, std::string name, float seconds, Draw draw, float peak = 0.7f);

// Struck things: full at once, ringing down over `ring` seconds (use the
// same value as the note's duration).
inline engine::Envelope Strike(float ring) {
    return {.attack = 0.001f, .decay = ring, .sustain = 0.0f, .release = 0.02f};
}
// Held things: a fade in, a level, a fade out.
inline engine::Envelope Swell(float attack, float release) {
    return {.attack = attack, .decay = 0.0f, .sustain = 1.0f, .release = release};
}

// Small deterministic random numbers for recipes that scatter their notes.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next();  // 0..1
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint32_t state_;
};

// Patterns: bars joined into one line of steps.
std::string Bars(const std::vector<std::string>& bars);
// One bar of `steps` steps walking up and down a chord's notes.
std::string Arp(const std::vector<std::string>& notes, int steps = 16);

void RegisterTableSounds(engine::Registry& registry);
void RegisterInterfaceSounds(engine::Registry& registry);
void RegisterMusic(engine::Registry& registry);

}  // namespace content::sounds
