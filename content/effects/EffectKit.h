#pragma once
// Building blocks of the board's effects: the neon palette, sprites, glows
// and particle bursts described as small value tables, so each template
// reads as a list of its layers.

#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace content {

class EffectPlayback;

namespace fx {

// ---- Palette.
inline const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color kCyan = engine::Color::FromHex(0x35e8ff);
inline const engine::Color kMagenta = engine::Color::FromHex(0xff3fd2);
inline const engine::Color kViolet = engine::Color::FromHex(0x8a5cff);
inline const engine::Color kAmber = engine::Color::FromHex(0xffb62e);
inline const engine::Color kGold = engine::Color::FromHex(0xffd84a);
inline const engine::Color kLime = engine::Color::FromHex(0x7dff6a);
inline const engine::Color kRed = engine::Color::FromHex(0xff4a5a);
inline const engine::Color kYellow = engine::Color::FromHex(0xffe94a);
inline const engine::Color kGreen = engine::Color::FromHex(0x4aff8c);
inline const engine::Color kBlue = engine::Color::FromHex(0x4a8cff);
inline const engine::Color kIce = engine::Color::FromHex(0xbff4ff);
inline const engine::Color kOrange = engine::Color::FromHex(0xff8a2e);
inline const engine::Color kSteel = engine::Color::FromHex(0x8fa3c8);
inline const engine::Color kRock = engine::Color::FromHex(0x9a8270);

// Effects draw over the balls; pop-ups over the board's own labels.
inline constexpr const char* kEffectLayer = "Ball";
inline constexpr int kEffectOrder = 40;
inline constexpr const char* kPopUpLayer = "BoardInternalUI";

// One particle burst (or stream), in world units and seconds.
struct Burst {
    std::string sprite = "Spark";
    int count = 16;             // particles at the start; 0 for a stream only
    int cycles = 1;             // repeats of the burst
    float interval = 0.1f;      // between repeats
    float rate = 0.0f;          // particles per second while it emits
    float duration = 0.3f;      // how long it emits
    float lifeMin = 0.3f, lifeMax = 0.5f;
    float speedMin = 1.5f, speedMax = 3.5f;
    float sizeMin = 0.1f, sizeMax = 0.2f;
    engine::Color color = kWhite;
    engine::Color color2 = kWhite;  // drawn between the two when they differ
    engine::Color endColor = kWhite;  // tint it fades towards
    bool rainbow = false;       // hue cycles over each particle's life
    float gravity = 0.0f;
    float drag = 1.5f;
    float radius = 0.1f;
    float coneAngle = -1.0f;    // below 0: a circle, all round
    float stretch = 0.0f;       // along the velocity, seconds of travel
    float spin = 0.0f;          // degrees per second, either way
    float endSize = 0.2f;       // size over life: 1 to this
    bool world = true;          // particles stay where they were emitted
    bool additive = true;
    const char* layer = kEffectLayer;
    int order = kEffectOrder;
};

// The effect's root: named after its template, with its playback.
engine::GameObject* Root(const std::string& name);
EffectPlayback* Playback(engine::GameObject* root);
engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                          engine::Vector3 localPosition = engine::Vector3(0.0f));

engine::SpriteRenderer* AddSprite(engine::GameObject* object, const std::string& sprite, engine::Color color,
                                  const char* layer = kEffectLayer, int order = kEffectOrder, bool additive = false);
// A child sprite at a size; glows are additive.
engine::SpriteRenderer* Layer(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                              engine::Color color, float size, bool additive, int order = kEffectOrder,
                              const char* layer = kEffectLayer);
engine::ParticleSystem* AddBurst(engine::GameObject* parent, const std::string& name, const Burst& burst);

// A sprite child that grows and fades each time the effect plays.
void AddFlash(engine::GameObject* root, const std::string& sprite, engine::Color color, float fromSize, float toSize,
              float duration, float delay = 0.0f, int order = kEffectOrder + 1);
// The object turns about the view axis while the effect is out.
void AddSpin(engine::GameObject* root, engine::Transform* spinning, float degreesPerSecond);

}  // namespace fx
}  // namespace content
