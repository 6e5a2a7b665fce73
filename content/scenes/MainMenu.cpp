// The main menu "MainMenu": deep space over a planet's rim, the player card at
// the top (level and rank, insignia, best score, name and leaderboard place),
// the game's name, a big LAUNCH button that closes the view and lets the
// preloaded board in, the six menu buttons and a row of small links.
//
// The menu works when it is the first scene of a run: it brings the sound
// manager, the progression controller, the inventory, the ad front and the
// leaderboard client with it; the persistent ones that already exist keep
// theirs and the new copies remove themselves.
#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/StartupLook.h"
#include "content/scenes/StartupScenes.h"
#include "content/ui/UiPieces.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/meta/AdManager.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/LeaderboardsController.h"
#include "game/missions/ProgressionController.h"
#include "game/ui/OrvaneMainMenuManager.h"
#include "game/ui/RankMirror.h"

namespace content::startup {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using orvane::GlobalDeclarations;
using orvane::OrvaneMainMenuManager;

constexpr const char* kLaunchPulse = "LaunchButtonPulse";
constexpr const char* kCardIntro = "PlayerCardIntro";
constexpr const char* kCloseScene = "MainMenuCloseScene";
// The closing animation covers the wait before the board comes in.
constexpr float kCloseSceneLength = 2.7f;
// The managers the menu shares with the board, as their owners build them.
constexpr std::string_view kManagerTemplates[] = {"Managers/MusicManager"};

// The rank insignia, lowest rank first; they double as badge graphics.
constexpr std::string_view kInsignia[] = {"Chevron", "Diamond", "Star4", "Hexagon", "Star", "Flare"};

// ---- Clips ---------------------------------------------------------------------

// LAUNCH swells and its halo brightens, over and over (in real time, so a
// frozen game never stills it).
engine::AnimatorController LaunchPulse() {
    constexpr float beat = 1.4f;
    AnimationClip pulse(kLaunchPulse, beat, true);
    const AnimationCurve swell({{0.0f, 1.0f}, {beat * 0.5f, 1.05f}, {beat, 1.0f}}, engine::CurveInterpolation::Smooth);
    pulse.Curve("", "localScale.x", swell).Curve("", "localScale.y", swell);
    pulse.Curve("Halo", "Image.color.a",
                AnimationCurve({{0.0f, 0.3f}, {beat * 0.5f, 0.8f}, {beat, 0.3f}}, engine::CurveInterpolation::Smooth));
    engine::AnimatorController controller;
    controller.name = kLaunchPulse;
    controller.Add(pulse);
    return controller;
}

// The card's insignia glows up once its data is in, then breathes.
engine::AnimatorController CardIntro() {
    constexpr float breath = 2.4f;
    AnimationClip glow(kCardIntro, breath, true);
    glow.Curve("Insignia/Glow", "Image.color.a",
               AnimationCurve({{0.0f, 0.25f}, {breath * 0.5f, 0.7f}, {breath, 0.25f}}, engine::CurveInterpolation::Smooth));
    const AnimationCurve swell({{0.0f, 1.0f}, {breath * 0.5f, 1.08f}, {breath, 1.0f}}, engine::CurveInterpolation::Smooth);
    glow.Curve("Insignia/Badge", "localScale.x", swell).Curve("Insignia/Badge", "localScale.y", swell);
    engine::AnimatorController controller;
    controller.name = kCardIntro;
    controller.Add(glow);
    return controller;
}

// The view closes over the wait for the board: a ring of light opens from
// LAUNCH, the screen darkens and "LAUNCHING" comes up.
engine::AnimatorController CloseSceneClip() {
    const float end = kCloseSceneLength;
    AnimationClip close(kCloseScene, end, false);
    close.Curve("Cover", "Image.color.a",
                AnimationCurve({{0.0f, 0.0f}, {end * 0.35f, 0.55f}, {end * 0.9f, 1.0f}, {end, 1.0f}},
                               engine::CurveInterpolation::Smooth));
    const AnimationCurve ring({{0.0f, 0.2f}, {end * 0.6f, 3.2f}, {end, 4.0f}}, engine::CurveInterpolation::Smooth);
    close.Curve("Ring", "localScale.x", ring).Curve("Ring", "localScale.y", ring);
    close.Curve("Ring", "Image.color.a",
                AnimationCurve({{0.0f, 0.0f}, {end * 0.15f, 0.9f}, {end * 0.7f, 0.4f}, {end, 0.0f}},
                               engine::CurveInterpolation::Smooth));
    close.Curve("Launching", "Text.color.a",
                AnimationCurve({{0.0f, 0.0f}, {end * 0.4f, 0.0f}, {end * 0.7f, 1.0f}, {end, 1.0f}},
                               engine::CurveInterpolation::Smooth));
    engine::AnimatorController controller;
    controller.name = kCloseScene;
    controller.Add(close);
    return controller;
}

// ---- Pieces ----------------------------------------------------------------------

RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
    return UiElement(name, parent, anchor, position, size);
}

