// The board's touch input: the handler that turns fingers into flipper
// presses (with its ring of finger markers) and the swipe that tilts the
// board. The board scene instantiates "Input/TouchInput" beside its
// TapInput; the split between the halves is the board camera's centre.
//
// A marker is a glowing ring where the finger rests: it pops in, breathes
// while held and bursts outwards when the finger lifts, in real time so it
// still answers while the game is paused. Its collider is a trigger the
// finger can pick (a touch landing on a marker still vanishing takes that
// marker over); as a trigger nothing on the table ever bumps into it.
//
// The centre line is a point on the main camera, so the halves stay the
// screen's halves wherever the camera looks.
#include <string>

#include "content/scenes/StartupLook.h"
#include "content/scenes/StartupScenes.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/input/Gestures.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "game/core/FingerShadow.h"
#include "game/core/FingerTouch.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MutliFingersScreenTouch.h"
#include "game/core/SwipeInput.h"

namespace content::startup {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::GameObject;
using orvane::GlobalDeclarations;

constexpr const char* kMarkerTemplate = "Input/FingerMarker";
constexpr const char* kRigTemplate = "Input/TouchInput";
constexpr const char* kMarkerClips = "FingerMarker";
// A finger's marker, in board units.
constexpr float kMarkerSize = 1.3f;
constexpr int kMarkers = 10;
// The part of a marker a landing finger picks: the ring, a little generous.
constexpr float kMarkerPickRadius = 0.6f;
// Markers stand on the layer ray casts pass through, so nothing of the game's
// own queries meets them; on the board it is the one layer fingers pick on
// (the table's wide trigger zones lie under every point a finger can land).
constexpr int kMarkerLayer = 2;

AnimationClip& Scale(AnimationClip& clip, const AnimationCurve& curve) {
    return clip.Curve("", "localScale.x", curve).Curve("", "localScale.y", curve);
}

// Clips in the order the marker reads them: appear, idle, vanish.
engine::AnimatorController MarkerClips() {
    const float s = kMarkerSize;
    AnimationClip appear("FingerAppear", 0.18f, false);
    Scale(appear, AnimationCurve({{0.0f, s * 0.5f}, {0.12f, s * 1.12f}, {0.18f, s}}));
    appear.Curve("", "SpriteRenderer.color.a", AnimationCurve::Constant(1.0f));
    appear.Curve("Glow", "SpriteRenderer.color.a", AnimationCurve::Linear(0.0f, 0.9f, 0.18f, 0.5f));

    AnimationClip idle("FingerIdle", 0.9f, true);
    Scale(idle, AnimationCurve::Constant(s));
    idle.Curve("", "SpriteRenderer.color.a", AnimationCurve::Constant(1.0f));
    idle.Curve("Glow", "SpriteRenderer.color.a",
               AnimationCurve({{0.0f, 0.5f}, {0.45f, 0.8f}, {0.9f, 0.5f}}, engine::CurveInterpolation::Smooth));

    AnimationClip vanish("FingerVanish", 0.25f, false);
    Scale(vanish, AnimationCurve::Linear(0.0f, s, 0.25f, s * 1.6f));
    vanish.Curve("", "SpriteRenderer.color.a", AnimationCurve::Linear(0.0f, 1.0f, 0.25f, 0.0f));
    vanish.Curve("Glow", "SpriteRenderer.color.a", AnimationCurve::Linear(0.0f, 0.6f, 0.25f, 0.0f));

    engine::AnimatorController controller;
    controller.name = kMarkerClips;
    controller.Add(appear).Add(idle).Add(vanish);
    return controller;
}

GameObject* BuildFingerMarker() {
    GameObject* marker = MakeObject("FingerMarker", nullptr);
    AddSprite(marker, "Ring", kCyan, GlobalDeclarations::SortingLayers::UIPlus1, 10, {kMarkerSize, kMarkerSize});
    AddGlow(marker, "Glow", "Glow", kCyan.WithAlpha(0.5f), {1.8f, 1.8f}, GlobalDeclarations::SortingLayers::UIPlus1, 9);
    auto* clips = marker->AddComponent<engine::Animator>();
    clips->SetController(kMarkerClips);
    clips->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    auto* pick = marker->AddComponent<engine::CircleCollider2D>();
    // In the marker's own units, which its clips scale by kMarkerSize.
    pick->SetRadius(kMarkerPickRadius / kMarkerSize);
    pick->SetIsTrigger(true);
    marker->SetLayer(kMarkerLayer);
    marker->AddComponent<orvane::FingerTouch>();
    marker->AddComponent<orvane::FingerShadow>();
    return marker;
}

// The centre line's marker: on the main camera, in front of it, or at the
// rig's own place when the scene has no camera yet.
GameObject* BuildScreenCenter(GameObject* rig) {
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    if (!camera) return MakeObject("ScreenCenter", rig->transform());
    return MakeObject("ScreenCenter", camera->transform(), {0.0f, 0.0f, 10.0f});
}

GameObject* BuildTouchInput() {
    GameObject* rig = MakeObject("TouchInput", nullptr);
    auto* touches = rig->AddComponent<orvane::MutliFingersScreenTouch>();
    touches->touchGameObject = engine::Resources::Load(kMarkerTemplate);
    touches->ScreenCenter = BuildScreenCenter(rig);
    touches->TouchObjectCanvas = rig->transform();
    touches->PoolSize = kMarkers;
    rig->AddComponent<orvane::SwipeInput>();
    if (engine::GestureRecognizer* gestures = engine::Gestures::Recognizer())
        gestures->pickableLayers = 1u << kMarkerLayer;
    return rig;
}

}  // namespace

void RegisterTouchInput(engine::Registry& registry) {
    registry.Add<engine::AnimatorController>(kMarkerClips, MarkerClips());
    registry.AddTemplate(kMarkerTemplate, &BuildFingerMarker);
    registry.AddTemplate(kRigTemplate, &BuildTouchInput);
}

}  // namespace content::startup
