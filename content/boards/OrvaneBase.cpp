// The base board "BoardBaseResources/OrvaneBase": the lower half of the
// table, where the player defends the base. Outer walls, the outlanes and
// inlanes, the slingshots, the two flippers, the drain and the game-over
// line, and the player's base glowing under the drain.
#include <cmath>
#include <string>

#include "content/boards/BoardContent.h"
#include "content/boards/LevelFeatures.h"
#include "content/boards/NeonPieces.h"
#include "content/boards/OrvaneBoardGeometry.h"
#include "content/templates/TableTemplates.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BoardStateManager.h"
#include "game/table/Flipper2d.h"
#include "game/table/CurvedLineRenderer.h"
#include "game/table/Point.h"
#include "game/table/SaverBall.h"
#include "game/table/SaverBallArm.h"
#include "game/table/SaverBallClaw.h"
#include "game/table/SaverBallClawRoot.h"
#include "game/table/SaverBallLight.h"

namespace content::board {

namespace {

using orvane::GlobalDeclarations;

constexpr std::string_view kBackgroundElements = GlobalDeclarations::SortingLayers::BackgroundElements;

// Behind each outer wall, a solid block the height of the wall: a ball that
// a flipper or a kicker squeezes hard against the wall is pushed back on to
// the table instead of through it. The block is the wall: the neon line's
// own edge is switched off, since a ball squeezed just past a two-sided
// line would be pushed outwards by it and inwards by the block, and stay
// caught between them.
void BuildWallBacking(Transform* board, GameObject* wall, bool right) {
    const Point bottom = right ? Mirror(kLeftOuterWall[0]) : kLeftOuterWall[0];
    const Point top = right ? Mirror(kLeftOuterWall[1]) : kLeftOuterWall[1];
    constexpr float kDepth = 1.2f;
    const float outward = right ? 1.0f : -1.0f;
    GameObject* backing = MakeObject(right ? "RightWallBacking" : "LeftWallBacking", board,
                                     {bottom.x + outward * 0.5f * kDepth, 0.5f * (bottom.y + top.y), 0.0f});
    backing->SetLayer(GlobalDeclarations::Layers::Terrain);
    auto* block = backing->AddComponent<engine::BoxCollider2D>();
    block->SetSize({kDepth, top.y - bottom.y});
    if (wall) backing->SetTag(wall->tag());
    if (auto* edge = wall ? wall->GetComponent<engine::EdgeCollider2D>() : nullptr) {
        block->SetSharedMaterial(edge->sharedMaterial());
        edge->SetEnabled(false);
    }
}

void BuildOuterWalls(Transform* board) {
    BuildWallBacking(board, NeonWall("LeftOuterWall", board, Points(kLeftOuterWall), WallNeon()), false);
    BuildWallBacking(board, NeonWall("RightOuterWall", board, MirroredPoints(kLeftOuterWall), WallNeon()), true);
}

void BuildLowerLanes(Transform* board) {
    GameObject* lanes = MakeObject("LowerLanes", board);
    NeonWall("LeftInlaneGuide", lanes->transform(), Points(kLeftInlaneGuide), LaneNeon());
    NeonWall("RightInlaneGuide", lanes->transform(), MirroredPoints(kLeftInlaneGuide), LaneNeon());
    NeonPost("LeftInlanePost", lanes->transform(), kLeftInlanePost, kInlanePostRadius, LaneNeon());
    NeonPost("RightInlanePost", lanes->transform(), Mirror(kLeftInlanePost), kInlanePostRadius, LaneNeon());
}

void BuildSlingshots(Transform* board) {
    GameObject* slingshots = MakeObject("Slingshots", board);
    NeonSlingshot("LeftSlingshot", slingshots->transform(), Points(kLeftSlingshot), Points(kLeftSlingshotFace),
                  SlingshotNeon());
    NeonSlingshot("RightSlingshot", slingshots->transform(), MirroredPoints(kLeftSlingshot),
                  MirroredPoints(kLeftSlingshotFace), SlingshotNeon());
}

// A table part from its template, at a local position on the board.
GameObject* Place(std::string_view templatePath, Point position, Transform* parent) {
    const engine::Template* part = engine::Resources::Load(templatePath);
    if (!part) return nullptr;
    return engine::Instantiate(*part, ToVector3(position), engine::QuaternionIdentity(), parent);
}

void BuildFlippers(Transform* board) {
    GameObject* flippers = MakeObject("Flippers", board);
    GameObject* left = Place(kFlipperLeftTemplate, kLeftFlipperPivot, flippers->transform());
    GameObject* right = Place(kFlipperRightTemplate, Mirror(kLeftFlipperPivot), flippers->transform());
    // The board state manager drives the two main flippers.
    orvane::BoardStateManager* state = orvane::BoardStateManager::Instance.Get();
    if (!state) {
        engine::Log::Warning("OrvaneBase: no BoardStateManager to drive the flippers");
        return;
    }
    if (left) state->FlipperLeft = left->GetComponentInChildren<orvane::Flipper2d>(true);
    if (right) state->FlipperRight = right->GetComponentInChildren<orvane::Flipper2d>(true);
}

// The drain across the bottom, the line below which any ball is lost, and
// the tilt's cool-down.
void BuildDrain(Transform* board) {
    if (GameObject* drain = Place(kDrainTemplate, kDrainCentre, board))
        if (auto* box = drain->GetComponent<engine::BoxCollider2D>()) box->SetSize(ToVector(kDrainSize));
    Place(kGameOverZoneTemplate, kGameOverLine, board);
    Place(kTiltBarTemplate, {0.0f, 0.0f}, board);
}

// The dome of the base under the drain: a dark shell under a neon rim, with
// its lights.
void BuildPlayerBase(Transform* board) {
    GameObject* base = MakeObject("PlayerBase", board, ToVector3(kBaseCentre));
    base->SetTag("BASE");
    GameObject* shell = MakeObject("Shell", base->transform(), {0.0f, -0.7f, 0.0f});
    AddSprite(shell, "Disc", Color::FromHex(0x0d1a3a, 0.95f), kBackgroundElements, 5)
        ->transform()
        ->SetLocalScale({7.6f, 2.6f, 1.0f});
    GameObject* core = MakeObject("Core", base->transform(), {0.0f, -0.55f, 0.0f});
    AddSprite(core, "GlowSoft", Color::FromHex(0x35e8ff, 0.6f), kBackgroundElements, 6)
        ->SetSharedMaterial(engine::Material::DefaultAdditive());
    core->transform()->SetLocalScale({6.0f, 2.4f, 1.0f});

    const Arc rim{{0.0f, -0.7f}, {3.8f, 1.3f}, 180.0f, 0.0f, 20};
    NeonStyle rimStyle = WallNeon();
    rimStyle.width = 0.1f;
    AddNeonLine(MakeObject("Rim", base->transform()), ArcPoints(rim), rimStyle, false, kBackgroundElements);

    const float lights[] = {-2.4f, -0.8f, 0.8f, 2.4f};
    for (float x : lights) {
        GameObject* light = MakeObject("Light", base->transform(), {x, -0.1f - 0.06f * x * x, 0.0f});
        AddSprite(light, "Flare", Color::FromHex(0xffb62e), kBackgroundElements, 8, 0.55f)
            ->SetSharedMaterial(engine::Material::DefaultAdditive());
    }
}

// ---- Saver ball --------------------------------------------------------
// A barrier across the drain, under the flipper tips, raised with every
// launch. The root starts hidden (the saver hides itself when it wakes); its
// show clip switches the barrier on and grows it out from the middle, its end
// clip shrinks it away over the last second.
const engine::AnimatorController& SaverBallClips() {
    static const engine::AnimatorController clips = [] {
        engine::AnimatorController c;
        c.name = "SaverBall";
        engine::AnimationClip show("SaverBallShow", 0.35f);
        show.Active("SaverBall", {{0.0f, 1.0f}});
        show.Curve("SaverBall", "localScale.x", engine::AnimationCurve::Linear(0.0f, 0.0f, 0.35f, 1.0f));
        engine::AnimationClip end("SaverBallEnd", 1.0f);
        end.Curve("SaverBall", "localScale.x", engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
        c.Add(std::move(show)).Add(std::move(end));
        return c;
    }();
    return clips;
}

// While the saver is up it never holds a ball: a ball that comes to it is
// pushed back up into play by a kick zone, a trigger whose force lifts the
// ball (it weighs about 41 units under the table's gravity) hard enough to
// throw it back to the flippers.
constexpr float kSaverKickForce = 400.0f;
// Up an outlane the ball must climb past the lane cover's hinge.
constexpr float kOutlaneKickForce = 520.0f;

void SaverKick(const std::string& name, Transform* parent, Point centre, Point size, float force) {
    GameObject* kick = MakeObject(name, parent, ToVector3(centre));
    kick->SetLayer(GlobalDeclarations::Layers::Terrain);
    auto* box = kick->AddComponent<engine::BoxCollider2D>();
    box->SetSize(ToVector(size));
    box->SetIsTrigger(true);
    box->SetUsedByEffector(true);
    auto* effector = kick->AddComponent<engine::AreaEffector2D>();
    effector->SetUseGlobalAngle(true);
    effector->SetForceAngle(90.0f);
    effector->SetForceMagnitude(force);
}

// An arm across the foot of each outlane while the saver is up: it stretches
// up with its side's flipper button, so a ball dropping down the outlane can
// still be thrown back. The arm object stays at the board's origin because
// its edge collider reads the markers' world positions.
void BuildSaverArms(Transform* saverRoot) {
    for (const bool right : {false, true}) {
        const float side = right ? 1.0f : -1.0f;
        const Point wallEnd{7.45f * side, -9.05f};
        const Point guideEnd{6.3f * side, -8.3f};
        GameObject* arm = MakeObject(right ? "RightSaverArm" : "LeftSaverArm", saverRoot);
        arm->SetLayer(GlobalDeclarations::Layers::Terrain);
        auto* line = arm->AddComponent<engine::LineRenderer>();
        line->SetSortingLayerName(kBackgroundElements);
        line->SetColors(Color::FromHex(0x35e8ff), Color::FromHex(0x8a5cff));
        arm->AddComponent<engine::EdgeCollider2D>();
        arm->AddComponent<orvane::CurvedLineRenderer>()->lineWidth = 0.12f;
        GameObject* lineStart = MakeObject("LineStart", arm->transform(), ToVector3(wallEnd));
        lineStart->AddComponent<orvane::Point>();
        GameObject* bend = MakeObject("Bend", arm->transform(),
                                      {(wallEnd.x + guideEnd.x) * 0.5f, (wallEnd.y + guideEnd.y) * 0.5f - 0.2f, 0.0f});
        bend->AddComponent<orvane::Point>();
        GameObject* lineEnd = MakeObject("LineEnd", arm->transform(), ToVector3(guideEnd));
        lineEnd->AddComponent<orvane::Point>();
        GameObject* startTack = MakeObject("StartTack", arm->transform(), ToVector3(wallEnd));
        GameObject* endTack = MakeObject("EndTack", arm->transform(), ToVector3(guideEnd));
        GameObject* light = MakeObject("ArmLight", arm->transform(), ToVector3(wallEnd));
        auto* glow = AddSprite(light, "Flare", Color::FromHex(0x35e8ff), kBackgroundElements, 9, 0.45f);
        glow->SetSharedMaterial(engine::Material::DefaultAdditive());

        // Outside a build the arm wakes at once, so its fields go in first.
        arm->SetActive(false);
        auto* saverArm = arm->AddComponent<orvane::SaverBallArm>();
        saverArm->StartTack = startTack->transform();
        saverArm->EndTack = endTack->transform();
        saverArm->LineStart = lineStart->transform();
        saverArm->LineEnd = lineEnd->transform();
        saverArm->StretchedTackMovement = {0.0f, 0.55f, 0.0f};
        saverArm->ArmLight = glow;
        saverArm->IsRightArm = right;
        arm->SetActive(true);

        // A ball on the arm is thrown back up the outlane, to the lane cover
        // that turns it into the inlane.
        SaverKick(right ? "RightSaverArmKick" : "LeftSaverArmKick", saverRoot,
                  {(wallEnd.x + guideEnd.x) * 0.5f, -8.35f}, {std::fabs(wallEnd.x - guideEnd.x) + 0.3f, 0.9f}, kOutlaneKickForce);
    }
}

void BuildSaverBall(Transform* board) {
    GameObject* root = MakeObject("SaverBallRoot", board);
    NeonStyle style = LaneNeon();
    style.core = Color::FromHex(0x35e8ff);
    style.glow = Color::FromHex(0x35e8ff, 0.5f);
    GameObject* barrier = NeonWall("SaverBall", root->transform(),
                                   {{-3.4f, kDrainCentre.y + 1.1f}, {0.0f, kDrainCentre.y + 0.8f},
                                    {3.4f, kDrainCentre.y + 1.1f}},
                                   style);
    barrier->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The barrier falls to its middle, under the gap between the flipper
    // tips; there a ball is thrown back up through the gap to the flippers.
    SaverKick("SaverKick", barrier->transform(), {0.0f, kDrainCentre.y + 1.25f}, {1.3f, 0.8f}, kSaverKickForce);
    root->AddComponent<engine::Animator>()->SetController(&SaverBallClips());
    root->AddComponent<orvane::SaverBall>();

    BuildSaverArms(root->transform());

    // The claws sit on the flipper pivots and ride with the flippers; they
    // stay outside the saver root so they can watch it come and go.
    GameObject* claws = MakeObject("SaverBallClaws", board);
    for (const bool right : {false, true}) {
        const Point pivot = right ? Mirror(kLeftFlipperPivot) : kLeftFlipperPivot;
        GameObject* clawRoot = MakeObject(right ? "RightClawRoot" : "LeftClawRoot", claws->transform(),
                                          ToVector3(pivot));
        clawRoot->AddComponent<orvane::SaverBallClawRoot>()->IsRightClaw = right;
        GameObject* claw = MakeObject("Claw", clawRoot->transform(), {right ? -0.35f : 0.35f, -0.45f, 0.0f});
        AddSprite(claw, "GlowSoft", Color::FromHex(0x35e8ff, 0.8f), kBackgroundElements, 9, 0.6f);
        claw->AddComponent<orvane::SaverBallClaw>();

        GameObject* light = MakeObject(right ? "RightSaverLight" : "LeftSaverLight", claws->transform(),
                                       {right ? 3.9f : -3.9f, kDrainCentre.y + 1.1f, 0.0f});
        AddSprite(light, "Flare", Color::FromHex(0x35e8ff), kBackgroundElements, 9, 0.5f)
            ->SetSharedMaterial(engine::Material::DefaultAdditive());
        light->AddComponent<orvane::SaverBallLight>()->IsRightFlipper = right;
    }
}

GameObject* BuildOrvaneBase() {
    GameObject* root = GameObject::Create("OrvaneBase");
    root->SetTag(std::string(GlobalDeclarations::Tags::Board));
    BuildOuterWalls(root->transform());
    BuildLowerLanes(root->transform());
    BuildSlingshots(root->transform());
    BuildFlippers(root->transform());
    BuildDrain(root->transform());
    BuildPlayerBase(root->transform());
    BuildSaverBall(root->transform());
    BuildBaseFeatures(root->transform());
    return root;
}

}  // namespace

void RegisterOrvaneBase(engine::Registry& registry) {
    registry.AddTemplate(GlobalDeclarations::BoardBaseFolder + "/OrvaneBase", &BuildOrvaneBase);
}

}  // namespace content::board