engine::Text* Label(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size, const std::string& text, int fontSize, const Color& color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    engine::Text* label = ui::AddLabel(Rect(name, parent, anchor, position, size), text, fontSize, color);
    label->SetAlignment(alignment);
    return label;
}

// A glass button with a neon outline and its label, bound to a menu method.
engine::Button* MenuButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           Vector2 size, const std::string& text, int fontSize, const Color& color,
                           OrvaneMainMenuManager* menu, const std::string& method) {
    RectTransform* rect = Rect(name, parent, anchor, position, size);
    ui::AddImage(rect, "", Color(0.04f, 0.05f, 0.16f, 0.82f), true);
    ui::AddImage(ui::Stretched("Sheen", rect->transform()), "GradientVertical", color.WithAlpha(0.16f));
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->onClick.AddPersistentCall(menu, method);
    ui::AddNeonFrame(rect, color.WithAlpha(0.9f), 4.0f);
    RectTransform* labelRect = ui::Stretched("Label", rect->transform());
    ui::AddLabel(labelRect, text, fontSize, Color::White())->SetWrap(false);
    return button;
}

// ---- The player card -------------------------------------------------------------

void BuildPlayerCard(engine::Transform* canvas) {
    RectTransform* card = Rect("PlayerCard", canvas, {0.5f, 1.0f}, {0.0f, -230.0f}, {980.0f, 330.0f});
    ui::AddPanelLook(card, kCyan);
    auto* mirror = card->gameObject()->AddComponent<orvane::RankMirror>();
    auto* clips = card->gameObject()->AddComponent<engine::Animator>();
    clips->SetController(kCardIntro);
    mirror->SetAnimator(clips);

    // The insignia on the left, in a ring, over a soft glow.
    RectTransform* insignia = Rect("Insignia", card->transform(), {0.0f, 0.5f}, {165.0f, 0.0f}, {240.0f, 240.0f});
    ui::AddImage(Rect("Glow", insignia->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {330.0f, 330.0f}), "GlowSoft",
                 kCyan.WithAlpha(0.35f));
    ui::AddImage(Rect("Ring", insignia->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {230.0f, 230.0f}), "Ring",
                 kCyan.WithAlpha(0.85f));
    engine::Image* badge = ui::AddImage(Rect("Badge", insignia->transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                             {150.0f, 150.0f}),
                                        kInsignia[0], kAmber);
    mirror->PlayerRankBadge = badge;

    // Level and rank across the top, the name and the place below it.
    const float textLeft = 320.0f;
    mirror->PlayerRankAndLevel = Label("PlayerRankAndLevel", card->transform(), {0.0f, 1.0f}, {textLeft + 310.0f, -62.0f},
                                       {620.0f, 80.0f}, "LEVEL 1 RECRUIT", 58, kCyan, engine::TextAnchor::MiddleLeft);
    mirror->PlayerName = Label("PlayerName", card->transform(), {0.0f, 1.0f}, {textLeft + 230.0f, -140.0f},
                               {460.0f, 60.0f}, "Guest", 44, Color::White(), engine::TextAnchor::MiddleLeft);
    mirror->PlayerLeaderboardRank = Label("PlayerLeaderboardRank", card->transform(), {1.0f, 1.0f},
                                          {-110.0f, -140.0f}, {180.0f, 60.0f}, "#?", 48, kMagenta,
                                          engine::TextAnchor::MiddleRight);

    // The best score on a strip of its own.
    RectTransform* strip = Rect("BestScore", card->transform(), {0.0f, 0.0f}, {textLeft + 310.0f, 80.0f},
                                {620.0f, 100.0f});
    ui::AddImage(strip, "RoundedBox", Color(0.10f, 0.06f, 0.24f, 0.85f));
    Label("Caption", strip->transform(), {0.0f, 0.5f}, {130.0f, 0.0f}, {240.0f, 60.0f}, "BEST SCORE", 34,
          Color(0.78f, 0.68f, 1.0f), engine::TextAnchor::MiddleLeft);
    mirror->PlayerHighScore = Label("PlayerHighScore", strip->transform(), {1.0f, 0.5f}, {-180.0f, 0.0f},
                                    {340.0f, 80.0f}, "0", 60, kAmber, engine::TextAnchor::MiddleRight);
}

