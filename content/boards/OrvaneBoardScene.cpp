// The board scene "OrvaneBoard". In the order the game expects: the camera and
// the space behind the table, then the managers (each publishes itself when
// it wakes), then the HUD wired to the menus. The table itself comes from
// the level set-up once the managers are awake: the level template, then the
// base board, then the level board.
#include <string>
#include <string_view>

#include "content/boards/BoardContent.h"
#include "content/boards/NeonPieces.h"
#include "content/templates/TableTemplates.h"
#include "content/ui/BoardHud.h"
#include "engine/motion/CameraController2D.h"
#include "engine/motion/CameraNumericBoundaries.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/VectorGrid.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/TapInput.h"
#include "content/boards/LevelFeatures.h"
#include "game/enemies/CollateralDamageManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/FreezeLogic.h"
#include "game/meta/AdManager.h"
#include "game/meta/InventoryManager.h"
#include "game/missions/InGameTutorialsManager.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/ProgressionController.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardSettings.h"
#include "game/table/BoardStateManager.h"
#include "game/table/GameLogic2d.h"
#include "game/table/ScoreManager.h"
#include "game/ui/CameraZoom.h"
#include "game/ui/GameHudController.h"
#include "game/ui/MenuLogic2d.h"


namespace content::board {

namespace {

using orvane::GlobalDeclarations;

// The camera sees the whole board in a portrait view: 13.7 units above and
// below the centre, and the board's 7.8 to each side at 9:16.
constexpr float kBoardHalfHeight = 13.7f;
constexpr float kCameraSize = 13.7f;
const Color kSpace = Color::FromHex(0x03020a);

// The managers that come as templates of their own (their owners build them);
// a missing one is noted in the log and the board plays without it.
constexpr std::string_view kManagerTemplates[] = {"Managers/MusicManager", "Managers/PoolManager",
                                                  "Managers/AnimationsManager", "Managers/PlanetManager",
                                                  "Managers/PrefabManager", "Managers/PowerPanel"};
// The fingers on the screen, turned into flipper presses for TapInput.
constexpr std::string_view kTouchInputTemplate = "Input/TouchInput";

void DeclareSortingLayers() {
    if (engine::SortingLayer::layers().size() > 1) return;
    std::vector<std::string> names;
    for (std::string_view name : GlobalDeclarations::SortingLayerOrder) names.emplace_back(name);
    engine::SortingLayer::SetLayers(names);
}

void BuildCamera() {
    GameObject* centre = MakeObject("CameraCenter", nullptr);

    GameObject* cameraObject = MakeObject("Main Camera", nullptr, {0.0f, 0.0f, -10.0f});
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kCameraSize);
    camera->SetBackgroundColor(kSpace);
    auto* follow = cameraObject->AddComponent<engine::CameraController2D>();
    follow->horizontalFollowSmoothness = 0.25f;
    follow->verticalFollowSmoothness = 0.25f;
    auto* limits = cameraObject->AddComponent<engine::CameraNumericBoundaries>();
    limits->leftBoundary = -7.8f;
    limits->rightBoundary = 7.8f;
    limits->topBoundary = kBoardHalfHeight;
    limits->bottomBoundary = -kBoardHalfHeight;
    // The whole table already fills the screen: zooming out (multiball, the
    // second floor) would only show empty space round it.
    limits->limitZoom = true;
    auto* zoom = cameraObject->AddComponent<orvane::CameraZoom>();
    zoom->CameraCenter = centre;
    zoom->ZoomedOutSize = kCameraSize;
    zoom->ZoomedInSize = kCameraSize * 0.6f;
}

// Deep space behind the table, and the grid the balls ripple.
void BuildBackdrop() {
    GameObject* space = MakeObject("Space", nullptr);
    AddSprite(space, "SpaceBackground", Color::White(), GlobalDeclarations::SortingLayers::Background, 0)
        ->transform()
        ->SetLocalScale({1.8f, 1.8f, 1.0f});
    GameObject* nebula = MakeObject("Nebula", space->transform(), {-2.5f, 6.0f, 0.0f});
    AddSprite(nebula, "GlowSoft", Color::FromHex(0x8a5cff, 0.35f), GlobalDeclarations::SortingLayers::Background, 1,
              16.0f)
        ->SetSharedMaterial(engine::Material::DefaultAdditive());
    GameObject* haze = MakeObject("Haze", space->transform(), {3.0f, -6.5f, 0.0f});
    AddSprite(haze, "GlowSoft", Color::FromHex(0x1f7dff, 0.3f), GlobalDeclarations::SortingLayers::Background, 1,
              14.0f)
        ->SetSharedMaterial(engine::Material::DefaultAdditive());

    GameObject* gridObject = MakeObject("BackgroundGrid", nullptr);
    auto* grid = gridObject->AddComponent<engine::VectorGrid>();
    grid->size = {15.2f, 27.0f};
    grid->spacing = {0.6f, 0.6f};
    grid->thinLineAlpha = 0.3f;
    grid->SetThickLineSpawnColor(Color(0.2f, 0.45f, 1.0f, 0.45f));
    grid->SetSortingLayerName(GlobalDeclarations::SortingLayers::BackgroundElements);
    grid->ResetGrid();
}

GameObject* Manager(const std::string& name, Transform* parent) { return MakeObject(name, parent); }

// One colour per ball multiplier, cooler to hotter; the HUD and the floating
// multiplier signs take theirs from here.
std::vector<Color> MultiplierColors() {
    const std::uint32_t hexes[] = {0xffffff, 0x7dff6a, 0x35e8ff, 0xffb62e, 0xff7a1f, 0xff3fd2, 0x8a5cff, 0xff3f5a};
    std::vector<Color> colors;
    for (int i = 0; i < 32; ++i) colors.push_back(Color::FromHex(hexes[std::min(i, 7)]));
    return colors;
}

void BuildBoardState(Transform* managers) {
    auto* state = Manager("BoardStateManager", managers)->AddComponent<orvane::BoardStateManager>();
    // Per colour level: green, yellow, red, blue.
    state->BaseStateColors = {Color::FromHex(0x7dff6a), Color::FromHex(0xffeb04), Color::FromHex(0xff3f3f),
                              Color::FromHex(0x3f6bff)};
    state->BallLightColors = state->BaseStateColors;
    state->GlowColor = state->BaseStateColors;
    state->TrailColor = state->BaseStateColors;
    state->InteractableGridColors = {Color(0.2f, 0.45f, 1.0f, 0.45f)};
    state->InteractableGrid = engine::Material::Create("InteractableGrid");
    state->GridLight = engine::Material::Create("GridLight", engine::BlendMode::Additive);
    state->MultiplierColors = MultiplierColors();
    state->BackgroundGridName = "BackgroundGrid";
    // The HUD's multiplier glow: one soft glow (round and plain) per colour,
    // tinted by the HUD itself.
    engine::Sprite* glow = engine::SpriteLibrary::Get("Glow");
    for (std::vector<engine::Sprite*>* glows : {&state->GreenMultiplierGlows, &state->YellowMultiplierGlows,
                                                 &state->RedMultiplierGlows, &state->BlueMultiplierGlows})
        *glows = {glow, glow};

    // Flipper skins for the levels above green (green is the flippers' own).
    using engine::SpriteLibrary;
    state->YellowActive = SpriteLibrary::Get(content::FlipperSkinName(1, true));
    state->YellowInactive = SpriteLibrary::Get(content::FlipperSkinName(1, false));
    state->RedActive = SpriteLibrary::Get(content::FlipperSkinName(2, true));
    state->RedInactive = SpriteLibrary::Get(content::FlipperSkinName(2, false));
    state->BlueActive = SpriteLibrary::Get(content::FlipperSkinName(3, true));
    state->BlueInactive = SpriteLibrary::Get(content::FlipperSkinName(3, false));
    // The ball's sparks and smooth trail per level, and a rainbow ball's sparks.
    for (int level = 0; level < content::kColourLevels; ++level) {
        state->TrailParticles.push_back(SpriteLibrary::Get(content::BallTrailParticleName(level)));
        state->SmoothTrailSprites.push_back(SpriteLibrary::Get(content::BallSmoothTrailName(level)));
    }
    state->RainbowTrailParticle = SpriteLibrary::Get(content::kRainbowTrailParticle);
}

// The ball's looks: its sphere for a normal, the fourth and a rainbow ball,
// and a normal ball's glow per board colour level.
void GiveBallLooks(orvane::BallGenerator2d& generator) {
    generator.NormalBallTexture = engine::SpriteLibrary::Get(content::kNormalBallTexture);
    generator.HolyBallTexture = engine::SpriteLibrary::Get(content::kHolyBallTexture);
    generator.RainbowBallTexture = engine::SpriteLibrary::Get(content::kRainbowBallTexture);
    for (int level = 0; level < content::kColourLevels; ++level)
        generator.NormalBallEmissionColors.push_back(content::BallEmissionColour(level));
}

// The floating score: glyph digits and the time bonus's plus sign, plain
// outside rainbow mode and glowing warm during it; and the multiplier signs,
// whose number caps the ball multiplier.
void GiveScoreLooks(orvane::ScoreManager& score) {
    for (char digit = '0'; digit <= '9'; ++digit)
        score.Numbers.push_back(engine::SpriteLibrary::Get(std::string("Digit") + digit));
    for (int m = 0; m < content::kMultiplierSignCount; ++m)
        score.Multipliers.push_back(engine::SpriteLibrary::Get(content::MultiplierSignName(m)));
    score.PlusSign = engine::SpriteLibrary::Get("Plus");
    score.DefaultMaterial = engine::Material::Create("ScoreDigits");
    score.DefaultMaterial->SetColor(Color::FromHex(0xf2fbff));
    score.RainbowMaterial = engine::Material::Create("ScoreDigitsRainbow", engine::BlendMode::Additive);
    score.RainbowMaterial->SetColor(Color::FromHex(0xffb62e));
    score.RainbowMaterial->SetColor("_EmissionColor", Color::FromHex(0xff3fd2, 0.5f));
}

orvane::MenuLogic2d* BuildManagers() {
    GameObject* managers = MakeObject("Managers", nullptr);
    for (std::string_view path : kManagerTemplates)
        if (const engine::Template* manager = engine::Resources::Load(path)) engine::Instantiate(*manager);

    auto* logic = Manager("GameLogic", managers->transform())->AddComponent<orvane::GameLogic2d>();
    // The board opens behind the iris and starts itself: the player pressed
    // LAUNCH on the menu already, and the cannon takes the ball as soon as
    // it is armed.
    logic->AutoStart = true;

    auto* generator = Manager("BallGenerator", managers->transform())->AddComponent<orvane::BallGenerator2d>();
    generator->ballPrefab = engine::Resources::Load(content::kBallTemplate);
    GameObject* spawn = MakeObject("SpawnPoint", generator->transform(), {0.0f, 4.0f, 0.0f});
    generator->spawnPoints.emplace_back(spawn->transform());
    GiveBallLooks(*generator);

    GiveScoreLooks(*Manager("ScoreManager", managers->transform())->AddComponent<orvane::ScoreManager>());
    BuildBoardState(managers->transform());
    Manager("BoardSettings", managers->transform())->AddComponent<orvane::BoardSettings>();
    Manager("MissionManager", managers->transform())->AddComponent<orvane::OrvaneMissionManager>();
    Manager("MissionSystem", managers->transform())->AddComponent<orvane::MissionSystem>();
    Manager("InGameTutorials", managers->transform())->AddComponent<orvane::InGameTutorialsManager>();
    Manager("Inventory", managers->transform())->AddComponent<orvane::InventoryManager>();
    // The advertisement front: without it no reward button is ever usable.
    Manager("AdManager", managers->transform())->AddComponent<orvane::AdManager>();
    Manager("FreezeLogic", managers->transform())->AddComponent<orvane::FreezeLogic>();
    // Awake before the level board's targets start and look for their template.
    auto* enemies = Manager("Enemies", managers->transform())->AddComponent<orvane::EnemyManager>();
    enemies->ShootingTargetTemplate = EnemyShootingTargetTemplate();
    enemies->InvaderLayerMask = 1u << GlobalDeclarations::Layers::Invader;
    Manager("CollateralDamage", managers->transform())->AddComponent<orvane::CollateralDamageManager>();
    Manager("GameHud", managers->transform())->AddComponent<orvane::GameHudController>();
    // Progress outlives the board, so it stands at the root of the scene.
    MakeObject("ProgressionController", nullptr)->AddComponent<orvane::ProgressionController>();
    Manager("TapInput", managers->transform())->AddComponent<orvane::TapInput>();
    if (const engine::Template* touches = engine::Resources::Load(kTouchInputTemplate)) engine::Instantiate(*touches);
    auto* menus = Manager("Menus", managers->transform())->AddComponent<orvane::MenuLogic2d>();
    // Last of the managers: its start assembles the table.
    Manager("LevelManager", managers->transform())->AddComponent<orvane::SceneLevelManager>();
    return menus;
}

void BuildOrvaneBoard() {
    DeclareSortingLayers();
    BuildCamera();
    BuildBackdrop();
    orvane::MenuLogic2d* menus = BuildManagers();
    content::ui::BuildBoardHud(menus);
}

}  // namespace

void RegisterOrvaneBoardScene(engine::Registry& registry) {
    registry.AddScene(std::string(GlobalDeclarations::Scenes::OrvaneBoard), &BuildOrvaneBoard);
}

}  // namespace content::board
