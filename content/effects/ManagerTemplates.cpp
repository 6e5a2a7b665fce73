// The board's effect managers, for the board scene to instantiate: the pool
// with its manager, the board animations with their animation objects, and
// the planet and prefab singletons.

#include <string>
#include <vector>

#include "content/effects/EffectKit.h"
#include "content/effects/EffectTemplates.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/motion/SpawnPool.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/core/AnimationsManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/PlanetManager.h"
#include "game/core/PrefabManager.h"
#include "game/core/VantorPoolManager.h"
#include "game/table/PowerPanelController.h"

namespace content::fx {

namespace {

using GD = orvane::GlobalDeclarations;

// Each name is used twice: RegisterManagerTemplates files the controller under it, and the builder
// gives it to the Animator. Using the constant in both places keeps the two from drifting apart.
constexpr const char* kRadar = "Effects/Radar";
constexpr const char* kTimeAdded = "Effects/TimeAdded";
constexpr const char* kSaverClaw = "Effects/SaverClaw";
constexpr const char* kRainbow = "Effects/Rainbow";

// Where the board shows them, in board units (the board spans about ±7.8 × ±13.7).
const engine::Vector3 kRadarPosition{0.0f, 9.5f, 0.0f};
const engine::Vector3 kTimeAddedPosition{0.0f, 7.0f, 0.0f};
const engine::Vector3 kClawPosition{0.0f, -10.8f, 0.0f};
// Half the span of the rainbow's frame, just inside the board's own half extents. BuildRainbow
// doubles them for the strips' scales: 27 along the sides and 15.2 across the top.
constexpr float kBoardHalfWidth = 7.6f;
constexpr float kBoardHalfHeight = 13.5f;

// ---- The pool ------------------------------------------------------------------

// Every template the getters ask for, so the pool knows them from the start.
std::vector<std::string> PooledTemplateNames() {
    std::vector<std::string> names = {
        GD::BallExplosionAnimation, GD::BaseExplosion, GD::BasePieces, GD::BaseShortCircuit, GD::IceBlockPrefab,
        GD::IceBlockMelt, GD::BurnPrefab, GD::CoinAppearanceParticles, GD::CoinPrefab, GD::EnergyBallPrefab,
        GD::RedCoinPrefab, GD::FireBallTransformation, GD::CoinCollectParticles, GD::FlyingCoinParticles,
        GD::GrabStarEffect, GD::ImpactSparklesLarge, GD::ImpactSparklesLargeRainbow, GD::ImpactSparklesMediumRainbow,
        GD::ImpactSparklesSmallRainbow, GD::ImpactSparklesMedium, GD::ImpactSparklesSmall, GD::LaserImpactSparkleGreen,
        GD::LaserImpactSparkleRed, GD::LaserImpactSparkleYellow, GD::LaserImpactSparkleBlue,
        GD::LaserImpactSparkleRainbow, GD::InteractableLightsActivate, GD::MultiplierRootPrefab, GD::NormalBallVsEnemy,
        GD::RockHitEffect, GD::RockHitSplatter, GD::ScoreRootPrefab, GD::SpitExplosionParticles, GD::BossBlueParticles,
        GD::BossOrangeParticles, GD::SpitParticles, GD::SpitShot, GD::SplatterPrefab, GD::StarCollectParticle,
        GD::StarExplosionParticles, GD::TargetLockPrefab, GD::BoxPrefab, GD::WormPrefab, GD::RainbowTransformPrefab};
    // Block life templates share a base name with the number appended, so this adds four names
    // ending in 0 to 3.
    for (int life = 0; life <= 3; ++life) names.push_back(GD::BlockLifeBase + std::to_string(life));
    return names;
}

engine::GameObject* BuildPoolManager() {
    engine::GameObject* root = engine::GameObject::Create(GD::MainPoolName);
    // The pool before its manager, so the manager finds it when it wakes.
    auto* pool = root->AddComponent<engine::SpawnPool>();
    pool->poolName = GD::MainPoolName;
    // The templates go in before the manager is added, so it can't wake beside an empty pool.
    for (const std::string& name : PooledTemplateNames()) pool->AddTemplate(name);
    root->AddComponent<orvane::VantorPoolManager>();
    return root;
}

// ---- Board animations --------------------------------------------------------------

// A curve that keeps its object on until `end`, then switches it off, so a
// later call shows the animation again from its start.
void SwitchOffAt(engine::AnimationClip& clip, float end) {
    // Steps holds 1 until the end time and then drops to 0, where a plain curve would slide
    // through the values between. Callers pass their clip's full length, so no other curve is cut
    // short.
    clip.Curve("", "active", engine::AnimationCurve::Steps({{0.0f, 1.0f}, {end, 0.0f}}));
}

// Three rings spread one after another while an arrow sweeps round. Curves reach their parts by
// child name, so the ring names and Sweep must match the children BuildRadar makes.
engine::AnimatorController RadarController() {
    // Has to outlast the last ring, which starts at 0.7 and finishes at 1.7. A fourth ring would
    // run to 2.05 and need a longer clip.
    constexpr float kLength = 1.8f;
    engine::AnimationClip clip("RadarPing", kLength);
    for (int i = 0; i < 3; ++i) {
        const float start = 0.35f * static_cast<float>(i);
        const std::string ring = "Ring" + std::to_string(i);
        for (const char* axis : {"localScale.x", "localScale.y"})
            clip.Curve(ring, axis, engine::AnimationCurve({{start, 0.2f}, {start + 1.0f, 4.0f}}));
        // A ring is brightest as it begins to grow. Ring1 climbs to 0.9 by 0.35 seconds, then
        // fades to nothing by 1.35, just as it reaches its full size of 4.
        clip.Curve(ring, "SpriteRenderer.color.a",
                   engine::AnimationCurve({{0.0f, 0.0f}, {start, 0.9f}, {start + 1.0f, 0.0f}}));
    }
    // Two full clockwise turns, 720 degrees in 1.8 seconds or 400 a second, while the arrow fades
    // out.
    clip.Curve("Sweep", "localEulerAngles.z", engine::AnimationCurve({{0.0f, 0.0f}, {kLength, -720.0f}}));
    clip.Curve("Sweep", "SpriteRenderer.color.a", engine::AnimationCurve({{0.0f, 0.8f}, {kLength, 0.0f}}));
    SwitchOffAt(clip, kLength);
    engine::AnimatorController controller;
    controller.name = kRadar;
    controller.Add(std::move(clip));
    return controller;
}

// The label pops in, floats upward and fades, with a glow behind it. The clip moves Label rather
// than the root, so its heights are offsets from kTimeAddedPosition: 7.0 - 0.4 = 6.6 at the start
// and 7.0 + 1.2 = 8.2 at the end.
engine::AnimatorController TimeAddedController() {
    constexpr float kLength = 1.6f;
    engine::AnimationClip clip("TimeAdded", kLength);
    clip.Curve("Label", "localPosition.y", engine::AnimationCurve({{0.0f, -0.4f}, {kLength, 1.2f}},
                                                                  engine::CurveInterpolation::Smooth));
    clip.Curve("Label", "TextMesh.color.a",
               engine::AnimationCurve({{0.0f, 0.0f}, {0.15f, 1.0f}, {1.1f, 1.0f}, {kLength, 0.0f}}));
    // Overshoots to 1.3 at 0.2 seconds before settling at 1.0. The last key is at 0.35, so the
    // size holds from there to the end.
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip.Curve("Label", axis, engine::AnimationCurve({{0.0f, 0.5f}, {0.2f, 1.3f}, {0.35f, 1.0f}}));
    clip.Curve("Glow", "SpriteRenderer.color.a", engine::AnimationCurve({{0.0f, 0.0f}, {0.15f, 0.7f}, {kLength, 0.0f}}));
    SwitchOffAt(clip, kLength);
    engine::AnimatorController controller;
    controller.name = kTimeAdded;
    controller.Add(std::move(clip));
    return controller;
}

// One second, played in real time while the game stands still: the claw
// drops onto the drain, closes on the saver ball's spot and pulls back up.
engine::AnimatorController SaverClawController() {
    constexpr float kLength = 1.0f;
    engine::AnimationClip clip("SaverClawGrab", kLength);
    // Heights are offsets from kClawPosition, so the claw comes down from y -6.8 to -10.8, rests
    // for 0.2 seconds and goes back up. The first key matches the height BuildSaverClaw gives the
    // claw, so it doesn't jump when the clip begins.
    clip.Curve("Claw", "localPosition.y",
               engine::AnimationCurve({{0.0f, 4.0f}, {0.4f, 0.0f}, {0.6f, 0.0f}, {kLength, 4.0f}},
                                      engine::CurveInterpolation::Smooth));
    // Both pincers stay open at 35 degrees until the claw has landed at 0.4 and are shut to 5
    // degrees by 0.55, before the lift begins at 0.6. With no later key they stay shut on the way
    // up. The signs are opposite because each pincer opens outward on its own side.
    clip.Curve("Claw/PincerLeft", "localEulerAngles.z",
               engine::AnimationCurve({{0.0f, -35.0f}, {0.4f, -35.0f}, {0.55f, -5.0f}}));
    clip.Curve("Claw/PincerRight", "localEulerAngles.z",
               engine::AnimationCurve({{0.0f, 35.0f}, {0.4f, 35.0f}, {0.55f, 5.0f}}));
    clip.Curve("Spot", "SpriteRenderer.color.a",
               engine::AnimationCurve({{0.0f, 0.0f}, {0.4f, 0.0f}, {0.5f, 0.9f}, {kLength, 0.0f}}));
    // No SwitchOffAt here, unlike the radar and the time label: the object stays active after the
    // clip has run, until something else switches it off.
    engine::AnimatorController controller;
    controller.name = kSaverClaw;
    controller.Add(std::move(clip));
    return controller;
}

// The board's edges glow through the rainbow for as long as rainbow mode lasts.
engine::AnimatorController RainbowController() {
    constexpr float kLength = 1.5f;
    engine::AnimationClip clip("RainbowCycle", kLength, true);
    const char* edges[] = {"Left", "Right", "Top"};
    for (int e = 0; e < 3; ++e) {
        // Each edge a third of the cycle behind the last.
        const float shift = static_cast<float>(e) / 3.0f;
        // Builds one colour channel as seven keys a sixth of a cycle apart. Shift and phase are
        // whole thirds, so a key lands on every peak and trough of the wave. The first and last
        // keys are one full cycle apart and get the same value, so the loop closes without a jump.
        auto channel = [&](float phase) {
            engine::AnimationCurve curve;
            for (int k = 0; k <= 6; ++k) {
                const float t = static_cast<float>(k) / 6.0f;
                float x = t + shift + phase;
                // Keeps only the fraction. The cast truncates, which works because x is never
                // negative: the largest sum, 1 + 2/3 + 2/3, is about 2.33 and becomes 0.33.
                // Rounding near a whole number does no harm, as the wave is 0 on both sides of the
                // join.
                x -= static_cast<float>(static_cast<int>(x));
                // A triangle wave: up over the first half of the hue circle, down over the second.
                const float v = x < 0.5f ? x * 2.0f : (1.0f - x) * 2.0f;
                // Channels run from 0.25 to 1, so none goes fully dark. At time 0 the left edge
                // has red at x 0, giving 0.25, and green and blue at 1/3 and 2/3, where v is 2/3
                // for both, giving 0.75.
                curve.AddKey(t * kLength, 0.25f + 0.75f * v);
            }
            return curve;
        };
        clip.Curve(edges[e], "SpriteRenderer.color.r", channel(0.0f));
        clip.Curve(edges[e], "SpriteRenderer.color.g", channel(1.0f / 3.0f));
        clip.Curve(edges[e], "SpriteRenderer.color.b", channel(2.0f / 3.0f));
    }
    engine::AnimatorController controller;
    controller.name = kRainbow;
    controller.Add(std::move(clip));
    return controller;
}

engine::GameObject* BuildRadar(engine::GameObject* parent) {
    engine::GameObject* radar = Child(parent, "RadarAnimation", kRadarPosition);
    for (int i = 0; i < 3; ++i) Layer(radar, "Ring" + std::to_string(i), "RingThin", kLime.WithAlpha(0.0f), 0.2f, true);
    engine::SpriteRenderer* sweep = Layer(radar, "Sweep", "Arrow", kLime.WithAlpha(0.8f), 1.2f, true);
    sweep->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    radar->AddComponent<engine::Animator>()->SetController(kRadar);
    // Built switched off. Switching it on gives one ping, after which the clip turns it off again.
    radar->SetActive(false);
    return radar;
}

engine::GameObject* BuildTimeAdded(engine::GameObject* parent) {
    engine::GameObject* timeAdded = Child(parent, "TimeAddedAnimation", kTimeAddedPosition);
    Layer(timeAdded, "Glow", "GlowSoft", kCyan.WithAlpha(0.0f), 3.0f, true, kEffectOrder, kPopUpLayer);
    engine::GameObject* label = Child(timeAdded, "Label");
    auto* text = label->AddComponent<engine::TextMesh>();
    text->SetText("+TIME");
    text->SetFontSize(60);
    text->characterSize = 0.18f;
    text->fontStyle = engine::FontStyle::Bold;
    text->SetColor(kCyan.WithAlpha(0.0f));
    text->SetSortingLayerName(kPopUpLayer);
    text->SetSortingOrder(kEffectOrder + 1);
    timeAdded->AddComponent<engine::Animator>()->SetController(kTimeAdded);
    timeAdded->SetActive(false);
    return timeAdded;
}

engine::GameObject* BuildSaverClaw(engine::GameObject* parent) {
    engine::GameObject* saver = Child(parent, "SaverBallAnimation", kClawPosition);
    Layer(saver, "Spot", "Glow", kCyan.WithAlpha(0.0f), 1.6f, true, kEffectOrder, "BoardElements");
    // Cable, hub and pincers all hang from this one object, so the clip's single height curve
    // moves them together.
    engine::GameObject* claw = Child(saver, "Claw", engine::Vector3(0.0f, 4.0f, 0.0f));
    engine::SpriteRenderer* cable = Layer(claw, "Cable", "CapsuleVertical", kSteel, 1.0f, false, kEffectOrder, "BoardElements");
    cable->transform()->SetLocalScale(engine::Vector3(0.12f, 4.0f, 1.0f));
    cable->transform()->SetLocalPosition(engine::Vector3(0.0f, 2.4f, 0.0f));
    Layer(claw, "Hub", "Hexagon", kSteel, 0.55f, false, kEffectOrder + 1, "BoardElements");
    Layer(claw, "HubGlow", "Glow", kCyan.WithAlpha(0.6f), 1.0f, true, kEffectOrder, "BoardElements");
    for (float side : {-1.0f, 1.0f}) {
        // The side mirrors the offsets: -1 puts the left hinge at x -0.18 and 1 puts the right one
        // at 0.18. The names must match the paths in the clip.
        engine::GameObject* pincer = Child(claw, side < 0 ? "PincerLeft" : "PincerRight",
                                           engine::Vector3(0.18f * side, -0.15f, 0.0f));
        // The pincer is the hinge and the blade hangs 0.3 below it, so turning the pincer swings
        // the blade. The stretch is on the blade alone and leaves the hinge unscaled.
        engine::GameObject* blade = Child(pincer, "Blade", engine::Vector3(0.12f * side, -0.3f, 0.0f));
        blade->transform()->SetLocalScale(engine::Vector3(0.14f, 0.6f, 1.0f));
        AddSprite(blade, "CapsuleVertical", kCyan, "BoardElements", kEffectOrder + 2, false);
    }
    auto* animator = saver->AddComponent<engine::Animator>();
    animator->SetController(kSaverClaw);
    // It plays while the game's clock is stopped.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    saver->SetActive(false);
    return saver;
}

engine::GameObject* BuildRainbow(engine::GameObject* parent) {
    engine::GameObject* rainbow = Child(parent, "RainbowAnimation");
    struct Edge {
        const char* name;
        const char* sprite;
        engine::Vector3 position;
        engine::Vector3 scale;
    };
    // The names are the paths RainbowController animates. There is no strip along the bottom.
    const Edge edges[] = {
        {"Left", "CapsuleVertical", {-kBoardHalfWidth, 0.0f, 0.0f}, {0.5f, 2.0f * kBoardHalfHeight, 1.0f}},
        {"Right", "CapsuleVertical", {kBoardHalfWidth, 0.0f, 0.0f}, {0.5f, 2.0f * kBoardHalfHeight, 1.0f}},
        {"Top", "Capsule", {0.0f, kBoardHalfHeight, 0.0f}, {2.0f * kBoardHalfWidth, 0.5f, 1.0f}},
    };
    for (const Edge& e : edges) {
        engine::GameObject* edge = Child(rainbow, e.name, e.position);
        edge->transform()->SetLocalScale(e.scale);
        // The clip overwrites the magenta as it plays; it has no alpha curve, so the 0.85 stays.
        AddSprite(edge, e.sprite, kMagenta.WithAlpha(0.85f), "BackgroundElements", 5, true);
    }
    rainbow->AddComponent<engine::Animator>()->SetController(kRainbow);
    rainbow->SetActive(false);
    return rainbow;
}

engine::GameObject* BuildAnimationsManager() {
    engine::GameObject* root = engine::GameObject::Create("AnimationsManager");
    auto* manager = root->AddComponent<orvane::AnimationsManager>();
    // The manager gets direct references to its four children, which are all inactive at this
    // point.
    manager->RadarAnimation = BuildRadar(root);
    manager->TimeAddedAnimation = BuildTimeAdded(root);
    manager->SaverBallAnimation = BuildSaverClaw(root);
    manager->RainbowAnimation = BuildRainbow(root);
    return root;
}

// ---- Planets and prefabs -----------------------------------------------------------

engine::GameObject* BuildPlanetManager() {
    engine::GameObject* root = engine::GameObject::Create("PlanetManager");
    auto* planets = root->AddComponent<orvane::PlanetManager>();
    // Entry i of the three tables is one look: body, atmosphere, surface.
    struct Look {
        const char* body;
        const char* atmosphere;
        const char* surface;
    };
    const Look looks[] = {
        {"Ball", "GlowSoft", "Smoke"},
        {"Disc", "Glow", "GradientRadial"},
        {"Circle", "GlowSoft", "GradientVertical"},
        {"Ball", "Glow", "GradientHorizontal"},
        {"Disc", "GlowSoft", "Hexagon"},
    };
    // Pushing to all three tables in each pass keeps them the same length and in step, so a new
    // look needs just one more row above.
    for (const Look& look : looks) {
        planets->PlanetSprites.push_back(engine::SpriteLibrary::Get(look.body));
        planets->Atmospheres.push_back(engine::SpriteLibrary::Get(look.atmosphere));
        planets->SurfaceTextures.push_back(engine::SpriteLibrary::Get(look.surface));
    }
    return root;
}

// The power-up panel: converts a launched ball's power-up into the saver ball.
engine::GameObject* BuildPowerPanel() {
    engine::GameObject* root = engine::GameObject::Create("PowerPanel");
    root->AddComponent<orvane::PowerPanelController>();
    return root;
}

engine::GameObject* BuildPrefabManager() {
    engine::GameObject* root = engine::GameObject::Create("PrefabManager");
    root->AddComponent<orvane::PrefabManager>();
    return root;
}

}  // namespace

void RegisterManagerTemplates(engine::Registry& registry) {
    // The controllers are built right here and filed before the templates, so every name a builder
    // gives an Animator is already known. The templates are passed as functions, not as finished
    // objects.
    registry.Add<engine::AnimatorController>(kRadar, RadarController());
    registry.Add<engine::AnimatorController>(kTimeAdded, TimeAddedController());
    registry.Add<engine::AnimatorController>(kSaverClaw, SaverClawController());
    registry.Add<engine::AnimatorController>(kRainbow, RainbowController());
    registry.AddTemplate("Managers/PoolManager", &BuildPoolManager);
    registry.AddTemplate("Managers/AnimationsManager", &BuildAnimationsManager);
    registry.AddTemplate("Managers/PlanetManager", &BuildPlanetManager);
    registry.AddTemplate("Managers/PrefabManager", &BuildPrefabManager);
    registry.AddTemplate("Managers/PowerPanel", &BuildPowerPanel);
}

}  // namespace content::fx
