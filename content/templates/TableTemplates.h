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
// Switches the objects listed on it off while a ball is inside.
inline constexpr std::string_view kDisableObjectsZoneTemplate = "Table/DisableObjectsZone";
// The board's one pausable area force (BaseAreaEffector): pushes the balls on
// the layers of its mask, paused and resumed with the balls.
inline constexpr std::string_view kAreaForceTemplate = "Table/AreaForce";
// The spark a custom trail leaves at each of its points; gone after a moment.
inline constexpr std::string_view kCustomTrailSparkTemplate = "Table/CustomTrailSpark";
// Every template above, as the board places them; a content test checks
// that each one is placed.
inline constexpr std::string_view kTableTemplates[] = {
    kBallTemplate,        kFlipperLeftTemplate,    kFlipperRightTemplate,       kDrainTemplate,
    kGameOverZoneTemplate, kTiltBarTemplate,       kBallInGameZoneTemplate,     kGridAreaTemplate,
    kInsideRampTemplate,  kRollingSurfaceTemplate, kIgnoreBoxesAreaTemplate,    kSpeedDampenTemplate,
    kDisableObjectsZoneTemplate, kAreaForceTemplate, kCustomTrailSparkTemplate,
};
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

// ---- Looks the board's managers hand to the table's classes -----------------
// Sprite library names, registered with the table's sprites.
//
// The ball's sphere texture for a normal ball, the fourth (holy) ball and a
// rainbow ball.
inline constexpr std::string_view kNormalBallTexture = "BallSphereSpots";
inline constexpr std::string_view kHolyBallTexture = "BallSphereHoly";
inline constexpr std::string_view kRainbowBallTexture = "BallSphereRainbow";
// The sparks round a normal ball and its smooth trail, by board colour level,
// and the sparks of a rainbow ball.
std::string BallTrailParticleName(int colourLevel);
std::string BallSmoothTrailName(int colourLevel);
inline constexpr std::string_view kRainbowTrailParticle = "BallTrailParticleRainbow";
// The colour of a normal ball's glow, one per board colour level.
engine::Color BallEmissionColour(int colourLevel);
// The floating multiplier signs "x1".."x8", entry m the sign of multiplier m
// (entry 0 shows "x1" too, never used). Their number caps the ball multiplier.
inline constexpr int kMultiplierSignCount = 9;
std::string MultiplierSignName(int multiplier);
// Board colour levels: 0 green, 1 yellow, 2 red, 3 blue.
inline constexpr int kColourLevels = 4;

}  // namespace content
