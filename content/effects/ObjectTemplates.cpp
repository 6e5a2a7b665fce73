// Pooled board objects that stay out until their user returns them: coins,
// energy atoms, the invaders' spit shot, the target lock, the time box and
// the worm boss. Their looks are built here; the coins and the atom carry
// their own behaviours and triggers, the rest get theirs where their classes
// live.

#include <cmath>
#include <string>
#include <vector>

#include "content/boards/LevelFeatures.h"
#include "content/effects/EffectKit.h"
#include "content/effects/EffectPlayback.h"
#include "content/effects/EffectTemplates.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/SkeletonData.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/Coin2d.h"
#include "game/board/EnergyBall.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/EnemyProjectile.h"

namespace content::fx {

namespace {

using GD = orvane::GlobalDeclarations;

constexpr const char* kObjectLayer = "BoardElements";
// The base for the draw order of the board objects here: halos sit one below it, the shot's trail
// two below, the atom's sparks three above.
constexpr int kObjectOrder = 20;

// ---- Coins and the energy atom: their behaviours drive the looks below, so
// each one's parts are where the behaviour looks for them (the coin's own
// sprite and its "Shadow"; the atom's skeleton body with "Atom" inside it, and
// the "AtomAppear", "AtomExplode" and "Electricity" sparks). Their triggers
// start off: the behaviours switch them on once the object is shown.

constexpr int kCoinPixels = 128;
// Serves the drawn face and the trigger alike. The face is 128 pixels at 128 pixels per unit, so
// one unit wide, and this radius is half of that.
constexpr float kCoinRadius = 0.5f;

// A coin face drawn in its own colours (the coin's tint is white while it lies
// on the board, and fades in flight): a rimmed disc with a star stamped in.
engine::Sprite CoinFace(const std::string& name, engine::Color face, engine::Color rim) {
    engine::PixelCanvas canvas(kCoinPixels, kCoinPixels);
    const float half = 0.5f;
    engine::ShapeStyle body;
    body.color = face;
    body.innerBrightness = 0.85f;
    body.rimWidth = 0.18f;
    body.glowStrength = 0.0f;
    // Shapes are given as distance functions, negative inside and positive outside. Stopping at
    // 0.92 of the radius, 0.46, leaves a margin before the edge of the canvas.
    canvas.DrawShape([](engine::Vector2 p) { return engine::PixelCanvas::Circle(p, kCoinRadius * 0.92f); }, half, body);
    engine::ShapeStyle edge;
    edge.color = rim;
    edge.innerBrightness = 1.0f;
    edge.glowStrength = 0.0f;
    // A ring centred on radius 0.4 and reaching 0.05 to either side. A point 0.42 from the centre
    // gives 0.02 - 0.05 = -0.03 and is painted; one at 0.46 gives 0.01 and lies outside.
    canvas.DrawShape([](engine::Vector2 p) { return std::fabs(glm::length(p) - kCoinRadius * 0.8f) - 0.05f; }, half,
                     edge);
    engine::ShapeStyle mark;
    mark.color = rim;
    mark.innerBrightness = 1.0f;
    mark.glowStrength = 0.0f;
    // The points reach out to 0.3, short of the ring's inner edge at 0.35, and the star is drawn
    // last so it lies on top.
    const std::vector<engine::Vector2> star = engine::PixelCanvas::StarPoints(5, 0.3f, 0.13f);
    canvas.DrawShape([&star](engine::Vector2 p) { return engine::PixelCanvas::Polygon(p, star); }, half, mark);
    return canvas.ToSprite(name, static_cast<float>(kCoinPixels));
}

std::string CoinFaceSprite(const std::string& templateName, engine::Color face, engine::Color rim) {
    const std::string name = templateName + "Face";
    // Every coin built comes through here, so the recipe is added just the first time, and later
    // calls under the same name keep the first colours. The recipe captures the colours by value
    // because it may run after this call has returned.
    if (!engine::SpriteLibrary::HasRecipe(name))
        engine::SpriteLibrary::AddRecipe(name, [face, rim](const std::string& n) { return CoinFace(n, face, rim); });
    return name;
}

engine::GameObject* BuildCoin(const std::string& name, engine::Color face, engine::Color rim) {
    engine::GameObject* root = Root(name);
    root->SetTag(std::string(GD::Tags::Currency));
    root->SetLayer(GD::Layers::SceneObjects);
    AddSprite(root, CoinFaceSprite(name, face, rim), kWhite, kObjectLayer, kObjectOrder);
    // The halo under the coin stands for its shadow on the glass.
    Layer(root, "Shadow", "GlowSoft", face.WithAlpha(0.6f), 2.0f, true, kObjectOrder - 1, kObjectLayer);
    auto* trigger = root->AddComponent<engine::CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(kCoinRadius);
    trigger->SetEnabled(false);
    // Added last, with the sprite, the shadow and the trigger already in place for it to find.
    root->AddComponent<orvane::Coin2d>();
    return root;
}

// The atom's body: it pops in, breathes while it waits and shrinks away.
const engine::SkeletonData& EnergyAtomSkeleton() {
    // Built on the first call and shared by every atom. Each atom's skeleton is given a pointer to
    // it, so it must not be a local that goes away with the builder.
    static const engine::SkeletonData data = [] {
        engine::SkeletonData d;
        d.name = "EnergyAtom";
        engine::SkeletonLook enter;
        enter.startScale = 0.0f;
        enter.endScale = 1.0f;
        enter.startAlpha = 0.0f;
        enter.swing = 25.0f;
        enter.cycles = 0.5f;
        d.Add("enter", 0.5f, enter);
        engine::SkeletonLook idle;
        idle.pulse = engine::Vector3(0.08f, 0.08f, 0.0f);
        idle.bob = engine::Vector3(0.0f, 0.05f, 0.0f);
        idle.cycles = 1.0f;
        d.Add("idle", 1.2f, idle);
        // Starts at scale 1, where enter ended, so the body doesn't jump, and ends both invisible
        // and at zero size 0.4 seconds later.
        engine::SkeletonLook exit;
        exit.startScale = 1.0f;
        exit.endScale = 0.0f;
        exit.endAlpha = 0.0f;
        exit.swing = -40.0f;
        exit.cycles = 0.5f;
        d.Add("exit", 0.4f, exit);
        return d;
    }();
    return data;
}

engine::GameObject* BuildEnergyBall() {
    engine::GameObject* root = Root(GD::EnergyBallPrefab);
    root->SetTag(std::string(GD::Tags::Currency));
    root->SetLayer(GD::Layers::SceneObjects);
    // Scales everything below, the trigger included: its radius of 0.6 becomes 0.42 on the board.
    root->transform()->SetLocalScale(engine::Vector3(0.7f, 0.7f, 1.0f));

    engine::GameObject* body = Child(root, "Skeleton");
    AddSprite(body, "Ball", kIce, kObjectLayer, kObjectOrder + 1);
    body->transform()->SetLocalScale(engine::Vector3(0.55f, 0.55f, 1.0f));
    auto* skeleton = body->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(&EnergyAtomSkeleton());

    // The atom's halo and orbits, shown with its body.
    engine::GameObject* atom = Child(body, "Atom");
    // Undoes the body's 0.55 so the halo and orbits can be sized in the root's units: 0.55 times
    // 1/0.55 is 1. As children of the body they still follow it.
    atom->transform()->SetLocalScale(engine::Vector3(1.0f / 0.55f, 1.0f / 0.55f, 1.0f));
    Layer(atom, "Halo", "Glow", kCyan.WithAlpha(0.7f), 2.0f, true, kObjectOrder - 1, kObjectLayer);
    // Three tilted orbits, each turning at its own pace.
    const float tilts[] = {0.0f, 60.0f, 120.0f};
    const float speeds[] = {200.0f, -150.0f, 250.0f};
    for (int i = 0; i < 3; ++i) {
        // The orbit object carries the rotation and its ring carries the squash, so the electron
        // beside the ring is turned but not flattened.
        engine::GameObject* orbit = Child(atom, "Orbit" + std::to_string(i));
        orbit->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, tilts[i]));
        engine::GameObject* ring = Child(orbit, "Ring");
        ring->transform()->SetLocalScale(engine::Vector3(1.3f, 0.45f, 1.0f));
        AddSprite(ring, "RingThin", (i == 1 ? kMagenta : kCyan).WithAlpha(0.9f), kObjectLayer, kObjectOrder, true);
        // Half the ring's 1.3 width, which puts the electron at the tip of the ellipse.
        engine::GameObject* electron = Child(orbit, "Electron", engine::Vector3(0.65f, 0.0f, 0.0f));
        electron->transform()->SetLocalScale(engine::Vector3(0.18f, 0.18f, 1.0f));
        AddSprite(electron, "Glow", kWhite, kObjectLayer, kObjectOrder + 2, true);
        AddSpin(root, orbit->transform(), speeds[i]);
    }

