// The switches and the multiball gate. Three switches stand on each side of
// the middle playfield, facing the middle; the three on the right form the
// group "RightSwitches" (the level board links its reward, the rainbow road
// ramp, by name). The gate sits in the middle of the board with one lamp per
// switch in a smile under it; every switch that goes down lights one lamp,
// and the last one opens the gate. Small lamps beside the switches and the
// energy arc light up while their mission is the current one.
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "content/boards/LevelFeatures.h"
#include "content/effects/EffectKit.h"
#include "content/boards/NeonPieces.h"
#include "content/boards/OrvaneBoardGeometry.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/MissionIndicator.h"
#include "game/board/MultiBallGate.h"
#include "game/board/MultiBallGateLight.h"
#include "game/board/Switch.h"
#include "game/board/SwitchGroup.h"
#include "game/core/GlobalDeclarations.h"

namespace content::board {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using orvane::GlobalDeclarations;
using BadgeType = GlobalDeclarations::BadgeType;

constexpr std::string_view kElements = GlobalDeclarations::SortingLayers::BoardElements;

// ---- Layout ------------------------------------------------------------------

// The switches stand this far either side of the middle, one per row.
constexpr float kSwitchX = 5.3f;
constexpr float kSwitchRows[] = {-0.6f, -1.5f, -2.4f};
// A switch is a narrow upright block; the gaps between them are narrower than the ball.
constexpr float kSwitchWidth = 0.36f;
constexpr float kSwitchHeight = 0.72f;
// The mission lamp of each switch, on its outer side.
constexpr float kSwitchLampOffset = 0.5f;

constexpr Point kGatePosition{0.0f, 0.3f};
constexpr float kGateTriggerRadius = 0.5f;
// Open and closed positions of the two shutters, from the gate's middle.
constexpr float kShutterClosedX = 0.3f;
constexpr float kShutterOpenX = 0.82f;
// The lamps under the gate: an arc round its middle, left to right.
constexpr float kLampArcRadius = 1.0f;
constexpr float kLampArcFromDegrees = 205.0f;
constexpr float kLampArcToDegrees = 335.0f;
// The arrow over the gate while it is open.
constexpr float kArrowY = 0.5f;

// Lamps that show the energy mission, either side of the energy arc.
constexpr Point kEnergyLamps[] = {{-2.8f, 1.85f}, {2.8f, 1.85f}};
// Chevrons either side of the gate that show the multiball mission.
constexpr float kGateMissionChevronX = 1.02f;

// ---- Looks ---------------------------------------------------------------------

using fx::kAmber;
using fx::kCyan;
using fx::kMagenta;
using fx::kViolet;
const Color kGreen = fx::kLime;

const engine::PhysicsMaterial2D kSwitchMaterial{"Metal", 0.1f, 0.2f};

// Lamp colours as the animator writes them.
constexpr float kLampDimAlpha = 0.3f;

// ---- Animator controllers ------------------------------------------------------

void ChannelCurves(AnimationClip& clip, const std::string& path, const Color& color, AnimationCurve alpha) {
    clip.Curve(path, "SpriteRenderer.color.r", AnimationCurve({{0.0f, color.r}}));
    clip.Curve(path, "SpriteRenderer.color.g", AnimationCurve({{0.0f, color.g}}));
    clip.Curve(path, "SpriteRenderer.color.b", AnimationCurve({{0.0f, color.b}}));
    clip.Curve(path, "SpriteRenderer.color.a", std::move(alpha));
}

void ShutterCurves(AnimationClip& clip, float from, float to, float length) {
    clip.Curve("ShutterLeft", "localPosition.x",
               AnimationCurve({{0.0f, -from}, {length, -to}}, engine::CurveInterpolation::Smooth));
    clip.Curve("ShutterRight", "localPosition.x",
               AnimationCurve({{0.0f, from}, {length, to}}, engine::CurveInterpolation::Smooth));
}

// Clip 0 shuts the gate and clip 3 opens it; 1 and 2 are the two resting looks.
const engine::AnimatorController& GateController() {
    static const engine::AnimatorController controller = [] {
        constexpr float kMove = 0.35f;
        AnimationClip close("GateClose", kMove);
        ShutterCurves(close, kShutterOpenX, kShutterClosedX, kMove);
        close.Curve("Core", "SpriteRenderer.color.a", AnimationCurve({{0.0f, 0.9f}, {kMove, 0.25f}}));
        close.Curve("Ring", "SpriteRenderer.color.a", AnimationCurve({{0.0f, 1.0f}, {kMove, 0.55f}}));

        AnimationClip closedIdle("GateClosedIdle", 2.0f, true);
        closedIdle.Curve("Core", "SpriteRenderer.color.a", AnimationCurve({{0.0f, 0.25f}, {1.0f, 0.4f}, {2.0f, 0.25f}}));

        AnimationClip openIdle("GateOpenIdle", 1.0f, true);
        openIdle.Curve("Core", "SpriteRenderer.color.a", AnimationCurve({{0.0f, 0.7f}, {0.5f, 1.0f}, {1.0f, 0.7f}}));

        AnimationClip open("GateOpen", kMove);
        ShutterCurves(open, kShutterClosedX, kShutterOpenX, kMove);
        open.Curve("Core", "SpriteRenderer.color.a", AnimationCurve({{0.0f, 0.25f}, {kMove, 0.9f}}));
        open.Curve("Ring", "SpriteRenderer.color.a", AnimationCurve({{0.0f, 0.55f}, {kMove, 1.0f}}));

        engine::AnimatorController c;
        c.name = "MultiBallGate";
        c.Add(std::move(close)).Add(std::move(closedIdle)).Add(std::move(openIdle)).Add(std::move(open));
        return c;
    }();
    return controller;
}

// Its first frame is the dark lamp; then it flares and settles bright.
const engine::AnimatorController& GateLightController() {
    static const engine::AnimatorController controller = [] {
        AnimationClip on("GateLightOn", 0.4f);
        ChannelCurves(on, "Lamp", kCyan, AnimationCurve({{0.0f, kLampDimAlpha}, {0.12f, 1.0f}}));
        on.Curve("Glow", "SpriteRenderer.color.a", AnimationCurve({{0.0f, 0.0f}, {0.12f, 1.0f}, {0.4f, 0.75f}}));
        for (const char* axis : {"localScale.x", "localScale.y"})
            on.Curve("Lamp", axis, AnimationCurve({{0.0f, 0.24f}, {0.12f, 0.34f}, {0.4f, 0.26f}}));
        engine::AnimatorController c;
        c.name = "MultiBallGateLight";
        c.Add(std::move(on));
        return c;
    }();
    return controller;
}

// The open gate's arrow bobs towards it.
const engine::AnimatorController& GateArrowController() {
    static const engine::AnimatorController controller = [] {
        AnimationClip bob("GateArrowBob", 0.8f, true);
        bob.Curve("", "localPosition.y",
                  AnimationCurve({{0.0f, kArrowY}, {0.4f, kArrowY - 0.1f}, {0.8f, kArrowY}},
                                 engine::CurveInterpolation::Smooth));
        bob.Curve("Chevron", "SpriteRenderer.color.a", AnimationCurve({{0.0f, 1.0f}, {0.4f, 0.5f}, {0.8f, 1.0f}}));
        engine::AnimatorController c;
        c.name = "MultiBallGateArrow";
        c.Add(std::move(bob));
        return c;
    }();
    return controller;
}

// ---- Pieces --------------------------------------------------------------------

// A small lamp that shows a mission: lit while one of `missions` is current,
// put out by a target with one of `ids`.
GameObject* MissionLamp(const std::string& name, Transform* parent, Point at, const Color& color,
                        std::vector<BadgeType> missions, std::vector<std::string> ids, const char* sprite = "Diamond",
                        float size = 0.26f, float rotation = 0.0f) {
    GameObject* holder = MakeObject(name, parent, ToVector3(at));
    GameObject* lamp = MakeObject("Lamp", holder->transform());
    lamp->transform()->SetLocalEulerAngles({0.0f, 0.0f, rotation});
    AddSprite(lamp, sprite, color, kElements, 3, size);
    AddGlow(lamp, color.WithAlpha(0.55f), 3.2f, kElements, 2);
    auto* indicator = holder->AddComponent<orvane::MissionIndicator>();
    indicator->IndicatedMissions = std::move(missions);
    indicator->IndicatorObjects = {lamp};
    indicator->MatchingObjectiveIds = std::move(ids);
    // Dark until the mission manager names the first mission.
    lamp->SetActive(false);
    return lamp;
}

// One switch facing the middle; `side` is -1 on the left, +1 on the right.
orvane::Switch* BuildSwitch(const std::string& name, Transform* parent, float side, float row, const Color& color,
                            const std::string& objectiveId) {
    GameObject* object = MakeObject(name, parent, {side * kSwitchX, row, 0.0f});
    object->SetLayer(GlobalDeclarations::Layers::Bumper);
    object->transform()->SetLocalScale({kSwitchWidth, kSwitchHeight, 1.0f});
    AddSprite(object, "RoundedBox", color, kElements, 4);
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.0f, 1.0f});
    box->SetSharedMaterial(kSwitchMaterial);

    // The lit face towards the middle and the glow round the switch go out
    // while it is down.
    GameObject* lit = MakeObject("Lit", object->transform());
    GameObject* face = MakeObject("Face", lit->transform(), {-side * 0.38f, 0.0f, 0.0f});
    AddSprite(face, "CapsuleVertical", Color::White(), kElements, 5);
    face->transform()->SetLocalScale({0.35f, 0.9f, 1.0f});
    // The glow is drawn in the switch's squeezed space; widen it back to round.
    engine::SpriteRenderer* glow = AddGlow(lit, color.WithAlpha(0.6f), 1.0f, kElements, 3);
    glow->transform()->SetLocalScale({1.6f / kSwitchWidth, 1.6f / kSwitchHeight, 1.0f});

    auto* sw = object->AddComponent<orvane::Switch>();
    sw->PressedSprite = engine::SpriteLibrary::Get("RoundedBoxOutline");
    sw->DisableOnDeath = lit;
    sw->MatchingObjectiveIds = {objectiveId};

    // Its multiball-mission lamp, on the outer side.
    GameObject* lamp = MissionLamp(name + "Indicator", parent, {side * (kSwitchX + kSwitchLampOffset), row}, color,
                                   {BadgeType::ActivateMultiball}, {objectiveId});
    sw->AssociatedIndicators = {lamp};
    return sw;
}

