// The raised floors of the level board. On the left a ramp climbs from the
// lower floor to the second floor, a glass platform floating over the upper
// playfield that shows only while a ball is up there; balls leave it by
// rolling off its open lower edge or by dropping through one of its two holes.
// On the right the rainbow road climbs its own ramp, which slides in from
// beyond the right wall when the right switches are all down and slides out
// again once a ball has run the road.
//
// Layers: ramp walls and the triggers only ramp balls touch are on Ramp; the
// platform's walls, holes and edge triggers on SecondFloor; the ramps' mouths
// (which lower-floor balls must reach) on SceneObjects, between short
// lower-floor guides so a ball can reach them only through the mouth.
#include <string>
#include <vector>

#include "content/boards/LevelFeatures.h"
#include "content/boards/NeonPieces.h"
#include "content/boards/OrvaneBoardGeometry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/ExitHole.h"
#include "game/board/JumpTrigger.h"
#include "game/board/RainbowRoad.h"
#include "game/board/RainbowRoadEnd.h"
#include "game/board/RainbowRoadRamp.h"
#include "game/board/Ramp.h"
#include "game/board/RampExit.h"
#include "game/board/RampExitJump.h"
#include "game/board/RampLanding.h"
#include "game/board/RampManager.h"
#include "game/board/RampStarManager.h"
#include "game/board/SecondFloorEntrance.h"
#include "game/board/SecondFloorExit.h"
#include "game/board/SecondFloorObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/SetAttachedObjectsStateOnTrigger.h"

