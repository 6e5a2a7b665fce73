// The level board's ball zones and the small devices that ride on its other
// parts, placed once every feature group stands (they find the ramps, the
// orbit posts and the ramp stars by name):
//
//   rolling surfaces   up both ramps and round the orbit, where the ball rolls
//                      with its sound (and turns its sphere over the top)
//   inside the orbit   the two orbit lanes put a ball on its own layer, so
//                      balls meeting in a lane during multiball pass each
//                      other instead of jamming; the top of the orbit slows
//                      a ball going round the wrong way, and a ball in a lane
//                      puts the mouths' arrows out
//   launch area        a freshly fired ball is solid again and passes through
//                      the scene's objects while it clears the flippers
//   orbit carrier      a ball that climbs the left orbit lane to its top is
//                      carried over the arch to the top of the right lane
//   orbit posts        a ball struck by the far flipper that hits a post is
//                      sent straight up past it
//   rainbow road       a gentle push up the road for a ball running it
//   ramp stars         a trail of sparks behind each star as it flies in
//
// The orbit's lanes come from the table's outline: between the outer wall and
// the orbit rail, and under the top arch above the rail's arc.
#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "content/boards/LevelFeatures.h"
#include "content/boards/NeonPieces.h"
#include "content/boards/OrvaneBoardGeometry.h"
#include "content/templates/TableTemplates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BallCustomTrail.h"
#include "game/table/BaseTrigger.h"
#include "game/table/BoardStateManager.h"
#include "game/table/DisableObjectsOnTrigger.h"
#include "game/table/Flipper2d.h"
#include "game/table/Point.h"
#include "game/table/PostPass.h"
#include "game/table/PutBallOnPath.h"
#include "game/table/SpeedDampen.h"

