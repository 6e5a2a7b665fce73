#pragma once
// The shape of the Orvane table, in world units. The board fills x -7.8..7.8
// and y -13.7..13.7; the walls stand just inside it so the neon glow stays on
// screen. The left side of each symmetric piece is written out and the right
// side is its mirror image (x negated).
//
// Lower half (the base board): the outer walls, the outlanes between the
// walls and the inlane guides, the slingshots above the inlanes, the two
// flippers and the drain under them. Upper half (the level board): the top
// arch with its orbit lane behind an inner rail and the three top lanes; the
// board features (content/boards/features/) fill the rest.

#include <vector>

#include "engine/scene/Math.h"

namespace content::board {

struct Point {
    float x;
    float y;
};

// An arc of an ellipse, from one angle to another (degrees, counter-clockwise
// from +x), drawn as `segments` straight pieces.
struct Arc {
    Point centre;
    Point radii;
    float fromDegrees;
    float toDegrees;
    int segments;
};

// ---- Outline -------------------------------------------------------------

// The outer wall of the left side, from the drain up to where the arch begins.
inline constexpr Point kLeftOuterWall[] = {{-7.55f, -13.9f}, {-7.55f, 8.6f}};
// The top arch, over the whole width, joining both outer walls.
inline constexpr Arc kTopArch{{0.0f, 8.6f}, {7.55f, 4.75f}, 180.0f, 0.0f, 28};

// ---- Lower lanes ---------------------------------------------------------

// The left inlane guide: down beside the outlane, then in to the flipper. It
// ends just above the top of the flipper's pivot, so a ball rolling down the
// inlane steps on to the flipper; ending lower, beside the pivot, it left a
// notch where a ball came to rest for good.
inline constexpr Point kLeftInlaneGuide[] = {{-6.3f, -4.6f}, {-6.3f, -8.3f}, {-3.45f, -9.55f}};
// The rounded top of the inlane guide, where balls split between inlane and outlane.
inline constexpr Point kLeftInlanePost{-6.3f, -4.6f};
inline constexpr float kInlanePostRadius = 0.22f;

// The left slingshot: a triangle whose long side faces the middle of the table.
inline constexpr Point kLeftSlingshot[] = {{-5.0f, -4.9f}, {-5.0f, -7.5f}, {-3.55f, -8.35f}};
// The kicking side of the slingshot (top corner to bottom corner).
inline constexpr Point kLeftSlingshotFace[] = {{-5.0f, -4.9f}, {-3.55f, -8.35f}};

// ---- Flippers and drain ----------------------------------------------------

// The left flipper's pivot; the flipper points at the middle, down at rest.
inline constexpr Point kLeftFlipperPivot{-3.3f, -10.05f};

// The drain: a trigger across the bottom, below the flippers.
inline constexpr Point kDrainCentre{0.0f, -13.35f};
inline constexpr Point kDrainSize{15.0f, 1.3f};
// The line below which a ball is lost, whatever way it went.
inline constexpr Point kGameOverLine{0.0f, -15.0f};
// The player's base, under the drain.
inline constexpr Point kBaseCentre{0.0f, -13.0f};

// ---- Upper playfield ---------------------------------------------------------

// The inner rail of the orbit: up from the left entrance, over the top lanes
// and down to the right entrance. Balls shot up either side ride round behind it.
inline constexpr Point kLeftOrbitRail[] = {{-5.95f, 2.2f}, {-5.95f, 8.6f}};
inline constexpr Arc kOrbitRailArc{{0.0f, 8.6f}, {5.95f, 3.35f}, 180.0f, 0.0f, 24};
// Rounded ends where the orbit rail meets the playfield.
inline constexpr Point kLeftOrbitPost{-5.95f, 2.2f};
inline constexpr float kOrbitPostRadius = 0.25f;

// Short guides that split the space under the orbit rail into three top
// lanes. Between the posts at the guides' feet each lane leaves room for two
// balls side by side: in a narrower one two balls of a multiball arrive
// together, come to rest on the two posts pressed against each other, and
// stay there. The outer guides end lower, so a ball always fits between
// their tops and the rail.
inline constexpr Point kTopLaneGuides[][2] = {
    {{-3.4f, 9.2f}, {-3.4f, 10.0f}},
    {{-1.13f, 9.5f}, {-1.13f, 10.85f}},
    {{1.13f, 9.5f}, {1.13f, 10.85f}},
    {{3.4f, 9.2f}, {3.4f, 10.0f}},
};

// ---- Helpers -------------------------------------------------------------------

inline engine::Vector2 ToVector(Point p) { return {p.x, p.y}; }
inline engine::Vector3 ToVector3(Point p) { return {p.x, p.y, 0.0f}; }
inline Point Mirror(Point p) { return {-p.x, p.y}; }

template <std::size_t N>
std::vector<engine::Vector2> Points(const Point (&points)[N]) {
    std::vector<engine::Vector2> out;
    out.reserve(N);
    for (const Point& p : points) out.push_back(ToVector(p));
    return out;
}

template <std::size_t N>
std::vector<engine::Vector2> MirroredPoints(const Point (&points)[N]) {
    std::vector<engine::Vector2> out;
    out.reserve(N);
    for (const Point& p : points) out.push_back(ToVector(Mirror(p)));
    return out;
}

std::vector<engine::Vector2> ArcPoints(const Arc& arc);

}  // namespace content::board