namespace content::board {

namespace {

using orvane::GlobalDeclarations;
using Layers = orvane::GlobalDeclarations::Layers;

constexpr std::string_view kFloorLayer = GlobalDeclarations::SortingLayers::SecondFloor;
// A ball back on the lower floor draws where balls always draw.
constexpr std::string_view kBallLayer = GlobalDeclarations::SortingLayers::Ball;

// ---- Geometry -------------------------------------------------------------------

// The second floor: the platform and its wall round the top and sides; the
// lower edge is open, narrowed a little at its corners so the ramps beside
// it stay clear of its edge trigger.
constexpr Point kFloorCentre{0.0f, 7.65f};
constexpr Point kFloorSize{9.2f, 2.7f};
constexpr Point kFloorWall[] = {{-4.35f, 6.3f}, {-4.6f, 6.7f}, {-4.6f, 9.0f}, {4.6f, 9.0f},
                                {4.6f, 6.7f},   {4.35f, 6.3f}};
constexpr float kFloorEdgeY = 6.3f;
constexpr float kFloorEdgeHalfWidth = 4.35f;
constexpr Point kExitHoles[] = {{-3.8f, 6.8f}, {3.8f, 6.8f}};
constexpr float kExitHoleRadius = 0.3f;

// The left ramp: a column up the left side whose top curls right into a
// pocket over the platform, where the entrance lifts the ball onto it.
constexpr Point kLeftRampWall[] = {{-5.55f, 0.0f}, {-5.55f, 7.4f},  {-5.35f, 8.0f}, {-4.85f, 8.4f},
                                   {-4.1f, 8.45f}, {-2.9f, 8.15f},  {-2.9f, 6.95f}, {-4.25f, 6.95f},
                                   {-4.25f, 0.0f}};
constexpr float kLeftRampX = -4.9f;
constexpr float kRampWidth = 1.3f;
// The mouth's lower-floor guides, up past the ramp's trigger.
constexpr float kGuideTop = 2.3f;
// Kept more than a ball's width apart: a ball lifted by the mouth must not
// already touch the way back down.
constexpr Point kMouthExitCentreY{0.0f, 0.3f};
constexpr Point kMouthTriggerCentreY{0.0f, 1.8f};
// The mouth's triggers are a strip down the middle of the lane: a ball inside
// the guides always covers it, while a ball resting against a guide from
// outside stays clear of it and cannot be lifted onto the ramp's floor there.
constexpr float kMouthTriggerWidth = 0.3f;
constexpr Point kSecondFloorEntrance{-3.2f, 7.55f};
constexpr Point kSecondFloorEntranceSize{0.55f, 1.1f};

// The rainbow road, in the ramp's own frame (the ramp stands at x 4.9).
constexpr Point kRainbowRampPosition{4.9f, 0.0f};
constexpr float kRainbowTop = 7.0f;
// Out of place the ramp waits beyond the right wall, off the table; it is
// built there and moves in by this much.
constexpr Vector3 kRainbowRampMove{-3.6f, 0.0f, 0.0f};
constexpr int kRoadSteps = 21;
constexpr float kRoadFirstStepY = 1.1f;
constexpr float kRoadStepSpacing = 0.27f;
constexpr float kRampStarYs[] = {2.4f, 3.8f, 5.0f, 6.2f};

NeonStyle FloorNeon() { return {Color::FromHex(0x35e8ff), Color::FromHex(0x8a5cff).WithAlpha(0.5f), 0.12f, 0.55f}; }
NeonStyle RampNeon() { return {Color::FromHex(0x7dff6a), Color::FromHex(0x35e8ff).WithAlpha(0.4f), 0.11f, 0.5f}; }
NeonStyle RainbowNeon() {
    return {Color::FromHex(0xff3fd2), Color::FromHex(0x8a5cff).WithAlpha(0.45f), 0.11f, 0.5f};
}

const engine::PhysicsMaterial2D kRampWallMaterial{"Wall", 0.05f, 0.2f};
const engine::PhysicsMaterial2D kHoleMaterial{"Metal", 0.1f, 0.0f};

// ---- Pieces ------------------------------------------------------------------------

// A neon line drawn on the second floor's sorting layer, over the lower floor.
void FloorLine(GameObject* owner, const std::vector<Vector2>& points, const NeonStyle& style, int order,
               bool loop = false) {
    AddNeonLine(MakeObject("Line", owner->transform()), points, style, loop, kFloorLayer, order);
}

// A raised wall on a floor's layer, drawn with the floors.
GameObject* RaisedWall(const std::string& name, Transform* parent, const std::vector<Vector2>& points, int layer,
                       const NeonStyle& style, int order) {
    GameObject* wall = MakeObject(name, parent);
    wall->SetLayer(layer);
    auto* edge = wall->AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints(points);
    edge->SetSharedMaterial(kRampWallMaterial);
    FloorLine(wall, points, style, order);
    return wall;
}

// A lower-floor guide, unseen: the ramp's wall is drawn over it.
void Guide(const std::string& name, Transform* parent, Vector2 from, Vector2 to) {
    GameObject* guide = MakeObject(name, parent);
    guide->SetLayer(Layers::Terrain);
    guide->SetTag(std::string(GlobalDeclarations::Tags::Boundary));
    auto* edge = guide->AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints({from, to});
    edge->SetSharedMaterial(engine::PhysicsMaterial2D{"Wall", 0.15f, 0.3f});
}

// A box trigger on a layer, at a local centre.
GameObject* Zone(const std::string& name, Transform* parent, Point centre, Point size, int layer) {
    GameObject* zone = MakeObject(name, parent, ToVector3(centre));
    zone->SetLayer(layer);
    auto* box = zone->AddComponent<engine::BoxCollider2D>();
    box->SetSize({size.x, size.y});
    box->SetIsTrigger(true);
    return zone;
}

// A sprite stretched to a size, on the floors' layer.
engine::SpriteRenderer* Panel(GameObject* owner, std::string_view sprite, const Color& color, Point size, int order,
                              bool additive = false) {
    GameObject* panel = MakeObject("Panel", owner->transform());
    auto* renderer = AddSprite(panel, sprite, color, kFloorLayer, order);
    panel->transform()->SetLocalScale({size.x, size.y, 1.0f});
    if (additive) renderer->SetSharedMaterial(engine::Material::DefaultAdditive());
    return renderer;
}

// ---- The second floor -----------------------------------------------------------------

void BuildSecondFloor(Transform* floorRoot) {
    GameObject* root = floorRoot->gameObject();
    root->AddComponent<orvane::SecondFloorObject>()->IsSecondFloorRoot = true;

    // The platform: dark glass with a soft violet sheen and a neon rim.
    GameObject* platform = MakeObject("Platform", floorRoot, ToVector3(kFloorCentre));
    Panel(platform, "RoundedBox", Color::FromHex(0x0b1030, 0.72f), kFloorSize, 0);
    Panel(platform, "GlowSoft", Color::FromHex(0x8a5cff, 0.22f), {kFloorSize.x * 1.15f, kFloorSize.y * 1.6f}, 1, true);
    Panel(platform, "RoundedBoxOutline", Color::FromHex(0x35e8ff, 0.55f), {kFloorSize.x - 0.2f, kFloorSize.y - 0.2f},
          2);
    // Faint glass ribs across the platform.
    for (float x = -3.6f; x <= 3.61f; x += 1.2f) {
        GameObject* rib = MakeObject("Rib", platform->transform(), {x, 0.0f, 0.0f});
        Panel(rib, "LineSoft", Color::FromHex(0x35e8ff, 0.12f), {0.06f, kFloorSize.y - 0.4f}, 3, true);
    }

    RaisedWall("SecondFloorWall", floorRoot, Points(kFloorWall), Layers::SecondFloor, FloorNeon(), 4);
    // The open lower edge, lit so the player sees where balls fall.
    GameObject* lip = MakeObject("SecondFloorLip", floorRoot);
    FloorLine(lip, {{-kFloorEdgeHalfWidth, kFloorEdgeY}, {kFloorEdgeHalfWidth, kFloorEdgeY}},
              {Color::FromHex(0xff3fd2, 0.7f), Color::FromHex(0xff3fd2, 0.25f), 0.05f, 0.35f}, 4);

    // Just under the open edge: only a ball on the floor meets it, from above.
    GameObject* edge = Zone("SecondFloorEdge", floorRoot, {0.0f, kFloorEdgeY - 0.25f},
                            {2.0f * kFloorEdgeHalfWidth, 0.5f}, Layers::SecondFloor);
    auto* exit = edge->AddComponent<orvane::SecondFloorExit>();
    exit->OnEnter = true;
    exit->OnExit = false;
    exit->SortOrderLayerAfterRamp = std::string(kBallLayer);

    int index = 0;
    for (const Point& at : kExitHoles) {
        GameObject* hole = MakeObject("ExitHole" + std::to_string(++index), floorRoot, ToVector3(at));
        hole->SetLayer(Layers::SecondFloor);
        auto* circle = hole->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(kExitHoleRadius);
        circle->SetSharedMaterial(kHoleMaterial);
        hole->AddComponent<orvane::ExitHole>()->SortOrderLayerAfterRamp = std::string(kBallLayer);
        const float d = kExitHoleRadius * 2.0f;
        Panel(hole, "Disc", Color::FromHex(0x02030a, 0.95f), {d, d}, 5);
        Panel(hole, "Ring", Color::FromHex(0xffb62e), {d * 1.15f, d * 1.15f}, 6);
        Panel(hole, "Glow", Color::FromHex(0xffb62e, 0.45f), {d * 2.6f, d * 2.6f}, 4, true);
    }
}

// ---- The left ramp ---------------------------------------------------------------------

void BuildLeftRamp(Transform* board) {
    GameObject* ramp = MakeObject("LeftRamp", board);

    GameObject* surface = MakeObject("RampSurface", ramp->transform(), {kLeftRampX, 3.5f, 0.0f});
    Panel(surface, "RoundedBox", Color::FromHex(0x0b2a30, 0.5f), {kRampWidth - 0.1f, 7.0f}, 10);
    Panel(surface, "GlowSoft", Color::FromHex(0x35e8ff, 0.12f), {kRampWidth * 1.8f, 8.0f}, 11, true);
    for (int i = 0; i < 6; ++i) {
        GameObject* chevron = MakeObject("RampArrow", ramp->transform(), {kLeftRampX, 1.2f + 1.05f * i, 0.0f});
        Panel(chevron, "Chevron", Color::FromHex(0x7dff6a, 0.35f + 0.08f * i), {0.55f, 0.55f}, 12);
    }
    RaisedWall("LeftRampWall", ramp->transform(), Points(kLeftRampWall), Layers::Ramp, RampNeon(), 20);

    const float half = kRampWidth * 0.5f;
    Guide("LeftRampGuideOuter", ramp->transform(), {kLeftRampX - half, 0.0f}, {kLeftRampX - half, kGuideTop});
    Guide("LeftRampGuideInner", ramp->transform(), {kLeftRampX + half, 0.0f}, {kLeftRampX + half, kGuideTop});

    // The way back for a ball that rolls back out of the mouth.
    auto* back = Zone("LeftRampMouthExit", ramp->transform(), {kLeftRampX, kMouthExitCentreY.y}, {kMouthTriggerWidth, 0.4f},
                      Layers::Ramp)
                     ->AddComponent<orvane::RampExit>();
    back->OnEnter = true;
    back->OnExit = false;
    back->SortOrderLayerAfterRamp = std::string(kBallLayer);

    auto* mouth = Zone("LeftRampMouth", ramp->transform(), {kLeftRampX, kMouthTriggerCentreY.y}, {kMouthTriggerWidth, 0.4f},
                       Layers::SceneObjects)
                      ->AddComponent<orvane::Ramp>();
    mouth->SortingLayerOnRamp = std::string(kFloorLayer);

    // A hop halfway up and its landing.
    Zone("LeftRampJump", ramp->transform(), {kLeftRampX, 3.6f}, {kRampWidth, 0.3f}, Layers::Ramp)
        ->AddComponent<orvane::RampExitJump>();
    Zone("LeftRampLanding", ramp->transform(), {kLeftRampX, 5.0f}, {kRampWidth, 0.3f}, Layers::Ramp)
        ->AddComponent<orvane::RampLanding>();

    GameObject* entrance = Zone("SecondFloorEntrance", ramp->transform(), kSecondFloorEntrance,
                                kSecondFloorEntranceSize, Layers::Ramp);
    entrance->AddComponent<orvane::SecondFloorEntrance>();
    Panel(entrance, "Glow", Color::FromHex(0x7dff6a, 0.35f), {1.2f, 1.2f}, 13, true);
}

// ---- The rainbow road ----------------------------------------------------------------------

std::vector<Color> RainbowColors() {
    return {Color::FromHex(0xff3f5a), Color::FromHex(0xffb62e), Color::FromHex(0xffeb04), Color::FromHex(0x7dff6a),
            Color::FromHex(0x35e8ff), Color::FromHex(0x3f6bff), Color::FromHex(0x8a5cff)};
}

orvane::RainbowRoad* BuildRoad(Transform* track) {
    GameObject* object = Zone("RainbowRoad", track, {0.0f, (kRoadFirstStepY + kRainbowTop) * 0.5f},
                              {kRampWidth - 0.2f, kRainbowTop - kRoadFirstStepY}, Layers::Ramp);
    auto* road = object->AddComponent<orvane::RainbowRoad>();
    road->ReferenceColors = RainbowColors();
    road->OffColor = Color::FromHex(0x2a1840, 0.55f);
    road->RoadAlpha = Color(1.0f, 1.0f, 1.0f, 0.9f);
    const float centreY = object->transform()->localPosition().y;
    for (int i = 0; i < kRoadSteps; ++i) {
        GameObject* step =
            MakeObject("Step" + std::to_string(i), object->transform(),
                       {0.0f, kRoadFirstStepY + kRoadStepSpacing * static_cast<float>(i) - centreY, 0.0f});
        AddSprite(step, "RoundedBox", road->OffColor, kFloorLayer, 14);
        step->transform()->SetLocalScale({kRampWidth - 0.35f, 0.15f, 1.0f});
    }
    return road;
}

void BuildRampStars(Transform* board, Transform* stepTrack, GameObject* starsRoot) {
    int index = 0;
    for (float y : kRampStarYs) {
        ++index;
        // The star's manager waits at the mouth; its star flies up to its place.
        GameObject* manager = MakeObject("RampStar" + std::to_string(index), starsRoot->transform(),
                                         {kRainbowRampPosition.x, 0.8f, 0.0f});
        const float side = index % 2 == 0 ? 0.85f : -0.85f;
        GameObject* star = MakeObject("Star", manager->transform(), {side, y - 0.8f, 0.0f});
        AddSprite(star, "Star", Color::FromHex(0xffeb04), kFloorLayer, 30, 0.42f);
        AddGlow(star, Color::FromHex(0xffb62e, 0.6f), 3.0f, kFloorLayer, 29);
        manager->AddComponent<orvane::RampStarManager>()->RampStar = star;

        // The ball running the road calls each star in as it passes. The call
        // also rescales the ball, over 0.3 s: to its normal size, so that a
        // ball that drops back out of the mouth just after a call (its exit
        // rescales it in 0.2 s) is never left large on the lower floor.
        GameObject* call = Zone("RampStarCall" + std::to_string(index), stepTrack, {0.0f, y}, {kRampWidth, 0.3f},
                                Layers::Ramp);
        auto* caller = call->AddComponent<orvane::SetAttachedObjectsStateOnTrigger>();
        caller->OnEnter = true;
        caller->StateOnEnter = true;
        caller->BallScaleOnEnter = 1.0f;
        caller->AttachedObjects.emplace_back(manager);
    }
    (void)board;
}

void BuildRainbowRoad(Transform* board) {
    // Built out of place, beyond the right wall: the ramp waits there until
    // the right switches call it in, and is not moved when the board starts.
    const Vector3 outOfPlace = ToVector3(kRainbowRampPosition) - kRainbowRampMove;
    GameObject* track = MakeObject("RainbowRoadTrack", board, outOfPlace);
    Transform* t = track->transform();
    const float half = kRampWidth * 0.5f;

    // The mouth: the ramp itself lifts the ball. Outside a build the ramp
    // wakes at once, so its fields go in while the track is switched off.
    track->SetActive(false);
    track->SetLayer(Layers::SceneObjects);
    auto* mouthBox = track->AddComponent<engine::BoxCollider2D>();
    mouthBox->SetSize({kMouthTriggerWidth, 0.4f});
    mouthBox->SetOffset({0.0f, kMouthTriggerCentreY.y});
    mouthBox->SetIsTrigger(true);
    auto* ramp = track->AddComponent<orvane::RainbowRoadRamp>();
    ramp->MoveDistanceOnEnable = kRainbowRampMove;
    ramp->StartEnabled = false;
    ramp->SortingLayerOnRamp = std::string(kFloorLayer);

    GameObject* surface = MakeObject("RoadSurface", t, {0.0f, 3.5f, 0.0f});
    Panel(surface, "RoundedBox", Color::FromHex(0x1a0b30, 0.55f), {kRampWidth - 0.1f, 7.0f}, 10);
    Panel(surface, "GlowSoft", Color::FromHex(0xff3fd2, 0.12f), {kRampWidth * 1.8f, 8.0f}, 11, true);
    RaisedWall("RainbowRampWallLeft", t, {{-half, 0.0f}, {-half, kRainbowTop}}, Layers::Ramp, RainbowNeon(), 20);
    RaisedWall("RainbowRampWallRight", t, {{half, 0.0f}, {half, kRainbowTop}}, Layers::Ramp, RainbowNeon(), 20);
    Guide("RainbowRampGuideLeft", t, {-half, 0.0f}, {-half, kGuideTop});
    Guide("RainbowRampGuideRight", t, {half, 0.0f}, {half, kGuideTop});

    auto* back = Zone("RainbowRampMouthExit", t, {0.0f, kMouthExitCentreY.y}, {kMouthTriggerWidth, 0.4f}, Layers::Ramp)
                     ->AddComponent<orvane::RampExit>();
    back->OnEnter = true;
    back->OnExit = false;
    back->SortOrderLayerAfterRamp = std::string(kBallLayer);

    ramp->RainbowRoad = BuildRoad(t);

    auto* hop = Zone("RainbowRoadJump", t, {0.0f, 3.2f}, {kRampWidth, 0.3f}, Layers::Ramp)
                    ->AddComponent<orvane::JumpTrigger>();
    // No timed scale-back: it could land after the ball has left the ramp and
    // leave it large on the lower floor. The star call above it, or the way
    // back down, gives the ball its size again.
    hop->BallScaleDuringJump = 1.45f;

    // The far end: the ball jumps off the lip and back onto the lower floor
    // at the top of the playfield; leaving the end sends the ramp away.
    Zone("RainbowRoadLip", t, {0.0f, kRainbowTop - 0.25f}, {kRampWidth, 0.3f}, Layers::Ramp)
        ->AddComponent<orvane::RampExitJump>();
    auto* off = Zone("RainbowRoadExit", t, {0.0f, kRainbowTop + 0.35f}, {kRampWidth + 0.4f, 0.9f}, Layers::Ramp)
                    ->AddComponent<orvane::RampExit>();
    off->SortOrderLayerAfterRamp = std::string(kBallLayer);
    GameObject* endZone = Zone("RainbowRoadEnd", t, {0.0f, kRainbowTop + 0.2f}, {kRampWidth, 0.6f}, Layers::Ramp);
    auto* end = endZone->AddComponent<orvane::RainbowRoadEnd>();
    Panel(endZone, "Glow", Color::FromHex(0xff3fd2, 0.4f), {1.6f, 1.0f}, 13, true);

    GameObject* starsRoot = MakeObject("RampStars", board);
    ramp->RampStarsRoot = starsRoot;
    BuildRampStars(board, t, starsRoot);

    track->SetActive(true);

    // The manager waits, switched off, for the right switches.
    GameObject* managerObject = MakeObject("RainbowRoadRamp", board);
    auto* manager = managerObject->AddComponent<orvane::RampManager>();
    manager->ManagedRamp = ramp;
    end->RampManager = manager;
    managerObject->SetActive(false);
}

}  // namespace

void BuildFloorFeatures(const LevelBoardParts& parts) {
    if (!parts.board) return;
    if (parts.secondFloor) BuildSecondFloor(parts.secondFloor);
    BuildLeftRamp(parts.board);
    BuildRainbowRoad(parts.board);
}

}  // namespace content::board