namespace content::board {

namespace {

using orvane::GlobalDeclarations;
using Layers = orvane::GlobalDeclarations::Layers;

// The engine's default layer: the lower floor's zones.
constexpr int kDefaultLayer = 0;
// Zones stop this far short of the walls they run between.
constexpr float kLaneMargin = 0.05f;
// The stretch of the orbit's top that counts as its top: between these x.
constexpr float kOrbitTopHalfWidth = 2.8f;
// The launch area: over the middle of the table, from just above the
// flipper pivots up past where the cannon's shots leave it.
constexpr float kLaunchAreaBottomAbovePivots = 0.9f;
constexpr float kLaunchAreaHeight = 3.2f;
// The carrier at the top of the left orbit lane, and its ride over the arch.
constexpr float kCarrierBelowArch = 0.8f;
constexpr float kCarrierHeight = 0.6f;
constexpr int kCarrierArcPoints = 9;
constexpr int kCarrierFirstArcPoint = 2;
constexpr float kCarrySeconds = 1.0f;
// A post's push, as an impulse on the ball (mass 2.2): straight up at about
// 16 units a second.
constexpr Vector2 kPostPush{0.0f, 35.0f};

// A zone from its template under `parent`, at a local centre and size.
GameObject* PlaceZone(std::string_view templatePath, Transform* parent, Vector2 centre, Vector2 size,
                      int layer = kDefaultLayer) {
    const engine::Template* part = engine::Resources::Load(templatePath);
    if (!part) return nullptr;
    GameObject* zone = engine::Instantiate(*part, {centre.x, centre.y, 0.0f}, engine::QuaternionIdentity(), parent);
    if (auto* box = zone->GetComponent<engine::BoxCollider2D>()) box->SetSize(size);
    zone->SetLayer(layer);
    return zone;
}

Transform* Part(Transform* board, const char* path) {
    Transform* found = board->Find(path);
    if (!found) engine::Log::Warning(std::string("OrvaneBoard: no ") + path + " to place its zones on");
    return found;
}

// The outline's pieces the orbit lanes lie between.
struct OrbitLane {
    Vector2 centre;
    Vector2 size;
};

OrbitLane LeftOrbitLane() {
    const float outer = kLeftOuterWall[0].x;
    const float rail = kLeftOrbitRail[0].x;
    const float bottom = kLeftOrbitRail[0].y;
    const float top = kLeftOrbitRail[1].y;
    return {{(outer + rail) * 0.5f, (bottom + top) * 0.5f},
            {std::fabs(rail - outer) - 2.0f * kLaneMargin, top - bottom}};
}

// Height of an arc's ellipse at x, above its centre.
float ArcHeightAt(const Arc& arc, float x) {
    const float u = x / arc.radii.x;
    return arc.centre.y + arc.radii.y * std::sqrt(std::max(0.0f, 1.0f - u * u));
}

// Over the top: from the rail's arc at the stretch's ends up to the arch's
// lowest point over the stretch.
OrbitLane OrbitTop() {
    const float bottom = ArcHeightAt(kOrbitRailArc, kOrbitTopHalfWidth) + kLaneMargin;
    const float top = ArcHeightAt(kTopArch, kOrbitTopHalfWidth) - kLaneMargin;
    return {{0.0f, (bottom + top) * 0.5f}, {2.0f * kOrbitTopHalfWidth, top - bottom}};
}

void RollingSurface(Transform* parent, Vector2 centre, Vector2 size, int layer, bool soundOnly) {
    if (GameObject* zone = PlaceZone(kRollingSurfaceTemplate, parent, centre, size, layer))
        zone->GetComponent<orvane::BaseTrigger>()->SoundOnlyRolling = soundOnly;
}

// A rolling surface over a ramp's floor panel, on the ramp balls' layer so
// the lower floor's balls passing under it do not roll.
void RampRollingSurface(Transform* board, const char* surfacePath) {
    Transform* surface = Part(board, surfacePath);
    Transform* panel = surface ? surface->Find("Panel") : nullptr;
    if (!panel) return;
    const Vector3 size = panel->localScale();
    RollingSurface(surface, {0.0f, 0.0f}, {size.x, size.y}, Layers::Ramp, true);
}

void BuildOrbitZones(Transform* board, Transform* zones) {
    std::vector<GameObject*> arrows;
    if (Transform* orbit = Part(board, "Orbit"))
        for (int i = 0; i < orbit->childCount(); ++i)
            if (orbit->GetChild(i)->gameObject()->name() == "OrbitArrow")
                arrows.push_back(orbit->GetChild(i)->gameObject());

    const OrbitLane left = LeftOrbitLane();
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 centre{left.centre.x * -side, left.centre.y};
        // Up and down a lane the ball rolls with its sound; its sphere keeps
        // scrolling with the movement.
        RollingSurface(zones, centre, left.size, kDefaultLayer, true);
        PlaceZone(kInsideRampTemplate, zones, centre, left.size);
        if (GameObject* hide = PlaceZone(kDisableObjectsZoneTemplate, zones, centre, left.size))
            for (GameObject* arrow : arrows)
                hide->GetComponent<orvane::DisableObjectsOnTrigger>()->CollidersToDisable.emplace_back(arrow);
    }

    // Over the top the ball rolls sideways, turning its sphere; one going
    // right to left is slowed.
    const OrbitLane top = OrbitTop();
    RollingSurface(zones, top.centre, top.size, kDefaultLayer, false);
    if (GameObject* dampen = PlaceZone(kSpeedDampenTemplate, zones, top.centre, top.size))
        dampen->GetComponent<orvane::SpeedDampen>()->DampenDirection = GlobalDeclarations::HorizontalDirection::Right;
}

// The carrier's path runs along the middle of the orbit lane, over the arch
// halfway between the rail's arc and the top arch, down to the top of the
// right lane.
void BuildOrbitCarrier(Transform* zones) {
    const OrbitLane left = LeftOrbitLane();
    const float laneTop = kLeftOrbitRail[1].y;
    GameObject* carrier = MakeObject("OrbitCarrier", zones, {left.centre.x, laneTop - kCarrierBelowArch, 0.0f});
    auto* box = carrier->AddComponent<engine::BoxCollider2D>();
    box->SetSize({left.size.x, kCarrierHeight});
    box->SetIsTrigger(true);
    auto* carry = carrier->AddComponent<orvane::PutBallOnPath>();
    carry->PathTime = kCarrySeconds;

    const Point centre{(kTopArch.centre.x + kOrbitRailArc.centre.x) * 0.5f,
                       (kTopArch.centre.y + kOrbitRailArc.centre.y) * 0.5f};
    const Point radii{(kTopArch.radii.x + kOrbitRailArc.radii.x) * 0.5f,
                      (kTopArch.radii.y + kOrbitRailArc.radii.y) * 0.5f};
    auto addPoint = [&](int index, Vector2 at) {
        GameObject* point = MakeObject("CarryPoint" + std::to_string(index), carrier->transform());
        point->transform()->SetPosition({at.x, at.y, 0.0f});
        point->AddComponent<orvane::Point>();
        carry->Path.emplace_back(point->transform());
    };
    // The carry leaves the ball's body as it is, so a ball that falls into
    // the carrier keeps falling under the carry: the path starts well up
    // the arch, out of the carrier's reach for a frame of that fall, or
    // each frame's fall would bring it back in to start the carry again.
    for (int i = kCarrierFirstArcPoint; i < kCarrierArcPoints; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kCarrierArcPoints - 1);
        const float angle = (180.0f - 180.0f * t) * engine::Mathf::Deg2Rad;
        addPoint(i, {centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)});
    }
}

