#pragma once
// The building blocks of the Orvane boards: walls, posts and slingshots that
// are solid for the ball and drawn as glowing neon lines over the starfield.

#include <string>
#include <string_view>
#include <vector>

#include "content/boards/OrvaneBoardGeometry.h"
#include "engine/scene/Math.h"

namespace engine {
class GameObject;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace content::board {

// The engine names every board file builds with.
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// A neon look: a thin bright core over a wide soft glow of the same hue.
struct NeonStyle {
    engine::Color core;
    engine::Color glow;
    float width = 0.14f;
    float glowWidth = 0.6f;
};

NeonStyle WallNeon();       // the outline of the table
NeonStyle LaneNeon();       // inlane guides and top lanes
NeonStyle OrbitNeon();      // the orbit rail
NeonStyle SlingshotNeon();  // slingshot faces

// An empty object at a local position.
engine::GameObject* MakeObject(const std::string& name, engine::Transform* parent,
                               engine::Vector3 position = engine::Vector3(0.0f));

// A neon line through local points: its glow at `order` on the sorting layer,
// its core just above.
engine::LineRenderer* AddNeonLine(engine::GameObject* owner, const std::vector<engine::Vector2>& points,
                                  const NeonStyle& style, bool loop = false,
                                  std::string_view sortingLayer = "BoardElements", int order = 0);

engine::SpriteRenderer* AddSprite(engine::GameObject* owner, std::string_view sprite, const engine::Color& color,
                                  std::string_view sortingLayer, int order, float scale = 1.0f);
// An additive glow sprite on its own child object.
engine::SpriteRenderer* AddGlow(engine::GameObject* owner, const engine::Color& color, float size,
                                std::string_view sortingLayer, int order, std::string_view sprite = "Glow",
                                const std::string& name = "Glow");

// A wall along the points, solid from both sides, on the terrain layer.
engine::GameObject* NeonWall(const std::string& name, engine::Transform* parent,
                             const std::vector<engine::Vector2>& points, const NeonStyle& style);
// A round post (a circle collider) with a glowing ring.
engine::GameObject* NeonPost(const std::string& name, engine::Transform* parent, Point centre, float radius,
                             const NeonStyle& style);
// A slingshot body: a solid triangle with a lively kicking face.
engine::GameObject* NeonSlingshot(const std::string& name, engine::Transform* parent,
                                  const std::vector<engine::Vector2>& corners,
                                  const std::vector<engine::Vector2>& face, const NeonStyle& style);

}  // namespace content::board
