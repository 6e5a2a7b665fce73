#pragma once
// The table's templates as the board builders place them: the ball, the two
// flippers, the drain, the game-over line and the ball zones, with the
// geometry and tuning they were made for.
//
//   engine::GameObject* left = engine::Instantiate(content::kFlipperLeftTemplate, {-3.0f, -10.4f, 0.0f},
//                                                 engine::QuaternionIdentity(), boardRoot);
//
// Every template is built at its origin. A flipper's origin is its pivot; the
// left flipper reaches towards +x, the right one towards -x. Trigger zones are
// boxes of a default size; the board sets the size it needs on their
// BoxCollider2D after placing them.

#include <string>
#include <string_view>

#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Math.h"

namespace content {

// ---- Template names --------------------------------------------------------
inline constexpr std::string_view kBallTemplate = "Table/Ball";
inline constexpr std::string_view kFlipperLeftTemplate = "Table/FlipperLeft";
inline constexpr std::string_view kFlipperRightTemplate = "Table/FlipperRight";
// A "DEADZONE" trigger: a ball entering it is lost.
inline constexpr std::string_view kDrainTemplate = "Table/Drain";
// The game-over line: a ball below its height is lost.
inline constexpr std::string_view kGameOverZoneTemplate = "Table/GameOverZone";
inline constexpr std::string_view kTiltBarTemplate = "Table/TiltBar";
// Makes a freshly launched ball solid again.
inline constexpr std::string_view kBallInGameZoneTemplate = "Table/BallInGameZone";
// Lights the background grid while a ball is inside.
inline constexpr std::string_view kGridAreaTemplate = "Table/GridArea";
inline constexpr std::string_view kInsideRampTemplate = "Table/InsideRamp";
inline constexpr std::string_view kRollingSurfaceTemplate = "Table/RollingSurface";
inline constexpr std::string_view kIgnoreBoxesAreaTemplate = "Table/IgnoreBoxesArea";
inline constexpr std::string_view kSpeedDampenTemplate = "Table/SpeedDampen";
// The inner glow's clips (the first is the flash of Ball2d.Shine).
inline constexpr std::string_view kBallInnerGlowController = "BallInnerGlow";

// ---- Tuning ------------------------------------------------------------------
// World gravity before each body's gravity scale: the ball (gravity scale 1.9)
// falls at about 18.6 units/s², so a ball dropped from the top arch reaches
// the flippers in about 1.7 s and a full flipper shot (55 units/s, the ball's
// speed cap) still carries it to the top of the 27.4-unit table.
inline constexpr engine::Vector2 kTableGravity{0.0f, -9.81f};
// Sets kTableGravity on the physics world of the current runtime.
void ApplyTableGravity();

// The ball: its circle's radius before the ball's scale of 1.6, so 0.48 units
// on the table (a diameter of 0.96, about 16 balls across the board).
inline constexpr float kBallColliderRadius = 0.3f;
// Low bounce of its own (Box2D keeps the larger of two bounces, so the walls
// and bumpers decide) and a little grip so that it rolls.
inline const engine::PhysicsMaterial2D kBallMaterial{"Ball", 0.25f, 0.05f};
// Rubber: grip to cradle the ball, some bounce off a lowered flipper (a raised
// one caps the rebound through AbsorbImpact).
inline const engine::PhysicsMaterial2D kFlipperMaterial{"Flipper", 0.6f, 0.2f};

// The flippers, in the left flipper's frame (pivot at the origin, reaching
// along +x); the right flipper is its mirror image.
struct FlipperShape {
    float length;       // pivot centre to tip centre
    float pivotRadius;
    float tipRadius;
    float restAngle;    // degrees, down
    float upAngle;      // degrees, raised
};
inline constexpr FlipperShape kFlipperShape{2.7f, 0.42f, 0.17f, -30.0f, 25.0f};

// Flipper skins by board colour level (0 green, 1 yellow, 2 red, 3 blue), as
// sprite library names: "FlipperGreenActive", "FlipperGreenInactive", ...
// The templates wear the green ones; the board state manager's per-level
// skins take the others.
std::string FlipperSkinName(int colourLevel, bool active);

}  // namespace content