// ---- LAUNCH and the buttons ------------------------------------------------------

void BuildLaunch(engine::Transform* canvas, OrvaneMainMenuManager* menu) {
    RectTransform* button = Rect("LaunchButton", canvas, {0.5f, 0.45f}, {0.0f, 0.0f}, {680.0f, 210.0f});
    RectTransform* halo = Rect("Halo", button->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {980.0f, 480.0f});
    ui::AddImage(halo, "GlowSoft", kMagenta.WithAlpha(0.3f));
    ui::AddImage(button, "", kMagenta.WithAlpha(0.9f), true);
    ui::AddImage(ui::Stretched("Sheen", button->transform()), "GradientVertical", Color::White().WithAlpha(0.22f));
    halo->transform()->SetAsFirstSibling();
    ui::AddNeonFrame(button, Color::White().WithAlpha(0.85f), 5.0f);
    ui::AddLabel(ui::Stretched("Label", button->transform()), "LAUNCH", 96, Color::White());
    auto* press = button->gameObject()->AddComponent<engine::Button>();
    press->onClick.AddPersistentCall(menu, "LaunchGame");
    auto* pulse = button->gameObject()->AddComponent<engine::Animator>();
    pulse->SetController(kLaunchPulse);
    pulse->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    menu->LaunchButton = press;
}

void BuildMenuButtons(engine::Transform* canvas, OrvaneMainMenuManager* menu) {
    struct Entry {
        const char* name;
        const char* label;
        const char* method;
        Color color;
    };
    const Entry entries[] = {
        {"StatsButton", "STATS", "OpenStatsPopUp", kCyan},
        {"MissionsButton", "MISSIONS", "OpenMissionsPopUp", kCyan},
        {"ShopButton", "SHOP", "OpenMiniShopPopUp", kAmber},
        {"LogInButton", "LOG IN", "OpenLogInPopUp", kViolet},
        {"LeaderboardsButton", "LEADERBOARDS", "OpenLeaderboardsPopUp", kViolet},
        {"CreditsButton", "CREDITS", "OpenCreditsPopUp", kMagenta},
    };
    RectTransform* grid = Rect("MenuButtons", canvas, {0.5f, 0.0f}, {0.0f, 520.0f}, {960.0f, 460.0f});
    for (int i = 0; i < 6; ++i) {
        const Entry& e = entries[i];
        const float x = (i % 2 == 0) ? -240.0f : 240.0f;
        const float y = 155.0f - static_cast<float>(i / 2) * 155.0f;
        MenuButton(e.name, grid->transform(), {0.5f, 0.5f}, {x, y}, {450.0f, 125.0f}, e.label, 46, e.color, menu,
                   e.method);
    }
}

void BuildLinks(engine::Transform* canvas, OrvaneMainMenuManager* menu) {
    struct Entry {
        const char* name;
        const char* label;
        const char* method;
    };
    const Entry entries[] = {
        {"RegisterButton", "REGISTER", "RedirectToRegister"},
        {"CrowdfundingButton", "BACK KORVESSA", "OnKickstarterButtonPressed"},
        {"VantorPageButton", "VANTOR", "OnOpenVantorsFacebookPressed"},
        {"PublisherPageButton", "ROZADIRO", "OnOpenDravimosFacebookPressed"},
    };
    RectTransform* row = Rect("Links", canvas, {0.5f, 0.0f}, {0.0f, 120.0f}, {1000.0f, 90.0f});
    const float widths[] = {220.0f, 300.0f, 200.0f, 220.0f};
    float x = -500.0f;
    for (int i = 0; i < 4; ++i) {
        const float gap = 20.0f;
        const float centre = x + widths[i] * 0.5f;
        x += widths[i] + gap;
        MenuButton(entries[i].name, row->transform(), {0.5f, 0.5f}, {centre + 10.0f, 0.0f}, {widths[i], 76.0f},
                   entries[i].label, 28, Color(0.55f, 0.6f, 0.9f), menu, entries[i].method);
    }
}