    // Each of the three spark groups sits under its own named child, so they can be set off
    // separately.
    Burst appear;
    appear.sprite = "Spark";
    appear.count = 18;
    appear.speedMin = 0.5f;
    appear.speedMax = 1.6f;
    appear.color = kCyan;
    appear.color2 = kIce;
    appear.endColor = kViolet;
    appear.layer = kObjectLayer;
    appear.order = kObjectOrder + 3;
    AddBurst(Child(root, "AtomAppear"), "Sparks", appear);

    Burst explode;
    explode.sprite = "Star4";
    explode.count = 24;
    explode.speedMin = 2.0f;
    explode.speedMax = 4.5f;
    explode.sizeMin = 0.15f;
    explode.sizeMax = 0.3f;
    explode.color = kWhite;
    explode.color2 = kCyan;
    explode.endColor = kMagenta;
    explode.stretch = 0.04f;
    explode.layer = kObjectLayer;
    explode.order = kObjectOrder + 3;
    engine::GameObject* explosion = Child(root, "AtomExplode");
    AddBurst(explosion, "Burst", explode);

    Burst sparks;
    sparks.sprite = "Spark";
    // No opening burst, just a stream: 60 a second for 0.5 seconds is about 30 arcs. Each lives
    // 0.1 to 0.2 seconds, so some 6 to 12 are out at once.
    sparks.count = 0;
    sparks.rate = 60.0f;
    sparks.duration = 0.5f;
    sparks.lifeMin = 0.1f;
    sparks.lifeMax = 0.2f;
    sparks.speedMin = 3.0f;
    sparks.speedMax = 6.0f;
    sparks.stretch = 0.05f;
    sparks.color = kIce;
    sparks.color2 = kCyan;
    sparks.layer = kObjectLayer;
    sparks.order = kObjectOrder + 3;
    AddBurst(Child(root, "Electricity"), "Arcs", sparks);

