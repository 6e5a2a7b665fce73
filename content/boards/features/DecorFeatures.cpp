// The level board's lights and decor, built last so the other groups' pieces
// stand: the top machine with its sign in the top of the orbit lane, planets
// behind the table, sirens in the orbit lane, lights on the orbit rail and
// the outer walls, the neon lines that take the board colour, and the
// background grid's look. Nothing here is solid for the ball; the only
// collider is the grid area's trigger.
//
//   Decor
//     TopMachine            the machine's frame, TopMachineText (the sign), halo, twinkles
//     Planets               PlanetBig (top left, partly off the board), PlanetSmall (right)
//     Sirens                LeftSiren, RightSiren
//     RailLights            colour-changing bulbs along the orbit rail
//     WallLights            colour-changing bulbs along the outer walls
//     CornerPaths           two curved neon traces above the arch's shoulders
//     ConveyorBelts         chevron belts: up the orbit lanes, down the inlanes
//     LaneInserts           lane lights in the outlanes and inlanes, in the board colour
//     GridArea              the ball-in-area trigger over the whole table
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/boards/LevelFeatures.h"
#include "content/templates/TableTemplates.h"
#include "content/boards/NeonPieces.h"
#include "content/boards/OrvaneBoardGeometry.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/VectorGrid.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/board/ActivateWithDelay.h"
#include "game/board/BlinkingHalo.h"
#include "game/board/BoardLight.h"
#include "game/board/ColorChangingLight.h"
#include "game/board/ConveyorBeltAnimator.h"
#include "game/board/GridAppearance.h"
#include "game/board/LaneLights.h"
#include "game/board/LaserPath.h"
#include "game/board/PathLineRenderer.h"
#include "game/board/Planet.h"
#include "game/table/FollowPath.h"
#include "game/table/Point.h"
#include "game/board/PlanetOffset.h"
#include "game/board/Siren.h"
#include "game/board/TopMachine.h"
#include "game/board/TopMachineText.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/table/BallInAreaTrigger.h"
#include "game/table/BoardSettings.h"
#include "game/table/BoardStateManager.h"

