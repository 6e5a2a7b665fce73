#pragma once
// The look shared by the start-up scenes: deep space behind a 9 x 16 view,
// glowing sprites, world text and the UI pieces of the title and the loading
// screen. Every piece is made in the scene being built.

#include <string>
#include <string_view>

#include "engine/motion/AnimatorController.h"
#include "engine/render/Font.h"
#include "engine/scene/Math.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class Text;
class TextMesh;
class Transform;
}  // namespace engine

namespace content::startup {

// The palette of the opening.
inline const engine::Color kCyan = engine::Color::FromHex(0x35e8ff);
inline const engine::Color kMagenta = engine::Color::FromHex(0xff3fd2);
inline const engine::Color kViolet = engine::Color::FromHex(0x8a5cff);
inline const engine::Color kAmber = engine::Color::FromHex(0xffb62e);
inline const engine::Color kDeepSpace = engine::Color::FromHex(0x03020a);

// The camera of every start-up view: 16 units tall, the size of the starfield.
constexpr float kViewHalfHeight = 8.0f;

// The game's sorting layers, when no scene declared them yet.
void DeclareSortingLayers();

engine::GameObject* MakeObject(const std::string& name, engine::Transform* parent,
                               engine::Vector3 position = engine::Vector3(0.0f));
// A camera tagged as the main one, at z -10.
engine::Camera* MakeCamera(const std::string& name, engine::Transform* parent);
engine::SpriteRenderer* AddSprite(engine::GameObject* owner, std::string_view sprite, const engine::Color& color,
                                  std::string_view sortingLayer, int order, engine::Vector2 scale = {1.0f, 1.0f});
// An additive glow sprite on a child object of its own.
engine::SpriteRenderer* AddGlow(engine::GameObject* owner, const std::string& name, std::string_view sprite,
                                const engine::Color& color, engine::Vector2 scale, std::string_view sortingLayer,
                                int order);
engine::TextMesh* AddWorldText(engine::GameObject* owner, const std::string& text, int fontSize,
                               float characterSize, const engine::Color& color,
                               engine::FontStyle style = engine::FontStyle::Bold);

// The starfield and two nebula glows ("NebulaHigh", "NebulaLow") behind
// everything; the high nebula breathes slowly.
engine::GameObject* BuildSpaceBackdrop(engine::Transform* parent);
// Stars that come and go all over the view. Like every star system of the
// opening it runs on real time, so it never stands still.
engine::ParticleSystem* BuildTwinklingStars(engine::Transform* parent);
// Stars streaming out of the centre, as in a jump to light speed.
engine::ParticleSystem* BuildWarpStars(engine::Transform* parent, float speed);
// A faint copy of the starfield drifting over the backdrop, a layer of depth.
engine::GameObject* BuildDriftingStars(engine::Transform* parent, float speed, float alpha);
// A planet whose top arc rises into view, lit along its rim.
engine::GameObject* BuildPlanet(const std::string& name, engine::Transform* parent, engine::Vector3 centre,
                                float diameter, const engine::Color& body, const engine::Color& rim);
// A small moon, a lit world of its own drifting slowly on its orbit (not a
// ring floating in space, which players take for a button).
engine::GameObject* BuildMoon(const std::string& name, engine::Vector3 centre, float diameter);

// A looping clip `name` for a big button: it swells to `swell` times its size
// and back every `beat` seconds while its "Halo" child brightens from
// `haloLow` to `haloHigh` and fades again.
engine::AnimatorController ButtonPulseClip(const char* name, float beat, float swell, float haloLow, float haloHigh);

// ---- UI ------------------------------------------------------------------------
// A screen-space canvas over the world.
engine::GameObject* MakeCanvas(const std::string& name, engine::Transform* parent, int sortingOrder);
engine::RectTransform* UiElement(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                 engine::Vector2 position, engine::Vector2 size);
// A rectangle over the whole canvas.
engine::RectTransform* FullScreenElement(const std::string& name, engine::Transform* parent);
engine::Image* AddImage(engine::RectTransform* rect, std::string_view sprite, const engine::Color& color,
                        bool takesTouches);
engine::Text* AddLabel(engine::RectTransform* rect, const std::string& text, int fontSize, const engine::Color& color);

}  // namespace content::startup