// Over everything, hidden until LAUNCH.
GameObject* BuildCloseScene(engine::Transform* canvasParent) {
    GameObject* canvas = MakeCanvas("CloseSceneCanvas", canvasParent, 50);
    RectTransform* root = FullScreenElement("CloseScene", canvas->transform());
    // The cover takes every touch while the board comes in.
    ui::AddImage(ui::Stretched("Cover", root->transform()), "", kDeepSpace.WithAlpha(0.0f), true);
    RectTransform* ring = Rect("Ring", root->transform(), {0.5f, 0.45f}, {0.0f, 0.0f}, {700.0f, 700.0f});
    ui::AddImage(ring, "RingThin", kCyan.WithAlpha(0.0f));
    ring->transform()->SetLocalScale({0.2f, 0.2f, 1.0f});
    engine::Text* launching = Label("Launching", root->transform(), {0.5f, 0.45f}, {0.0f, 0.0f}, {900.0f, 140.0f},
                                    "LAUNCHING", 84, kCyan.WithAlpha(0.0f));
    (void)launching;
    auto* clips = root->gameObject()->AddComponent<engine::Animator>();
    clips->SetController(kCloseScene);
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

// ---- Managers ----------------------------------------------------------------------

void BuildManagers(GameObject* managers) {
    for (std::string_view path : kManagerTemplates)
        if (const engine::Template* manager = engine::Resources::Load(path)) engine::Instantiate(*manager);

    // Progress outlives the menu, so it stands at the root of the scene.
    auto* progression = MakeObject("ProgressionController", nullptr)->AddComponent<orvane::ProgressionController>();
    for (std::string_view sprite : kInsignia) {
        progression->BadgeLevelSprite.push_back(engine::SpriteLibrary::Get(sprite));
        progression->BlockRankBgSprite.push_back(engine::SpriteLibrary::Get("RoundedBox"));
    }
    MakeObject("Inventory", managers->transform())->AddComponent<orvane::InventoryManager>();
    MakeObject("AdManager", managers->transform())->AddComponent<orvane::AdManager>();
    MakeObject("Leaderboards", managers->transform())->AddComponent<orvane::LeaderboardsController>();
}

void BuildTitle() {
    GameObject* title = MakeObject("Title", nullptr, {0.0f, 2.35f, 0.0f});
    AddWorldText(title, "ORVANE", 110, 0.15f, kCyan);
    AddGlow(title, "Glow", "GlowSoft", kMagenta.WithAlpha(0.45f), {11.0f, 4.2f},
            GlobalDeclarations::SortingLayers::Default, 0);
    GameObject* subtitle = MakeObject("Subtitle", nullptr, {0.0f, 1.15f, 0.0f});
    AddWorldText(subtitle, "SPACE  PINBALL", 52, 0.085f, Color(0.85f, 0.8f, 1.0f));
}

void BuildMainMenu() {
    DeclareSortingLayers();
    MakeCamera("Main Camera", nullptr);
    BuildSpaceBackdrop(nullptr);
    BuildTwinklingStars(nullptr);
    BuildPlanet("Planet", nullptr, {0.0f, -17.0f, 0.0f}, 22.0f, Color::FromHex(0x0d1638), kViolet);
    BuildPlanet("Moon", nullptr, {3.35f, 3.75f, 0.0f}, 0.8f, Color::FromHex(0x4a2f7a), kMagenta);
    BuildTitle();

    GameObject* managers = MakeObject("Managers", nullptr);
    BuildManagers(managers);
    auto* menu = MakeObject("MainMenuManager", managers->transform())->AddComponent<OrvaneMainMenuManager>();
    menu->NextSceneName = std::string(GlobalDeclarations::Scenes::OrvaneBoard);

    GameObject* canvas = MakeCanvas("MenuCanvas", nullptr, 10);
    BuildPlayerCard(canvas->transform());
    BuildLaunch(canvas->transform(), menu);
    BuildMenuButtons(canvas->transform(), menu);
    BuildLinks(canvas->transform(), menu);
    menu->CloseScene = BuildCloseScene(nullptr);
}

}  // namespace

void RegisterMainMenu(engine::Registry& registry) {
    registry.Add<engine::AnimatorController>(kLaunchPulse, LaunchPulse());
    registry.Add<engine::AnimatorController>(kCardIntro, CardIntro());
    registry.Add<engine::AnimatorController>(kCloseScene, CloseSceneClip());
    registry.AddScene(std::string(GlobalDeclarations::Scenes::MainMenu), &BuildMainMenu);
}

}  // namespace content::startup