namespace content::board {

namespace {

using orvane::GlobalDeclarations;

constexpr std::string_view kBackground = GlobalDeclarations::SortingLayers::Background;
constexpr std::string_view kBackgroundElements = GlobalDeclarations::SortingLayers::BackgroundElements;
constexpr std::string_view kElements = GlobalDeclarations::SortingLayers::BoardElements;

// The board colour levels: green, yellow, red, blue.
const std::array<Color, 4> kLevelColours{Color::FromHex(0x7dff6a), Color::FromHex(0xffd83a), Color::FromHex(0xff3f4f),
                                         Color::FromHex(0x3f8bff)};
constexpr std::array<const char*, 4> kNeonSpriteNames{"DecorNeonGreen", "DecorNeonYellow", "DecorNeonRed",
                                                      "DecorNeonBlue"};
constexpr const char* kWhiteNeonName = "DecorNeonWhite";
constexpr std::array<const char*, 4> kLaneInsertNames{"DecorLaneInsertGreen", "DecorLaneInsertYellow",
                                                      "DecorLaneInsertRed", "DecorLaneInsertBlue"};
constexpr const char* kBeltUpName = "DecorBeltChevronUp";
constexpr const char* kBeltAcrossName = "DecorBeltChevronAcross";

// Where the top machine sits: the top of the orbit lane, between the rail's
// crown (y 11.95) and the arch's (y 13.35).
constexpr Point kTopMachine{0.0f, 12.6f};
constexpr Point kLeftSiren{-6.75f, 8.8f};

// ---- Sprites -------------------------------------------------------------------

// A neon tube across its width (rows): a white-hot core in the level's colour
// with a wide soft halo, so one line carries both tube and glow.
engine::Sprite NeonTube(const std::string& name, Color colour) {
    constexpr int kRows = 64;
    engine::PixelCanvas canvas(4, kRows);
    for (int y = 0; y < kRows; ++y) {
        const float v = std::fabs((y + 0.5f) / kRows * 2.0f - 1.0f);
        const float core = engine::Mathf::Clamp01(1.0f - (v - 0.12f) / 0.12f);
        const float halo = 0.5f * std::pow(engine::Mathf::Clamp01(1.0f - v), 2.2f);
        const Color tint = Color::Lerp(colour, Color::White(), 0.2f * core);
        const float alpha = std::max(core, halo);
        for (int x = 0; x < 4; ++x) canvas.Set(x, y, tint.WithAlpha(alpha));
    }
    return canvas.ToSprite(name, 32.0f);
}

// Bands of a gas giant, repeating left to right so the surface can scroll.
engine::Sprite PlanetBands(const std::string& name) {
    constexpr int kSize = 64;
    engine::PixelCanvas canvas(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = static_cast<float>(x) / kSize * 2.0f * engine::Mathf::PI;
            const float v = static_cast<float>(y) / kSize;
            const float band = 0.5f + 0.5f * std::sin(v * 22.0f + 0.8f * std::sin(u * 2.0f + v * 6.0f));
            const float swirl = 0.5f + 0.5f * std::sin(u * 3.0f + v * 9.0f);
            canvas.Set(x, y, Color(1.0f, 0.85f, 1.0f, 0.10f + 0.22f * band * (0.6f + 0.4f * swirl)));
        }
    return canvas.ToSprite(name, static_cast<float>(kSize));
}

// A sphere lit from the upper left, dark on its far side.
engine::Sprite PlanetBody(const std::string& name) {
    constexpr int kSize = 96;
    engine::PixelCanvas canvas(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float px = (x + 0.5f) / kSize * 2.0f - 1.0f;
            const float py = (y + 0.5f) / kSize * 2.0f - 1.0f;  // rows from the top
            const float r2 = px * px + py * py;
            if (r2 > 1.0f) continue;
            const float z = std::sqrt(1.0f - r2);
            const float light = engine::Mathf::Clamp01(-0.55f * px - 0.55f * py + 0.63f * z);
            const float edge = engine::Mathf::Clamp01((1.0f - std::sqrt(r2)) * 40.0f);
            const float shade = 0.18f + 0.82f * light;
            canvas.Set(x, y, Color(shade, shade, shade, edge));
        }
    return canvas.ToSprite(name, static_cast<float>(kSize));
}

// One tile of a conveyor belt: a chevron pointing the way the belt runs,
// with faint rails along both edges. `vertical` tiles point up the texture
// (belts scrolled along y), the others point right (belts scrolled along x).
engine::Sprite BeltTile(const std::string& name, bool vertical) {
    constexpr int kSize = 32;
    constexpr float kSlope = 0.85f;
    engine::PixelCanvas canvas(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = (x + 0.5f) / kSize;
            const float v = 1.0f - (y + 0.5f) / kSize;  // rows from the top
            const float along = vertical ? v : u;
            const float across = vertical ? u : v;
            const float side = std::fabs(across - 0.5f);
            const float distance = std::fabs(along - (0.72f - kSlope * side)) / std::sqrt(1.0f + kSlope * kSlope);
            const float arms = engine::Mathf::Clamp01((0.4f - side) / 0.06f);
            const float chevron = arms * engine::Mathf::Clamp01(1.0f - (distance - 0.05f) / 0.04f);
            const float halo = 0.3f * arms * engine::Mathf::Clamp01(1.0f - distance / 0.2f);
            const float rail = 0.35f * engine::Mathf::Clamp01(1.0f - std::fabs(side - 0.45f) / 0.03f);
            const float alpha = std::max({chevron, halo, rail});
            canvas.Set(x, y, Color(1.0f, 1.0f, 1.0f, alpha));
        }
    return canvas.ToSprite(name, static_cast<float>(kSize));
}

// A lane light insert: an arrow pointing down the lane towards the
// flippers, a neon rim in the level's colour round a paler inside, with
// its halo drawn in so one sprite swap recolours the whole light.
engine::Sprite LaneInsert(const std::string& name, Color colour) {
    engine::PixelCanvas canvas(32, 48);
    const std::vector<Vector2> arrow{{-0.55f, 1.1f}, {0.55f, 1.1f}, {0.55f, -0.15f}, {0.0f, -0.95f}, {-0.55f, -0.15f}};
    engine::ShapeStyle style;
    style.color = colour;
    style.fillAlpha = 0.9f;
    style.innerBrightness = 0.7f;
    style.rimWidth = 0.16f;
    style.glowRadius = 0.38f;
    style.glowStrength = 0.5f;
    canvas.DrawShape([&arrow](Vector2 p) { return engine::PixelCanvas::Polygon(p, arrow); }, 1.0f, style);
    return canvas.ToSprite(name, 48.0f);
}

void RegisterDecorSprites() {
    for (std::size_t level = 0; level < kNeonSpriteNames.size(); ++level) {
        if (engine::SpriteLibrary::HasRecipe(kNeonSpriteNames[level])) continue;
        const Color colour = kLevelColours[level];
        engine::SpriteLibrary::AddRecipe(kNeonSpriteNames[level],
                                         [colour](const std::string& name) { return NeonTube(name, colour); });
    }
    if (!engine::SpriteLibrary::HasRecipe(kWhiteNeonName))
        engine::SpriteLibrary::AddRecipe(kWhiteNeonName,
                                         [](const std::string& name) { return NeonTube(name, Color::White()); });
    if (!engine::SpriteLibrary::HasRecipe("DecorPlanetBands")) engine::SpriteLibrary::AddRecipe("DecorPlanetBands", &PlanetBands);
    if (!engine::SpriteLibrary::HasRecipe("DecorPlanetBody")) engine::SpriteLibrary::AddRecipe("DecorPlanetBody", &PlanetBody);
    if (!engine::SpriteLibrary::HasRecipe(kBeltUpName))
        engine::SpriteLibrary::AddRecipe(kBeltUpName, [](const std::string& name) { return BeltTile(name, true); });
    if (!engine::SpriteLibrary::HasRecipe(kBeltAcrossName))
        engine::SpriteLibrary::AddRecipe(kBeltAcrossName, [](const std::string& name) { return BeltTile(name, false); });
    for (std::size_t level = 0; level < kLaneInsertNames.size(); ++level) {
        if (engine::SpriteLibrary::HasRecipe(kLaneInsertNames[level])) continue;
        const Color colour = kLevelColours[level];
        engine::SpriteLibrary::AddRecipe(kLaneInsertNames[level],
                                         [colour](const std::string& name) { return LaneInsert(name, colour); });
    }
}

// ---- Animations per colour level -------------------------------------------------

// One looping clip per level: the object's sprite glows in the level's
// colour and breathes; sirens also turn their beam.
engine::AnimationClip LevelClip(const std::string& name, Color colour, bool siren) {
    engine::AnimationClip clip(name, siren ? 1.2f : 1.6f, true);
    const std::string path = siren ? "Beam" : "";
    clip.Curve(path, "SpriteRenderer.color.r", engine::AnimationCurve({{0.0f, colour.r}}));
    clip.Curve(path, "SpriteRenderer.color.g", engine::AnimationCurve({{0.0f, colour.g}}));
    clip.Curve(path, "SpriteRenderer.color.b", engine::AnimationCurve({{0.0f, colour.b}}));
    if (siren) {
        clip.Curve("Beam", "localEulerAngles.z", engine::AnimationCurve({{0.0f, 0.0f}, {1.2f, -360.0f}}));
        clip.Curve("Lamp", "SpriteRenderer.color.r", engine::AnimationCurve({{0.0f, colour.r}}));
        clip.Curve("Lamp", "SpriteRenderer.color.g", engine::AnimationCurve({{0.0f, colour.g}}));
        clip.Curve("Lamp", "SpriteRenderer.color.b", engine::AnimationCurve({{0.0f, colour.b}}));
    } else {
        clip.Curve("", "SpriteRenderer.color.a", engine::AnimationCurve({{0.0f, 0.95f}, {0.8f, 0.45f}, {1.6f, 0.95f}}));
    }
    return clip;
}

const engine::AnimatorController* LevelController(bool siren) {
    static const std::array<engine::AnimatorController, 2> controllers = [] {
        std::array<engine::AnimatorController, 2> made;
        const char* names[] = {"DecorLightLevels", "DecorSirenLevels"};
        const char* levels[] = {"Green", "Yellow", "Red", "Blue"};
        for (int kind = 0; kind < 2; ++kind) {
            made[static_cast<std::size_t>(kind)].name = names[kind];
            for (std::size_t level = 0; level < 4; ++level)
                made[static_cast<std::size_t>(kind)].Add(LevelClip(std::string(names[kind]) + levels[level],
                                                                   kLevelColours[level], kind == 1));
            made[static_cast<std::size_t>(kind)].defaultState = std::string(names[kind]) + levels[0];
        }
        return made;
    }();
    return &controllers[siren ? 1 : 0];
}

// A twinkle that the board light starts after its delay.
const engine::AnimatorController* TwinkleController() {
    static const engine::AnimatorController controller = [] {
        engine::AnimatorController made;
        made.name = "DecorTwinkle";
        engine::AnimationClip twinkle("DecorTwinkle", 2.4f, true);
        twinkle.Curve("", "SpriteRenderer.color.a",
                      engine::AnimationCurve({{0.0f, 0.25f}, {0.3f, 1.0f}, {0.9f, 0.35f}, {2.4f, 0.25f}}));
        twinkle.Curve("", "localScale.x", engine::AnimationCurve({{0.0f, 0.35f}, {0.3f, 0.6f}, {2.4f, 0.35f}}));
        twinkle.Curve("", "localScale.y", engine::AnimationCurve({{0.0f, 0.35f}, {0.3f, 0.6f}, {2.4f, 0.35f}}));
        made.Add(std::move(twinkle));
        made.defaultState = "DecorTwinkle";
        return made;
    }();
    return &controller;
}

// ---- The board state manager's neon looks ----------------------------------------

engine::Gradient RainbowGradient() {
    engine::Gradient gradient;
    gradient.SetKeys({{Color::FromHex(0xff3f4f), 0.0f},
                      {Color::FromHex(0xffd83a), 0.25f},
                      {Color::FromHex(0x7dff6a), 0.5f},
                      {Color::FromHex(0x35e8ff), 0.75f},
                      {Color::FromHex(0xff3fd2), 1.0f}},
                     {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return gradient;
}

// The board scene leaves the per-level neon looks to the board that uses
// them; fill them in when nobody did.
void ConfigureNeonLooks(orvane::BoardStateManager& state) {
    if (state.NeonSprites.empty()) {
        for (const char* name : kNeonSpriteNames) state.NeonSprites.push_back(engine::SpriteLibrary::Get(name));
        state.WhiteNeon = engine::SpriteLibrary::Get(kWhiteNeonName);
        state.NormalGradient = engine::Gradient(Color::White(), Color::White());
        state.RainbowGradient = RainbowGradient();
    }
}

// One material for every neon path: the manager retextures the first path's
// shared material for the level, so they must all share it.
const std::shared_ptr<engine::Material>& NeonMaterial() {
    static const std::shared_ptr<engine::Material> material =
        engine::Material::Create("DecorNeonPath", engine::BlendMode::Additive);
    return material;
}

// Turns one of the board's neon walls into a laser path: its core line
// takes the glow's width and the shared neon material (whose texture draws
// tube and glow in the level's colour), and the separate glow goes dark.
void MakeLaserPath(Transform* board, std::string_view path) {
    Transform* wall = board->Find(path);
    if (!wall) return;
    Transform* coreObject = wall->Find("Core");
    auto* core = coreObject ? coreObject->gameObject()->GetComponent<engine::LineRenderer>() : nullptr;
    if (!core) return;
    float width = core->startWidth() * 4.5f;
    if (Transform* glowObject = wall->Find("Glow")) {
        if (auto* glow = glowObject->gameObject()->GetComponent<engine::LineRenderer>()) {
            width = glow->startWidth();
            glow->SetEnabled(false);
        }
    }
    core->SetWidth(width, width);
    core->SetColors(Color::White(), Color::White());
    core->SetSharedMaterial(NeonMaterial());
    auto* laser = wall->gameObject()->AddComponent<orvane::LaserPath>();
    laser->LinePathRenderer = core;
}

void BuildBoardNeon(Transform* board) {
    MakeLaserPath(board, "TopArch");
    MakeLaserPath(board, "Orbit/OrbitRail");
    for (int i = 1; i <= 4; ++i) MakeLaserPath(board, "TopLanes/TopLaneGuide" + std::to_string(i));
}

// A curved neon trace over one shoulder of the arch, outside the table,
// that pulses in the level's colour; it lights up a moment after the board.
void BuildCornerPath(Transform* parent, const std::string& name, float side, float delay) {
    GameObject* holder = MakeObject(name + "Holder", parent);
    GameObject* trace = MakeObject(name, holder->transform(), {side * 7.6f, 10.6f, 0.0f});
    const Vector2 waypoints[] = {{side * 6.9f, 12.1f}, {side * 5.6f, 12.9f}, {side * 3.9f, 13.45f}, {side * 2.2f, 13.65f}};
    for (std::size_t i = 0; i < std::size(waypoints); ++i)
        MakeObject("Waypoint" + std::to_string(i + 1), trace->transform(),
                   {waypoints[i].x - side * 7.6f, waypoints[i].y - 10.6f, 0.0f});
    auto* line = trace->AddComponent<engine::LineRenderer>();
    line->SetWidth(0.34f, 0.12f);
    line->SetColors(Color::White(), Color::White());
    line->SetSharedMaterial(NeonMaterial());
    line->SetSortingLayerName(kBackgroundElements);
    line->SetSortingOrder(5);
    trace->AddComponent<orvane::PathLineRenderer>();
    auto* laser = trace->AddComponent<orvane::LaserPath>();
    laser->LinePathRenderer = line;
    laser->SortingLayerName = std::string(kBackgroundElements);
    laser->ChangeColor();
    trace->SetActive(false);
    auto* later = holder->AddComponent<orvane::ActivateWithDelay>();
    later->Delay = delay;
    later->ToActivate = trace;
}

// ---- Pieces ----------------------------------------------------------------------

void BuildTopMachine(Transform* decor) {
    GameObject* machine = MakeObject("TopMachine", decor, ToVector3(kTopMachine));
    machine->AddComponent<orvane::TopMachine>();
    if (orvane::BoardSettings* settings = orvane::BoardSettings::Instance.Get())
        settings->TopMachineLocation = ToVector3(kTopMachine);

    // The frame lies under the ball (the lane stays free), the sign over the frame.
    GameObject* frame = MakeObject("Frame", machine->transform());
    AddSprite(frame, "RoundedBoxOutline", Color::FromHex(0xff3fd2, 0.85f), kBackgroundElements, 6)
        ->transform()
        ->SetLocalScale({2.9f, 0.62f, 1.0f});
    GameObject* panel = MakeObject("Panel", machine->transform());
    AddSprite(panel, "RoundedBox", Color::FromHex(0x1a0826, 0.85f), kBackgroundElements, 5)
        ->transform()
        ->SetLocalScale({2.8f, 0.54f, 1.0f});

    GameObject* halo = MakeObject("Halo", machine->transform());
    auto* haloSprite = AddSprite(halo, "GlowSoft", Color::FromHex(0xff3fd2, 0.4f), kBackgroundElements, 4);
    haloSprite->SetSharedMaterial(engine::Material::DefaultAdditive());
    halo->transform()->SetLocalScale({4.2f, 1.5f, 1.0f});
    auto* blink = halo->AddComponent<orvane::BlinkingHalo>();
    blink->ColorsInTransition = {Color::FromHex(0xff3fd2, 0.4f), Color::FromHex(0x35e8ff, 0.35f),
                                 Color::FromHex(0xffb62e, 0.35f), Color::FromHex(0x8a5cff, 0.4f)};
    blink->BlinkingCooldown = 0.8f;

    GameObject* sign = MakeObject("TopMachineText", machine->transform(), {0.0f, -0.02f, 0.0f});
    auto* text = sign->AddComponent<engine::TextMesh>();
    std::string label = orvane::GlobalStrings::CoinInserteText;
    for (char& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    text->SetText(label);
    text->SetFontSize(30);
    text->characterSize = 0.1f;
    text->SetColor(Color::FromHex(0xffb62e));
    text->SetSortingLayerName(kBackgroundElements);
    text->SetSortingOrder(7);
    sign->AddComponent<orvane::TopMachineText>();

    // Twinkles on the machine's shoulders come on one after another.
    const float offsets[] = {-1.75f, -1.95f, 1.75f, 1.95f};
    const float heights[] = {0.18f, -0.16f, 0.18f, -0.16f};
    for (int i = 0; i < 4; ++i) {
        GameObject* star = MakeObject("Twinkle", machine->transform(), {offsets[i], heights[i], 0.0f});
        auto* sprite = AddSprite(star, "Star4", Color::FromHex(0xffffff, 0.9f), kBackgroundElements, 8, 0.45f);
        sprite->SetSharedMaterial(engine::Material::DefaultAdditive());
        star->AddComponent<engine::Animator>()->SetController(TwinkleController());
        auto* light = star->AddComponent<orvane::BoardLight>();
        light->AnimationStartDelay = 0.8f + 0.45f * static_cast<float>(i);
        light->DelaySpriteEnabled = true;
    }
}

void BuildPlanet(Transform* parent, const std::string& name, Point centre, float diameter, Color body, Color air,
                 Vector2 speed) {
    GameObject* root = MakeObject(name, parent, ToVector3(centre));
    GameObject* atmosphere = MakeObject("Atmosphere", root->transform());
    AddSprite(atmosphere, "GlowSoft", air, kBackground, 2, diameter * 1.7f)
        ->SetSharedMaterial(engine::Material::DefaultAdditive());
    GameObject* planet = MakeObject("Planet", root->transform());
    AddSprite(planet, "DecorPlanetBody", body, kBackground, 3, diameter);
    GameObject* surface = MakeObject("MaskedSprite", planet->transform());
    auto* bands = surface->AddComponent<engine::MeshRenderer>();
    bands->mask = engine::SpriteLibrary::Get("Disc");
    bands->SetSortingLayerName(kBackground);
    bands->SetSortingOrder(4);
    bands->SetSharedMaterial(engine::Material::Create(name + "Surface", engine::BlendMode::Additive));
    bands->material()->SetMainTexture(engine::SpriteLibrary::Get("DecorPlanetBands"));
    bands->color = air.WithAlpha(0.9f);
    auto* scroll = surface->AddComponent<orvane::PlanetOffset>();
    scroll->Speed = speed;
    scroll->Tiling = {1.0f, 1.0f};
    // Each planet draws its look from the planet manager's tables on its
    // first frame; the tint and the scroll above stay its own.
    root->AddComponent<orvane::Planet>()->RandomizePlanet = true;
}

// A small light circling the big planet, endlessly, along markers round it.
void BuildSatellite(Transform* parent, Point planet, float radius) {
    constexpr int kMarkers = 8;
    constexpr float kOrbitSeconds = 14.0f;
    GameObject* orbit = MakeObject("SatelliteOrbit", parent, ToVector3(planet));
    GameObject* satellite = MakeObject("Satellite", parent, {planet.x + radius, planet.y, 0.0f});
    AddSprite(satellite, "Flare", Color::FromHex(0xb8f4ff, 0.85f), kBackground, 6, 0.55f)
        ->SetSharedMaterial(engine::Material::DefaultAdditive());
    auto* follow = satellite->AddComponent<orvane::FollowPath>();
    follow->OrbitTime = kOrbitSeconds;
    follow->OrbitStartTime = 0.5f;
    // Round and back to the start, so the loop closes where it began.
    for (int i = 0; i <= kMarkers; ++i) {
        const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(i) / kMarkers;
        GameObject* marker = MakeObject("OrbitPoint" + std::to_string(i), orbit->transform(),
                                        {radius * std::cos(angle), radius * 0.55f * std::sin(angle), 0.0f});
        marker->AddComponent<orvane::Point>();
        follow->path.emplace_back(marker->transform());
    }
}

void BuildSiren(Transform* parent, const std::string& name, Point at) {
    GameObject* siren = MakeObject(name, parent, ToVector3(at));
    GameObject* beam = MakeObject("Beam", siren->transform());
    AddSprite(beam, "Flare", Color(1.0f, 1.0f, 1.0f, 0.55f), kElements, 3, 1.5f)
        ->SetSharedMaterial(engine::Material::DefaultAdditive());
    GameObject* lamp = MakeObject("Lamp", siren->transform());
    AddSprite(lamp, "Glow", Color(1.0f, 1.0f, 1.0f, 0.8f), kElements, 4, 0.9f)
        ->SetSharedMaterial(engine::Material::DefaultAdditive());
    GameObject* cap = MakeObject("Cap", siren->transform());
    AddSprite(cap, "Disc", Color::FromHex(0xffffff, 0.9f), kElements, 5, 0.16f);
    siren->AddComponent<engine::Animator>()->SetController(LevelController(true));
    siren->AddComponent<orvane::Siren>();
}

// A small bulb whose colour follows the board level.
void BuildLevelLight(Transform* parent, Vector2 at) {
    GameObject* bulb = MakeObject("BoardBulb", parent, {at.x, at.y, 0.0f});
    AddSprite(bulb, "Glow", Color::White(), kElements, 4, 0.55f)->SetSharedMaterial(engine::Material::DefaultAdditive());
    bulb->AddComponent<engine::Animator>()->SetController(LevelController(false));
    bulb->AddComponent<orvane::ColorChangingLight>();
}

void BuildRailLights(Transform* decor) {
    GameObject* lights = MakeObject("RailLights", decor);
    // On the rail's arc, between the top-lane guides' reach and the straights.
    const Arc& rail = kOrbitRailArc;
    for (int i = 0; i <= 8; ++i) {
        const float degrees = 160.0f - 17.5f * static_cast<float>(i);
        const float radians = degrees * engine::Mathf::Deg2Rad;
        BuildLevelLight(lights->transform(), {rail.centre.x + rail.radii.x * std::cos(radians),
                                              rail.centre.y + rail.radii.y * std::sin(radians)});
    }
}

void BuildWallLights(Transform* decor) {
    GameObject* lights = MakeObject("WallLights", decor);
    for (float side : {-1.0f, 1.0f})
        for (float y = 2.6f; y <= 7.4f; y += 1.6f) BuildLevelLight(lights->transform(), {side * 7.55f, y});
}

// ---- Conveyor belts and lane lights ----------------------------------------------

// Chevron belts that show the way: up both orbit lanes (the vertical belts,
// scrolled along y) and down the inlanes' slant to the flippers (the
// horizontal belts, turned along the slant and scrolled along x). They are
// thin, lie under the walls and the ball, and nothing of them is solid.
constexpr Point kOrbitBeltCentre{-6.75f, 5.3f};  // the orbit lane's middle, under the siren
constexpr Vector2 kOrbitBeltSize{0.42f, 5.0f};
constexpr float kOrbitBeltChevrons = 10.0f;
constexpr Point kInlaneBeltCentre{-4.55f, -8.52f};  // halfway between the inlane guide and the slingshot
constexpr Vector2 kInlaneBeltSize{1.6f, 0.34f};
constexpr float kInlaneBeltChevrons = 4.0f;
constexpr float kInlaneSlantDegrees = -29.41f;  // the inlane guide's slant, towards the flipper
// Texture offset per frame; negative runs the chevrons the way they point.
constexpr float kBeltStep = -0.03f;

std::shared_ptr<engine::Material> BeltMaterial(const std::string& name, const char* tile, Vector2 tiling) {
    std::shared_ptr<engine::Material> material = engine::Material::Create(name, engine::BlendMode::Additive);
    material->SetMainTexture(engine::SpriteLibrary::Get(tile));
    material->SetMainTextureScale(tiling);
    return material;
}

void BuildBelt(Transform* parent, const std::string& name, Point at, float degrees, Vector2 size,
               const std::shared_ptr<engine::Material>& material, Color colour) {
    GameObject* belt = MakeObject(name, parent, ToVector3(at));
    belt->transform()->SetLocalRotation(engine::QuaternionZ(degrees));
    auto* quad = belt->AddComponent<engine::MeshRenderer>();
    quad->size = size;
    quad->color = colour;
    quad->SetSharedMaterial(material);
    quad->SetSortingLayerName(kBackgroundElements);
    quad->SetSortingOrder(3);
}

void BuildConveyorBelts(Transform* decor) {
    GameObject* belts = MakeObject("ConveyorBelts", decor);
    // Every belt of a direction shares its material, so the one animator moves them all.
    auto vertical = BeltMaterial("DecorBeltVertical", kBeltUpName, {1.0f, kOrbitBeltChevrons});
    auto horizontal = BeltMaterial("DecorBeltHorizontal", kBeltAcrossName, {kInlaneBeltChevrons, 1.0f});
    const Color orbit = Color::FromHex(0x35e8ff, 0.7f);
    const Color inlane = Color::FromHex(0xffb62e, 0.6f);
    BuildBelt(belts->transform(), "LeftOrbitBelt", kOrbitBeltCentre, 0.0f, kOrbitBeltSize, vertical, orbit);
    BuildBelt(belts->transform(), "RightOrbitBelt", Mirror(kOrbitBeltCentre), 0.0f, kOrbitBeltSize, vertical, orbit);
    BuildBelt(belts->transform(), "LeftInlaneBelt", kInlaneBeltCentre, kInlaneSlantDegrees, kInlaneBeltSize,
              horizontal, inlane);
    BuildBelt(belts->transform(), "RightInlaneBelt", Mirror(kInlaneBeltCentre), 180.0f - kInlaneSlantDegrees,
              kInlaneBeltSize, horizontal, inlane);
    auto* animator = belts->AddComponent<orvane::ConveyorBeltAnimator>();
    animator->VerticalConveyorBeltMaterial = vertical;
    animator->HorizontalConveyorBeltMaterial = horizontal;
    animator->VerticalOffsset = kBeltStep;
    animator->HorizontalOffset = kBeltStep;
}

// Lane lights stand in the outlanes and above the inlanes' slant; the board
// state manager swaps their sprite for the colour level.
constexpr Point kOutlaneLight{-6.92f, -6.3f};
constexpr Point kInlaneLight{-5.65f, -6.3f};
constexpr float kLaneLightScale = 0.9f;

// The manager stops recolouring at the first list without its looks, so the
// lights are only put up when there is a sprite for every level.
bool ConfigureLaneLightLooks(orvane::BoardStateManager& state) {
    if (state.LaneLightSprites.empty())
        for (const char* name : kLaneInsertNames) state.LaneLightSprites.push_back(engine::SpriteLibrary::Get(name));
    if (state.LaneLightSprites.size() < kLaneInsertNames.size()) return false;
    for (const engine::Sprite* sprite : state.LaneLightSprites)
        if (!sprite) return false;
    return true;
}

void BuildLaneLights(Transform* decor, orvane::BoardStateManager* state) {
    if (state && !ConfigureLaneLightLooks(*state)) return;
    engine::Sprite* look = engine::SpriteLibrary::Get(kLaneInsertNames[0]);
    if (state) {
        const int level = state->GetBaseState();
        if (level >= 0 && static_cast<std::size_t>(level) < state->LaneLightSprites.size())
            look = state->LaneLightSprites[static_cast<std::size_t>(level)];
    }
    GameObject* lights = MakeObject("LaneInserts", decor);
    const std::pair<const char*, Point> places[] = {{"LeftOutlaneLight", kOutlaneLight},
                                                    {"LeftInlaneLight", kInlaneLight},
                                                    {"RightInlaneLight", Mirror(kInlaneLight)},
                                                    {"RightOutlaneLight", Mirror(kOutlaneLight)}};
    for (const auto& [name, at] : places) {
        GameObject* light = MakeObject(name, lights->transform(), ToVector3(at));
        light->transform()->SetLocalScale({kLaneLightScale, kLaneLightScale, 1.0f});
        auto* sprite = light->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(look);
        sprite->SetSharedMaterial(engine::Material::DefaultAdditive());
        sprite->SetSortingLayerName(kBackgroundElements);
        sprite->SetSortingOrder(4);
        light->AddComponent<orvane::LaneLights>();
    }
}

// The grid takes the board colour and the balls' pushes; balls push it only
// while one is inside a grid area, so the area spans the whole table.
void BuildGrid(Transform* decor, orvane::BoardStateManager* state) {
    if (const engine::Template* part = engine::Resources::Load(content::kGridAreaTemplate)) {
        GameObject* area = engine::Instantiate(*part, decor);
        area->SetLayer(GlobalDeclarations::Layers::SceneObjects);
        if (auto* box = area->GetComponent<engine::BoxCollider2D>()) box->SetSize({15.6f, 27.4f});
    }

    GameObject* gridObject = GameObject::Find("BackgroundGrid");
    auto* grid = gridObject ? gridObject->GetComponent<engine::VectorGrid>() : nullptr;
    if (!grid) return;
    auto* look = gridObject->GetComponent<orvane::GridAppearance>();
    if (!look) {
        // A pale grid, so the level's neon tint decides its hue.
        grid->SetThickLineSpawnColor(Color(0.75f, 0.85f, 1.0f, 0.42f));
        look = gridObject->AddComponent<orvane::GridAppearance>();
        look->GridRadius = 11.0f;
    }
    if (!state) return;
    state->Grid = look;
    const int level = state->GetBaseState();
    if (level >= 0 && static_cast<std::size_t>(level) < state->NeonSprites.size())
        look->SetColor(state->NeonSprites[static_cast<std::size_t>(level)]);
}

}  // namespace

void BuildDecorFeatures(const LevelBoardParts& parts) {
    if (!parts.board) return;
    RegisterDecorSprites();
    orvane::BoardStateManager* state = orvane::BoardStateManager::Instance.Get();
    if (state) ConfigureNeonLooks(*state);

    GameObject* decor = MakeObject("Decor", parts.board);
    BuildTopMachine(decor->transform());

    GameObject* planets = MakeObject("Planets", decor->transform());
    BuildPlanet(planets->transform(), "PlanetBig", {-6.3f, 12.2f}, 5.2f, Color::FromHex(0x9a7cff),
                Color::FromHex(0xff3fd2, 0.35f), {0.012f, 0.0f});
    BuildPlanet(planets->transform(), "PlanetSmall", {6.9f, -2.2f}, 1.5f, Color::FromHex(0x6fe8ff),
                Color::FromHex(0x35e8ff, 0.3f), {-0.03f, 0.0f});

    BuildSatellite(planets->transform(), {-6.3f, 12.2f}, 3.4f);

    GameObject* sirens = MakeObject("Sirens", decor->transform());
    BuildSiren(sirens->transform(), "LeftSiren", kLeftSiren);
    BuildSiren(sirens->transform(), "RightSiren", Mirror(kLeftSiren));
    BuildRailLights(decor->transform());
    BuildWallLights(decor->transform());

    BuildBoardNeon(parts.board);
    GameObject* paths = MakeObject("CornerPaths", decor->transform());
    BuildCornerPath(paths->transform(), "LeftCornerPath", -1.0f, 1.2f);
    BuildCornerPath(paths->transform(), "RightCornerPath", 1.0f, 1.5f);
    BuildConveyorBelts(decor->transform());
    BuildLaneLights(decor->transform(), state);

    BuildGrid(decor->transform(), state);
}

}  // namespace content::board