    auto* trigger = root->AddComponent<engine::CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.6f);
    trigger->SetEnabled(false);
    auto* energy = root->AddComponent<orvane::EnergyBall>();
    energy->EnergySkeletonAnimation = skeleton;
    return root;
}

engine::GameObject* BuildSpitShot() {
    engine::GameObject* root = Root(GD::SpitShot);
    // Shrinks the whole shot: the halo's 2.2 comes out at 0.88 and the core's 1.0 at 0.4.
    root->transform()->SetLocalScale(engine::Vector3(0.4f, 0.4f, 1.0f));
    Layer(root, "Halo", "Glow", kLime.WithAlpha(0.8f), 2.2f, true, kObjectOrder - 1, kObjectLayer);
    Layer(root, "Core", "Disc", kLime, 1.0f, false, kObjectOrder, kObjectLayer);
    Layer(root, "Shine", "Circle", kWhite.WithAlpha(0.7f), 0.4f, true, kObjectOrder + 1, kObjectLayer);
    auto* trail = Child(root, "Trail")->AddComponent<engine::TrailRenderer>();
    trail->time = 0.25f;
    // Tapers from 0.3 to a point and fades to clear over the quarter second it lasts, drawn
    // beneath the halo.
    trail->SetWidth(0.3f, 0.0f);
    trail->SetColors(kLime, kGreen.WithAlpha(0.0f));
    trail->SetSortingLayerName(kObjectLayer);
    trail->SetSortingOrder(kObjectOrder - 2);
    root->AddComponent<orvane::EnemyProjectile>();
    return root;
}

