// The title "SplashArt": deep space under a slowly shifting sky, over the rim
// of a planet with its drifting moon, the game's name growing in and glowing
// above it, and a START button that punches in and pulses for attention. A
// tap anywhere else restarts the pulse. The button goes on to the main menu,
// or on a first run to the flight that loads the first chapter.
#include <string>

#include "content/scenes/StartupLook.h"
#include "content/scenes/StartupScenes.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AdvanceIntroTouch.h"
#include "game/core/AnimatorEnabler.h"
#include "game/core/AppearWithPunch.h"
#include "game/core/BackgroundGradient.h"
#include "game/core/Blink.h"
#include "game/core/EnableButtonDelayed.h"
#include "game/core/LerpUIImageAlpha.h"
#include "game/core/ScaleLerp.h"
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
constexpr const char* kTitleSweep = "TitleSweep";
// Where a first run goes: the flight to the first chapter's board.
constexpr const char* kFirstRunScene = "Chapter1Loading";
// Seconds of real time before the start button takes a tap.
constexpr float kStartButtonReadyIn = 0.5f;

// The start button swells and its halo brightens, over and over.
engine::AnimatorController ButtonPulse() { return ButtonPulseClip(kButtonPulse, 1.2f, 1.07f, 0.25f, 0.75f); }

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

// A line of light sweeps out under the title once, then stays.
engine::AnimatorController TitleSweep() {
    constexpr float length = 0.7f;
    AnimationClip sweep(kTitleSweep, length, false);
    sweep.Curve("", "localScale.x", AnimationCurve({{0.0f, 0.0f}, {length, 1.0f}}, engine::CurveInterpolation::Smooth));
    sweep.Curve("", "Image.color.a", AnimationCurve({{0.0f, 1.0f}, {length * 0.6f, 1.0f}, {length, 0.7f}}));
    engine::AnimatorController controller;
    controller.name = kTitleSweep;
    controller.Add(sweep);
    return controller;
}

void BuildTitle() {
    GameObject* title = MakeObject("Title", nullptr, {0.0f, 3.4f, 0.0f});
    AddWorldText(title, "ORVANE", 110, 0.17f, kCyan);
    AddGlow(title, "Glow", "GlowSoft", kMagenta.WithAlpha(0.5f), {12.0f, 5.0f},
            GlobalDeclarations::SortingLayers::Default, 0);
    auto* breathing = title->AddComponent<engine::Animator>();
    breathing->SetController(kTitleGlow);

    // The name grows into place as the title opens.
    auto* grow = title->AddComponent<orvane::ScaleLerp>();
    grow->ScaleFrom = {0.7f, 0.7f, 1.0f};
    grow->LerpDuration = 0.8f;

    GameObject* subtitle = MakeObject("Subtitle", nullptr, {0.0f, 1.7f, 0.0f});
    AddWorldText(subtitle, "SPACE  PINBALL", 56, 0.1f, Color(0.85f, 0.8f, 1.0f));
    // A star over the last letter that twinkles off and on.
    GameObject* spark = MakeObject("Spark", nullptr, {3.1f, 4.6f, 0.0f});
    engine::SpriteRenderer* flare =
        AddGlow(spark, "Flare", "Flare", kAmber.WithAlpha(0.8f), {1.6f, 1.6f}, GlobalDeclarations::SortingLayers::Default, 1);
    auto* twinkle = spark->AddComponent<orvane::Blink>();
    twinkle->BlinkDuration = 0.9f;
    twinkle->BlinkingObject = flare->gameObject();
}

