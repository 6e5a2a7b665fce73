// The title "SplashArt": deep space over the rim of a planet, the game's name
// glowing above it and a START button that pulses for attention. A tap
// anywhere else restarts the pulse. The button goes on to the board, or on
// a first run to the flight that loads the first chapter.
#include <string>

#include "content/scenes/StartupLook.h"
#include "content/scenes/StartupScenes.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AdvanceIntroTouch.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/PressStartButton.h"

namespace content::startup {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using orvane::GlobalDeclarations;

constexpr const char* kButtonPulse = "StartButtonPulse";
constexpr const char* kTitleGlow = "TitleGlow";
// Where a first run goes: the flight to the first chapter's board.
constexpr const char* kFirstRunScene = "Chapter1Loading";

// The start button swells and its halo brightens, over and over.
engine::AnimatorController ButtonPulse() {
    constexpr float beat = 1.2f;
    AnimationClip pulse(kButtonPulse, beat, true);
    const AnimationCurve swell({{0.0f, 1.0f}, {beat * 0.5f, 1.07f}, {beat, 1.0f}}, engine::CurveInterpolation::Smooth);
    pulse.Curve("", "localScale.x", swell).Curve("", "localScale.y", swell);
    pulse.Curve("Halo", "Image.color.a",
                AnimationCurve({{0.0f, 0.25f}, {beat * 0.5f, 0.75f}, {beat, 0.25f}}, engine::CurveInterpolation::Smooth));
    engine::AnimatorController controller;
    controller.name = kButtonPulse;
    controller.Add(pulse);
    return controller;
}

// The title's glow breathes slowly.
engine::AnimatorController TitleGlow() {
    constexpr float breath = 3.0f;
    AnimationClip glow(kTitleGlow, breath, true);
    glow.Curve("Glow", "SpriteRenderer.color.a",
               AnimationCurve({{0.0f, 0.6f}, {breath * 0.5f, 1.0f}, {breath, 0.6f}}, engine::CurveInterpolation::Smooth));
    engine::AnimatorController controller;
    controller.name = kTitleGlow;
    controller.Add(glow);
    return controller;
}

void BuildTitle() {
    GameObject* title = MakeObject("Title", nullptr, {0.0f, 3.4f, 0.0f});
    AddWorldText(title, "ORVANE", 110, 0.17f, kCyan);
    AddGlow(title, "Glow", "GlowSoft", kMagenta.WithAlpha(0.5f), {12.0f, 5.0f},
            GlobalDeclarations::SortingLayers::Default, 0);
    auto* breathing = title->AddComponent<engine::Animator>();
    breathing->SetController(kTitleGlow);

    GameObject* subtitle = MakeObject("Subtitle", nullptr, {0.0f, 1.7f, 0.0f});
    AddWorldText(subtitle, "SPACE  PINBALL", 56, 0.1f, Color(0.85f, 0.8f, 1.0f));
    AddGlow(MakeObject("Spark", nullptr, {3.1f, 4.6f, 0.0f}), "Flare", "Flare", kAmber.WithAlpha(0.8f), {1.6f, 1.6f},
            GlobalDeclarations::SortingLayers::Default, 1);
}

void BuildStartButton(engine::Transform* canvas) {
    // Behind the button: a tap anywhere else restarts the button's pulse.
    engine::RectTransform* catcher = FullScreenElement("TouchAnywhere", canvas);
    AddImage(catcher, "", Color(0.0f, 0.0f, 0.0f, 0.0f), true);
    auto* anywhere = catcher->gameObject()->AddComponent<engine::Button>();
    auto* advance = catcher->gameObject()->AddComponent<orvane::AdvanceIntroTouch>();
    anywhere->onClick.AddPersistentCall(advance, "DoTouch");

    engine::RectTransform* button = UiElement("StartButton", canvas, {0.5f, 0.2f}, {0.0f, 0.0f}, {600.0f, 180.0f});
    engine::RectTransform* halo = UiElement("Halo", button->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 420.0f});
    AddImage(halo, "GlowSoft", kMagenta.WithAlpha(0.25f), false);
    AddImage(button, "RoundedBox", kMagenta, true);
    // The button draws over its halo.
    halo->transform()->SetAsFirstSibling();
    engine::RectTransform* label = UiElement("Label", button->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 150.0f});
    AddLabel(label, "START", 84, Color::White());

    auto* pulse = button->gameObject()->AddComponent<engine::Animator>();
    pulse->SetController(kButtonPulse);
    pulse->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    advance->SkipButton = button->gameObject();

    auto* start = button->gameObject()->AddComponent<orvane::PressStartButton>();
    start->NextSceneName = std::string(GlobalDeclarations::Scenes::MainMenu);
    start->FirstTimeNextSceneName = kFirstRunScene;
    auto* press = button->gameObject()->AddComponent<engine::Button>();
    press->onClick.AddPersistentCall(start, "LoadNextScene");
}

void BuildSplashArt() {
    DeclareSortingLayers();
    MakeCamera("Main Camera", nullptr);
    BuildSpaceBackdrop(nullptr);
    BuildTwinklingStars(nullptr);
    BuildPlanet("Planet", nullptr, {0.0f, -15.5f, 0.0f}, 20.0f, Color::FromHex(0x0d1638), kCyan);
    BuildPlanet("Moon", nullptr, {-3.0f, -1.6f, 0.0f}, 1.1f, Color::FromHex(0x4a2f7a), kMagenta);
    BuildTitle();
    GameObject* canvas = MakeCanvas("TitleCanvas", nullptr, 10);
    BuildStartButton(canvas->transform());
}

}  // namespace

void RegisterSplashArt(engine::Registry& registry) {
    registry.Add<engine::AnimatorController>(kButtonPulse, ButtonPulse());
    registry.Add<engine::AnimatorController>(kTitleGlow, TitleGlow());
    registry.AddScene(std::string(GlobalDeclarations::Scenes::SplashArt), &BuildSplashArt);
}

}  // namespace content::startup
