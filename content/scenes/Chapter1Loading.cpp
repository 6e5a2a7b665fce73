// "Chapter1Loading", the first run's way to the board. Two parts of one
// scene: the flight, where the first chapter's planet grows out of the stars
// under its name behind a blinking sight; then the arrival over the planet,
// its landing lights coming on, which loads the board ("Chapter1BaseBoard")
// while "LOADING" types out its dots and the screen turns white.
//
// The flight's last frame arms the switch (an animation event), the switch
// brings in the arrival and its camera, and the arrival starts the load.
#include <string>

#include "content/scenes/StartupLook.h"
#include "content/scenes/StartupScenes.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/BlinkAndGoAway.h"
#include "game/core/BlinkAsymmetric.h"
#include "game/core/EnableSceneActivator.h"
#include "game/core/GameObjectEnabler.h"
#include "game/core/MovingText.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/LoadNextScene.h"
#include "game/core/LoadNextSceneActivator.h"
#include "game/core/SceneActivator.h"

namespace content::startup {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using orvane::GlobalDeclarations;

constexpr const char* kSceneName = "Chapter1Loading";
constexpr const char* kBoardScene = "Chapter1BaseBoard";
constexpr const char* kFlight = "Chapter1Flight";
constexpr const char* kFlightCue = "Chapter1FlightCue";
constexpr const char* kLoadingPulse = "LoadingPulse";
constexpr float kFlightSeconds = 2.4f;

// The planet swells from a point of light to fill the lower view, its name
// fading in over it.
engine::AnimatorController Flight() {
    AnimationClip flight(kFlight, kFlightSeconds, false);
    const AnimationCurve grow({{0.0f, 0.2f}, {kFlightSeconds, 9.0f}}, engine::CurveInterpolation::Smooth);
    flight.Curve("Planet", "localScale.x", grow).Curve("Planet", "localScale.y", grow);
    flight.Curve("Planet", "localPosition.y", AnimationCurve::Linear(0.0f, 1.5f, kFlightSeconds, -6.0f));
    flight.Curve("ChapterName", "TextMesh.color.a",
                 AnimationCurve({{0.0f, 0.0f}, {0.6f, 0.0f}, {1.2f, 1.0f}, {kFlightSeconds, 1.0f}}));
    engine::AnimatorController controller;
    controller.name = kFlight;
    controller.Add(flight);
    return controller;
}

// At the flight's end the switch to the arrival is armed. The cue is a clip
// of its own on an object of its own, since arming it switches that object off.
engine::AnimatorController FlightCue() {
    AnimationClip cue(kFlightCue, kFlightSeconds, false);
    cue.Event(kFlightSeconds - 0.05f, "EnableSceneActivatorGameObject");
    engine::AnimatorController controller;
    controller.name = kFlightCue;
    controller.Add(cue);
    return controller;
}

engine::AnimatorController LoadingPulse() {
    AnimationClip pulse(kLoadingPulse, 1.0f, true);
    pulse.Curve("", "TextMesh.color.a",
                AnimationCurve({{0.0f, 0.35f}, {0.5f, 1.0f}, {1.0f, 0.35f}}, engine::CurveInterpolation::Smooth));
    engine::AnimatorController controller;
    controller.name = kLoadingPulse;
    controller.Add(pulse);
    return controller;
}

struct Part {
    GameObject* root;
    GameObject* camera;
};

Part BuildFlightPart(GameObject* switcher) {
    GameObject* root = MakeObject("Flight", nullptr);
    GameObject* camera = MakeCamera("FlightCamera", root->transform())->gameObject();
    BuildSpaceBackdrop(root->transform());
    BuildWarpStars(root->transform(), 9.0f);
    BuildPlanet("Planet", root->transform(), {0.0f, 1.5f, 0.0f}, 1.0f, Color::FromHex(0x10244a), kCyan);
    GameObject* name = MakeObject("ChapterName", root->transform(), {0.0f, 4.2f, 0.0f});
    AddWorldText(name, "CHAPTER 1", 80, 0.12f, Color::White().WithAlpha(0.0f));
    // The course locks on: a sight over the far planet blinks through the
    // flight and is gone as it ends.
    GameObject* sight = MakeObject("TargetSight", root->transform(), {0.0f, 1.5f, 0.0f});
    AddSprite(sight, "RingThin", kAmber.WithAlpha(0.9f), GlobalDeclarations::SortingLayers::UI, 2, {1.4f, 1.4f});
    sight->AddComponent<orvane::BlinkAndGoAway>()->TimesToBlink = 4;

    root->AddComponent<engine::Animator>()->SetController(kFlight);
    GameObject* cue = MakeObject("SwitchCue", root->transform());
    cue->AddComponent<engine::Animator>()->SetController(kFlightCue);
    cue->AddComponent<orvane::EnableSceneActivator>()->SceneActivatorGameObject = switcher;
    return {root, camera};
}

Part BuildArrivalPart() {
    GameObject* root = MakeObject("Arrival", nullptr);
    GameObject* camera = MakeCamera("ArrivalCamera", root->transform())->gameObject();
    camera->SetActive(false);
    BuildSpaceBackdrop(root->transform());
    BuildTwinklingStars(root->transform());
    BuildPlanet("Surface", root->transform(), {0.0f, -14.0f, 0.0f}, 24.0f, Color::FromHex(0x10244a), kCyan);
    GameObject* arrived = MakeObject("Arrived", root->transform(), {0.0f, -1.0f, 0.0f});
    AddWorldText(arrived, "IN ORBIT", 64, 0.09f, kCyan);
    arrived->AddComponent<engine::Animator>()->SetController(kLoadingPulse);

    // Landing lights on the surface, switched on as the arrival opens; the
    // beacon flashes briefly and waits long.
    GameObject* lights = MakeObject("LandingLights", root->transform(), {0.0f, -4.6f, 0.0f});
    GameObject* beacon = MakeObject("Beacon", lights->transform());
    AddGlow(beacon, "Glow", "Flare", kAmber, {1.2f, 1.2f}, GlobalDeclarations::SortingLayers::BackgroundElements, 9);
    auto* flash = lights->AddComponent<orvane::BlinkAsymmetric>();
    flash->BlinkingObject = beacon;
    flash->BlinkDurationOff = 0.25f;  // shown
    flash->BlinkDurationOn = 0.9f;    // hidden
    lights->SetActive(false);
    root->AddComponent<orvane::GameObjectEnabler>()->ToEnable = {engine::Ref<GameObject>(lights)};

    // Under the white screen: the load, typed out dot by dot.
    GameObject* labels = MakeCanvas("LoadingCanvas", root->transform(), 50);
    engine::RectTransform* line = UiElement("Loading", labels->transform(), {0.5f, 0.36f}, {0.0f, 0.0f}, {520.0f, 80.0f});
    engine::Text* text = AddLabel(line, "LOADING", 52, kCyan);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    text->SetWrap(false);
    auto* typing = line->gameObject()->AddComponent<orvane::MovingText>();
    typing->TheText = text;
    typing->InitialText = "LOADING ";
    typing->AddThisToTheText = ".";
    typing->Delay = 0.2f;

    // The white screen the board comes in behind.
    GameObject* canvas = MakeCanvas("TransitionCanvas", root->transform(), 100);
    engine::Image* screen = AddImage(FullScreenElement("TransitionScreen", canvas->transform()), "",
                                     Color(1.0f, 1.0f, 1.0f, 0.0f), false);
    GameObject* loader = MakeObject("NextSceneLoader", root->transform());
    loader->AddComponent<orvane::LoadNextScene>()->TransitionScreen = screen;
    loader->SetActive(false);
    MakeObject("LoadStarter", root->transform())->AddComponent<orvane::LoadNextSceneActivator>()->NextSceneLoader =
        loader;
    root->SetActive(false);
    return {root, camera};
}

void BuildChapter1Loading() {
    DeclareSortingLayers();
    GameObject* switcher = MakeObject("PartSwitch", nullptr);
    auto* activator = switcher->AddComponent<orvane::SceneActivator>();
    switcher->SetActive(false);

    const Part flight = BuildFlightPart(switcher);
    const Part arrival = BuildArrivalPart();
    activator->PreviousScene = flight.root;
    activator->PreviousSceneCamera = flight.camera;
    activator->NextScene = arrival.root;
    activator->NextSceneCamera = arrival.camera;
}

// The first chapter's board is the open-ended board.
void BuildChapter1BaseBoard() {
    engine::Runtime* runtime = engine::Runtime::Current();
    const engine::SceneBuilder* board =
        runtime ? runtime->registry().FindScene(GlobalDeclarations::Scenes::OrvaneBoard) : nullptr;
    if (!board || !*board) {
        engine::Log::Error(std::string(kBoardScene) + ": the board scene is not registered");
        return;
    }
    (*board)();
}

}  // namespace

void RegisterChapter1Loading(engine::Registry& registry) {
    registry.Add<engine::AnimatorController>(kFlight, Flight());
    registry.Add<engine::AnimatorController>(kFlightCue, FlightCue());
    registry.Add<engine::AnimatorController>(kLoadingPulse, LoadingPulse());
    registry.AddScene(kSceneName, &BuildChapter1Loading);
    registry.AddScene(kBoardScene, &BuildChapter1BaseBoard);
}

}  // namespace content::startup