// The title's sky: a wash of colour over the top of the view that shifts
// slowly from violet to magenta to blue, fading to almost nothing below.
void BuildSkyWash() {
    GameObject* sky = MakeObject("SkyWash", nullptr);
    auto* quad = sky->AddComponent<engine::MeshRenderer>();
    quad->size = {9.6f, 16.8f};
    quad->SetSharedMaterial(engine::Material::Create("TitleSky", engine::BlendMode::Additive));
    quad->SetSortingLayerName(GlobalDeclarations::SortingLayers::Background);
    quad->SetSortingOrder(2);
    auto* gradient = sky->AddComponent<orvane::BackgroundGradient>();
    gradient->ColorDuration = 4.0f;
    gradient->GradientColors = {Color(0.18f, 0.06f, 0.32f, 1.0f), Color(0.28f, 0.04f, 0.22f, 1.0f),
                                Color(0.05f, 0.12f, 0.30f, 1.0f)};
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

// The title's entrance on its canvas: a flash that fades as the title opens,
// the sweep under the name, and the start button punching in, clickable once
// it has (so a tap meant for the intro does not start the game).
void AddTitleEntrance(engine::Transform* canvas) {
    engine::RectTransform* flash = FullScreenElement("EntranceFlash", canvas);
    AddImage(flash, "", Color(0.85f, 0.9f, 1.0f, 0.3f), false);
    auto* fade = flash->gameObject()->AddComponent<orvane::LerpUIImageAlpha>();
    fade->FromColor = Color(0.85f, 0.9f, 1.0f, 0.3f);
    fade->ToColor = Color(0.85f, 0.9f, 1.0f, 0.0f);
    fade->DisableAtEnd = true;

    engine::RectTransform* sweep = UiElement("TitleSweep", canvas, {0.5f, 0.65f}, {0.0f, 0.0f}, {760.0f, 26.0f});
    AddImage(sweep, "LineSoft", kMagenta, false);
    sweep->gameObject()->AddComponent<engine::Animator>()->SetController(kTitleSweep);
    sweep->gameObject()->AddComponent<orvane::AnimatorEnabler>()->Delay = 0.5f;

    // The button pulses (its animator owns its scale), so the punch moves a
    // frame around it.
    engine::Transform* button = canvas->Find("StartButton");
    if (!button) return;
    engine::RectTransform* punch = UiElement("StartButtonPunch", canvas, {0.5f, 0.2f}, {0.0f, 0.0f}, {600.0f, 180.0f});
    auto* buttonRect = engine::RectTransform::Of(button->gameObject());
    button->SetParent(punch->transform(), false);
    buttonRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    buttonRect->SetAnchoredPosition({0.0f, 0.0f});
    auto* appear = punch->gameObject()->AddComponent<orvane::AppearWithPunch>();
    appear->PunchAmount = 0.25f;
    appear->LerpDuration = 0.6f;
    appear->DelayStartSeconds = 0.2f;
    button->gameObject()->AddComponent<orvane::EnableButtonDelayed>()->EnableIn = kStartButtonReadyIn;
}

void BuildSplashArt() {
    DeclareSortingLayers();
    MakeCamera("Main Camera", nullptr);
    BuildSpaceBackdrop(nullptr);
    BuildSkyWash();
    BuildTwinklingStars(nullptr);
    BuildPlanet("Planet", nullptr, {0.0f, -15.5f, 0.0f}, 20.0f, Color::FromHex(0x0d1638), kCyan);
    BuildMoon("Moon", {-3.0f, -1.6f, 0.0f}, 1.3f);
    BuildTitle();
    GameObject* canvas = MakeCanvas("TitleCanvas", nullptr, 10);
    BuildStartButton(canvas->transform());
    AddTitleEntrance(canvas->transform());
}

}  // namespace

void RegisterSplashArt(engine::Registry& registry) {
    registry.Add<engine::AnimatorController>(kButtonPulse, ButtonPulse());
    registry.Add<engine::AnimatorController>(kTitleGlow, TitleGlow());
    registry.Add<engine::AnimatorController>(kTitleSweep, TitleSweep());
    registry.AddScene(std::string(GlobalDeclarations::Scenes::SplashArt), &BuildSplashArt);
}

}  // namespace content::startup