void BuildSwitchColumn(Transform* parent, float side, const Color& color, const std::string& idPrefix) {
    int index = 0;
    for (float row : kSwitchRows) {
        ++index;
        BuildSwitch(idPrefix + std::to_string(index), parent, side, row, color, idPrefix + std::to_string(index));
    }
}

GameObject* BuildGateLights(Transform* gate, int count) {
    GameObject* lights = MakeObject("GateLights", gate);
    // The first lamp lit is the last registered: list them right to left so
    // they fill from the left.
    for (int i = 0; i < count; ++i) {
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
        const float degrees = kLampArcToDegrees + (kLampArcFromDegrees - kLampArcToDegrees) * t;
        const float radians = degrees * engine::Mathf::Deg2Rad;
        GameObject* light = MakeObject("GateLight" + std::to_string(i + 1), lights->transform(),
                                       {kLampArcRadius * std::cos(radians), kLampArcRadius * std::sin(radians), 0.0f});
        GameObject* lamp = MakeObject("Lamp", light->transform());
        AddSprite(lamp, "Circle", kCyan.WithAlpha(kLampDimAlpha), kElements, 4, 0.24f);
        AddGlow(light, kCyan.WithAlpha(0.0f), 0.9f, kElements, 3);
        light->AddComponent<engine::Animator>()->SetController(&GateLightController());
        light->AddComponent<orvane::MultiBallGateLight>();
    }
    return lights;
}