// Just above the flippers, between their pivots.
void BuildLaunchArea(Transform* zones) {
    const float halfWidth = std::fabs(kLeftFlipperPivot.x);
    const Vector2 centre{0.0f, kLeftFlipperPivot.y + kLaunchAreaBottomAbovePivots + kLaunchAreaHeight * 0.5f};
    const Vector2 size{2.0f * halfWidth, kLaunchAreaHeight};
    PlaceZone(kBallInGameZoneTemplate, zones, centre, size);
    PlaceZone(kIgnoreBoxesAreaTemplate, zones, centre, size);
}

// Each orbit post answers the flipper across the table, whose strikes reach it.
void BuildPostPasses(Transform* board) {
    orvane::BoardStateManager* state = orvane::BoardStateManager::Instance.Get();
    if (!state) return;
    const std::pair<const char*, orvane::Flipper2d*> posts[] = {{"Orbit/LeftOrbitPost", state->FlipperRight.Get()},
                                                                {"Orbit/RightOrbitPost", state->FlipperLeft.Get()}};
    for (const auto& [path, flipper] : posts) {
        Transform* post = Part(board, path);
        if (!post || !flipper) continue;
        auto* pass = post->gameObject()->AddComponent<orvane::PostPass>();
        pass->AssignedToFlipper = flipper;
        pass->ForceVector = kPostPush;
    }
}

// Up the rainbow road, riding with its ramp.
void BuildRoadPush(Transform* board) {
    Transform* surface = Part(board, "RainbowRoadTrack/RoadSurface");
    Transform* panel = surface ? surface->Find("Panel") : nullptr;
    if (!panel) return;
    const Vector3 size = panel->localScale();
    PlaceZone(kAreaForceTemplate, surface, {0.0f, 0.0f}, {size.x, size.y}, Layers::Ramp);
}

void BuildRampStarTrails(Transform* board) {
    const engine::Template* spark = engine::Resources::Load(kCustomTrailSparkTemplate);
    Transform* stars = Part(board, "RampStars");
    if (!spark || !stars) return;
    for (int i = 0; i < stars->childCount(); ++i) {
        Transform* star = stars->GetChild(i)->Find("Star");
        if (!star) continue;
        auto* trail = star->gameObject()->AddComponent<orvane::BallCustomTrail>();
        trail->TrailParticle = spark;
        trail->lifeTime = 0.4f;
        // A point (and a spark) every third of a unit of the flight.
        trail->maxVertexDistance = 0.35f;
        trail->maxAngle = 25.0f;
    }
}

}  // namespace

void BuildZoneFeatures(const LevelBoardParts& parts) {
    if (!parts.board) return;
    GameObject* zones = MakeObject("BallZones", parts.board);
    RampRollingSurface(parts.board, "LeftRamp/RampSurface");
    RampRollingSurface(parts.board, "RainbowRoadTrack/RoadSurface");
    BuildOrbitZones(parts.board, zones->transform());
    BuildOrbitCarrier(zones->transform());
    BuildLaunchArea(zones->transform());
    BuildPostPasses(parts.board);
    BuildRoadPush(parts.board);
    BuildRampStarTrails(parts.board);
}

}  // namespace content::board