engine::GameObject* BuildTargetLock() {
    engine::GameObject* root = Root(GD::TargetLockPrefab);
    // A separate child, so that it can turn while the root and the dot stay still.
    engine::GameObject* reticle = Child(root, "Reticle");
    AddSprite(reticle, "RingThin", kRed, kEffectLayer, kEffectOrder, true);
    reticle->transform()->SetLocalScale(engine::Vector3(1.4f, 1.4f, 1.0f));
    // Four arrows pointing at the centre.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* arm = Child(reticle, "Arm" + std::to_string(i));
        // Turning the arm carries its arrow round: the arrow sits 0.62 up its own arm, so arm 1 at
        // 90 degrees puts it at x -0.62, y 0. The arrow's own half turn makes it face inward
        // whichever way the arm points.
        arm->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 90.0f * static_cast<float>(i)));
        engine::GameObject* arrow = Child(arm, "Arrow", engine::Vector3(0.0f, 0.62f, 0.0f));
        arrow->transform()->SetLocalScale(engine::Vector3(0.22f, 0.22f, 1.0f));
        arrow->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 180.0f));
        AddSprite(arrow, "Chevron", kRed, kEffectLayer, kEffectOrder + 1, true);
    }
    Layer(root, "Dot", "Glow", kRed.WithAlpha(0.8f), 0.35f, true, kEffectOrder + 1);
    AddSpin(root, reticle->transform(), 90.0f);
    return root;
}

engine::GameObject* BuildBox() {
    engine::GameObject* root = Root(GD::BoxPrefab);
    Layer(root, "Halo", "GlowSoft", kViolet.WithAlpha(0.5f), 2.2f, true, kObjectOrder - 1, kObjectLayer);
    Layer(root, "Body", "RoundedBox", kViolet, 1.0f, false, kObjectOrder, kObjectLayer);
    // Slightly larger than the body and one order above it, so the outline shows around the rim.
    Layer(root, "Edge", "RoundedBoxOutline", kCyan, 1.02f, true, kObjectOrder + 1, kObjectLayer);
    Layer(root, "Sign", "Plus", kWhite, 0.5f, false, kObjectOrder + 2, kObjectLayer);
    return root;
}

}  // namespace

void RegisterObjectTemplates(engine::Registry& registry) {
    // A wrapper, because BuildCoin needs a name and colours while the other builders here take no
    // arguments. The two coins share everything but those.
    registry.AddTemplate(GD::CoinPrefab, [] { return BuildCoin(GD::CoinPrefab, kGold, kAmber); });
    registry.AddTemplate(GD::RedCoinPrefab, [] { return BuildCoin(GD::RedCoinPrefab, kRed, kMagenta); });
    registry.AddTemplate(GD::EnergyBallPrefab, &BuildEnergyBall);
    registry.AddTemplate(GD::SpitShot, &BuildSpitShot);
    registry.AddTemplate(GD::TargetLockPrefab, &BuildTargetLock);
    registry.AddTemplate(GD::BoxPrefab, &BuildBox);
    // The enemies' templates are kept with the board features and join the registry here, so
    // RegisterEffects brings them in with the rest.
    board::RegisterEnemyTemplates(registry);
}

}  // namespace content::fx