void BuildGate(Transform* parent, int lampCount) {
    GameObject* gate = MakeObject("MultiBallGate", parent, ToVector3(kGatePosition));
    gate->SetLayer(GlobalDeclarations::Layers::SceneObjects);
    auto* trigger = gate->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(kGateTriggerRadius);
    trigger->SetIsTrigger(true);

    // The portal: a dark well behind a glowing core, two shutters and a ring.
    AddSprite(MakeObject("Well", gate->transform()), "Hexagon", Color::FromHex(0x1a0f3d).WithAlpha(0.9f), kElements,
              1, 1.5f);
    AddGlow(gate, kCyan.WithAlpha(0.25f), 1.5f, kElements, 2, "Glow", "Core");
    for (float side : {-1.0f, 1.0f}) {
        GameObject* shutter = MakeObject(side < 0.0f ? "ShutterLeft" : "ShutterRight", gate->transform(),
                                         {side * kShutterClosedX, 0.0f, 0.0f});
        AddSprite(shutter, "RoundedBox", kViolet.WithAlpha(0.85f), kElements, 3);
        shutter->transform()->SetLocalScale({0.58f, 1.2f, 1.0f});
    }
    AddSprite(MakeObject("Ring", gate->transform()), "RingThin", kViolet.WithAlpha(0.55f), kElements, 4, 1.4f);
    AddGlow(gate, kViolet.WithAlpha(0.35f), 2.0f, kElements, 0, "GlowSoft", "Halo");

    GameObject* centre = MakeObject("GateCenter", gate->transform());
    // The middle of the board, for the camera while it pulls back.
    GameObject* cameraCentre = MakeObject("MultiBallCameraCenter", gate->transform(), {0.0f, -kGatePosition.y, 0.0f});

    GameObject* arrow = MakeObject("Arrow", gate->transform(), {0.0f, kArrowY, 0.0f});
    GameObject* chevron = MakeObject("Chevron", arrow->transform());
    chevron->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    AddSprite(chevron, "Chevron", kCyan, kElements, 6, 0.45f);
    AddGlow(arrow, kCyan.WithAlpha(0.6f), 1.1f, kElements, 5);
    arrow->AddComponent<engine::Animator>()->SetController(&GateArrowController());

    // The gate's own missions lamps: a chevron either side, pointing in.
    MissionLamp("GateMissionLeft", gate->transform(), {-kGateMissionChevronX, 0.0f}, kAmber,
                {BadgeType::ActivateMultiball}, {}, "Chevron", 0.3f, -90.0f);
    MissionLamp("GateMissionRight", gate->transform(), {kGateMissionChevronX, 0.0f}, kAmber,
                {BadgeType::ActivateMultiball}, {}, "Chevron", 0.3f, 90.0f);

    BuildGateLights(gate->transform(), lampCount);

    gate->AddComponent<engine::Animator>()->SetController(&GateController());
    auto* multiBall = gate->AddComponent<orvane::MultiBallGate>();
    multiBall->GateCenter = centre;
    multiBall->MultiBallCameraCenter = cameraCentre;
    multiBall->Arrow = arrow;
}

void BuildEnergyLamps(Transform* parent) {
    int index = 0;
    for (const Point& at : kEnergyLamps)
        MissionLamp("EnergyMissionLamp" + std::to_string(++index), parent, at, kGreen, {BadgeType::CollectEnergy}, {},
                    "Hexagon", 0.28f);
}

}  // namespace

void BuildSwitchFeatures(const LevelBoardParts& parts) {
    GameObject* features = MakeObject("SwitchFeatures", parts.board);

    GameObject* left = MakeObject("LeftSwitches", features->transform());
    BuildSwitchColumn(left->transform(), -1.0f, kAmber, "SwitchLeft");

    // The right column is a group: all three down switches the rainbow road
    // ramp on (linked by the level board).
    GameObject* right = MakeObject("RightSwitches", features->transform());
    BuildSwitchColumn(right->transform(), 1.0f, kMagenta, "SwitchRight");
    right->AddComponent<orvane::SwitchGroup>();

    constexpr int kSwitchCount = 2 * static_cast<int>(std::size(kSwitchRows));
    BuildGate(features->transform(), kSwitchCount);
    BuildEnergyLamps(features->transform());
}

}  // namespace content::board
