#pragma once
// Small builders for the game's screen-space UI: rectangles, images and
// labels in the Orvane look (dark glass panels, neon outlines, bold text).

#include <string>
#include <string_view>

#include "engine/scene/Math.h"

namespace engine {
class Behaviour;
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace content::ui {

inline const engine::Color kCyan = engine::Color::FromHex(0x35e8ff);
inline const engine::Color kMagenta = engine::Color::FromHex(0xff3fd2);
inline const engine::Color kViolet = engine::Color::FromHex(0x8a5cff);
inline const engine::Color kAmber = engine::Color::FromHex(0xffb62e);
inline const engine::Color kIce = engine::Color::FromHex(0xd8f6ff);
inline const engine::Color kGlass = engine::Color(0.03f, 0.03f, 0.10f, 0.78f);
inline const engine::Color kSteel = engine::Color::FromHex(0x1c2240);

// A canvas at the reference resolution; later canvases draw over earlier ones
// of the same order.
engine::Canvas* MakeCanvas(engine::GameObject* root, int sortingOrder);

// A rectangle at `position` from its anchor point, sized `size`.
engine::RectTransform* Element(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                               engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size);
// A rectangle stretched over its parent.
engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent);

// An image of a library sprite (flat colour for an empty name) that lets
// touches through unless told otherwise.
engine::Image* AddImage(engine::RectTransform* rect, std::string_view sprite, const engine::Color& color,
                        bool takesTouches = false);
engine::Text* AddLabel(engine::RectTransform* rect, const std::string& text, int size, const engine::Color& color,
                       bool bold = true);
// Crisp neon lines along the rectangle's four sides, with a soft glow.
void AddNeonFrame(engine::RectTransform* rect, const engine::Color& color, float thickness);
// A glass panel with a neon outline, filling the rectangle.
void AddPanelLook(engine::RectTransform* rect, const engine::Color& outline);
// A neon button with a label; its click calls `method` on `receiver` (when given).
engine::Button* AddButton(engine::RectTransform* rect, const std::string& label, const engine::Color& color,
                          engine::Behaviour* receiver, const std::string& method);

}  // namespace content::ui
