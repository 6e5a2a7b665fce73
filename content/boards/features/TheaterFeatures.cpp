// The theater and the lane lights.
//
// The theater is a row of six seats on the second floor, the targets of the
// "clear the theater" mission: red seats break with one hit, golden ones with
// two. Its controller stands on the board itself, not on the second floor,
// because the second floor is hidden most of the time and what stands under
// a hidden object does not wake; the controller registers the seats below
// its SeatsRoot on its own first frame, hidden or not.
//
// The lane lights are three lamps in the top lanes that the ball lights as it
// runs through; the flippers shift the lit pattern, three lit pay.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/boards/LevelFeatures.h"
#include "content/boards/NeonPieces.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/InteractableLight.h"
#include "game/board/InteractableLightGroup.h"
#include "game/board/Seat.h"
#include "game/board/SeatController.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BoardStateManager.h"

namespace content::board {

namespace {

using orvane::GlobalDeclarations;
using Layers = GlobalDeclarations::Layers;
using SortingLayers = GlobalDeclarations::SortingLayers;

// ---- The theater ---------------------------------------------------------------

constexpr int kSeatCount = 6;
constexpr float kSeatRowY = 8.4f;
constexpr float kFirstSeatX = -2.75f;
constexpr float kSeatStep = 1.1f;
// The seat's solid body, a little inside its drawing.
constexpr Vector2 kSeatBody{0.84f, 0.6f};

constexpr const char* kRedSeat = "TheaterSeatRed";
constexpr const char* kGoldenSeat = "TheaterSeatGold";
constexpr const char* kBrokenSeat = "TheaterSeatBroken";

constexpr int kSeatPixelsPerUnit = 96;
constexpr float kSeatWidth = 1.2f;   // world units, halo included
constexpr float kSeatHeight = 1.0f;

// A cinema seat seen from the front: a tall back over a wide cushion, with
// arm rests. Shape units are world units, centred on the seat.
float SeatShape(Vector2 p) {
    const float back = engine::PixelCanvas::Box(p - Vector2(0.0f, 0.09f), {0.3f, 0.2f}, 0.09f);
    const float cushion = engine::PixelCanvas::Box(p - Vector2(0.0f, -0.17f), {0.34f, 0.08f}, 0.05f);
    const float arms = std::min(engine::PixelCanvas::Box(p - Vector2(-0.38f, -0.1f), {0.045f, 0.17f}, 0.04f),
                                engine::PixelCanvas::Box(p - Vector2(0.38f, -0.1f), {0.045f, 0.17f}, 0.04f));
    return std::min({back, cushion, arms});
}

// The jagged split of a broken seat.
float CrackShape(Vector2 p) {
    const Vector2 zig[] = {{-0.05f, 0.4f}, {0.07f, 0.14f}, {-0.06f, -0.04f}, {0.05f, -0.32f}};
    float d = 1e9f;
    for (int i = 0; i + 1 < 4; ++i) d = std::min(d, engine::PixelCanvas::Capsule(p, zig[i], zig[i + 1], 0.035f));
    return d;
}

engine::Sprite DrawSeat(const std::string& name, const Color& colour, bool broken) {
    const int width = static_cast<int>(kSeatWidth * kSeatPixelsPerUnit);
    const int height = static_cast<int>(kSeatHeight * kSeatPixelsPerUnit);
    const float halfWidth = 0.5f * kSeatWidth;
    engine::PixelCanvas canvas(width, height);

    engine::ShapeStyle body;
    body.color = colour;
    body.fillAlpha = broken ? 0.55f : 0.92f;
    body.innerBrightness = broken ? 0.22f : 0.42f;
    body.rimWidth = 0.07f;
    body.glowRadius = broken ? 0.05f : 0.12f;
    body.glowStrength = broken ? 0.25f : 0.8f;
    if (broken) {
        canvas.DrawShape([](Vector2 p) { return std::max(SeatShape(p), -CrackShape(p)); }, halfWidth, body);
        return canvas.ToSprite(name, static_cast<float>(kSeatPixelsPerUnit));
    }
    canvas.DrawShape(&SeatShape, halfWidth, body);
    // A bright seam along the back, the neon of the row.
    engine::ShapeStyle seam;
    seam.color = Color::Lerp(colour, Color::White(), 0.7f);
    seam.fillAlpha = 0.9f;
    seam.glowRadius = 0.04f;
    seam.glowStrength = 0.6f;
    canvas.DrawShape(
        [](Vector2 p) { return engine::PixelCanvas::Capsule(p, {-0.2f, 0.2f}, {0.2f, 0.2f}, 0.025f); }, halfWidth,
        seam);
    return canvas.ToSprite(name, static_cast<float>(kSeatPixelsPerUnit));
}

void RegisterSeatSprites() {
    if (engine::SpriteLibrary::HasRecipe(kRedSeat)) return;
    engine::SpriteLibrary::AddRecipe(kRedSeat, [](const std::string& n) {
        return DrawSeat(n, Color::FromHex(0xff3f5a), false);
    });
    engine::SpriteLibrary::AddRecipe(kGoldenSeat, [](const std::string& n) {
        return DrawSeat(n, Color::FromHex(0xffb62e), false);
    });
    engine::SpriteLibrary::AddRecipe(kBrokenSeat, [](const std::string& n) {
        return DrawSeat(n, Color::FromHex(0x8a5cff), true);
    });
}

// The seats take their looks from the board state manager; a manager that
// came without them gets the theater's own.
void ProvideSeatSprites() {
    orvane::BoardStateManager* board = orvane::BoardStateManager::Instance.Get();
    if (!board) return;
    if (!board->RedSeatSprite) board->RedSeatSprite = engine::SpriteLibrary::Get(kRedSeat);
    if (!board->GoldenSeatSprite) board->GoldenSeatSprite = engine::SpriteLibrary::Get(kGoldenSeat);
    if (!board->BrokenSeatSprite) board->BrokenSeatSprite = engine::SpriteLibrary::Get(kBrokenSeat);
}

GameObject* BuildSeat(int index, Transform* row) {
    const float x = kFirstSeatX + kSeatStep * static_cast<float>(index);
    GameObject* seat = MakeObject("Seat" + std::to_string(index + 1), row, {x, kSeatRowY, 0.0f});
    seat->SetLayer(Layers::SecondFloor);
    AddSprite(seat, kRedSeat, Color::White(), SortingLayers::SecondFloor, 12);
    seat->AddComponent<engine::BoxCollider2D>()->SetSize(kSeatBody);
    seat->AddComponent<orvane::Seat>();
    return seat;
}

void BuildTheater(const LevelBoardParts& parts) {
    RegisterSeatSprites();
    ProvideSeatSprites();

    GameObject* theater = MakeObject("Theater", parts.secondFloor);
    // The stage line the row stands on, and a wash of light behind it.
    GameObject* stage = MakeObject("TheaterStage", theater->transform());
    const NeonStyle stageNeon{Color::FromHex(0xff3fd2), Color::FromHex(0xff3fd2, 0.35f), 0.08f, 0.45f};
    const float halfRow = -kFirstSeatX + 0.6f;
    AddNeonLine(stage, {{-halfRow, kSeatRowY - 0.42f}, {halfRow, kSeatRowY - 0.42f}}, stageNeon, false,
                SortingLayers::SecondFloor);
    GameObject* wash = MakeObject("TheaterWash", theater->transform(), {0.0f, kSeatRowY, 0.0f});
    AddSprite(wash, "GlowSoft", Color::FromHex(0xff3fd2, 0.22f), SortingLayers::SecondFloor, 2)
        ->SetSharedMaterial(engine::Material::DefaultAdditive());
    wash->transform()->SetLocalScale({2.0f * halfRow, 1.6f, 1.0f});

    GameObject* row = MakeObject("Seats", theater->transform());
    for (int i = 0; i < kSeatCount; ++i) BuildSeat(i, row->transform());

    // On the board, shown always: it must know the seats while the floor is hidden.
    GameObject* controller = MakeObject("SeatController", parts.board);
    controller->AddComponent<orvane::SeatController>()->SeatsRoot = row->transform();
}

// ---- The lane lights -----------------------------------------------------------

constexpr Vector2 kLaneLights[] = {{-1.8f, 10.1f}, {0.0f, 10.1f}, {1.8f, 10.1f}};
constexpr float kLaneLightTrigger = 0.4f;
const Color kLampColour = Color::FromHex(0x35e8ff);

// On first, off second: the lights read their clips by index.
const engine::AnimatorController* LaneLightClips() {
    static const engine::AnimatorController controller = [] {
        engine::AnimatorController c;
        c.name = "LaneLight";
        engine::AnimationClip on("LaneLightOn", 0.35f);
        on.Curve("Lamp", "SpriteRenderer.color.a", engine::AnimationCurve({{0.0f, 0.4f}, {0.08f, 1.0f}}));
        on.Curve("Halo", "SpriteRenderer.color.a",
                 engine::AnimationCurve({{0.0f, 0.0f}, {0.08f, 1.0f}, {0.35f, 0.7f}}));
        for (const char* axis : {"localScale.x", "localScale.y"})
            on.Curve("Lamp", axis,
                     engine::AnimationCurve({{0.0f, 0.55f}, {0.12f, 0.8f}, {0.35f, 0.62f}},
                                            engine::CurveInterpolation::Smooth));
        engine::AnimationClip off("LaneLightOff", 0.25f);
        off.Curve("Lamp", "SpriteRenderer.color.a", engine::AnimationCurve({{0.0f, 0.9f}, {0.25f, 0.28f}}));
        off.Curve("Halo", "SpriteRenderer.color.a", engine::AnimationCurve({{0.0f, 0.5f}, {0.25f, 0.0f}}));
        for (const char* axis : {"localScale.x", "localScale.y"})
            off.Curve("Lamp", axis, engine::AnimationCurve::Constant(0.55f));
        c.Add(std::move(on)).Add(std::move(off));
        c.defaultState = "LaneLightOff";
        return c;
    }();
    return &controller;
}

orvane::InteractableLight* BuildLaneLight(const std::string& name, Transform* group, Vector2 position) {
    GameObject* light = MakeObject(name, group, {position.x, position.y, 0.0f});
    light->SetLayer(Layers::SceneObjects);
    auto* trigger = light->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(kLaneLightTrigger);
    trigger->SetIsTrigger(true);

    GameObject* halo = MakeObject("Halo", light->transform());
    AddSprite(halo, "Glow", kLampColour.WithAlpha(0.0f), SortingLayers::BoardElements, 3, 2.0f)
        ->SetSharedMaterial(engine::Material::DefaultAdditive());
    GameObject* lamp = MakeObject("Lamp", light->transform());
    AddSprite(lamp, "Ring", kLampColour.WithAlpha(0.28f), SortingLayers::BoardElements, 4, 0.55f);
    GameObject* dot = MakeObject("Dot", lamp->transform());
    AddSprite(dot, "Disc", Color::Lerp(kLampColour, Color::White(), 0.5f).WithAlpha(0.8f),
              SortingLayers::BoardElements, 5, 0.4f);

    light->AddComponent<engine::Animator>()->SetController(LaneLightClips());
    return light->AddComponent<orvane::InteractableLight>();
}

void BuildLaneLights(const LevelBoardParts& parts) {
    GameObject* group = MakeObject("LaneLights", parts.board);
    auto* lights = group->AddComponent<orvane::InteractableLightGroup>();
    lights->LightLeft = BuildLaneLight("LaneLightLeft", group->transform(), kLaneLights[0]);
    lights->LightCenter = BuildLaneLight("LaneLightCenter", group->transform(), kLaneLights[1]);
    lights->LightRight = BuildLaneLight("LaneLightRight", group->transform(), kLaneLights[2]);
}

}  // namespace

void BuildTheaterFeatures(const LevelBoardParts& parts) {
    BuildTheater(parts);
    BuildLaneLights(parts);
}

}  // namespace content::board
