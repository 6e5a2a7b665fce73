// Pooled board objects that stay out until their user returns them: coins,
// energy atoms, the invaders' spit shot, the target lock, the time box and
// the worm boss. Their looks are built here; the behaviours that drive them
// belong to their own classes and are added where those classes live.

#include "content/effects/EffectKit.h"
#include "content/effects/EffectPlayback.h"
#include "content/effects/EffectTemplates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/EnemyProjectile.h"

namespace content::fx {

namespace {

using GD = orvane::GlobalDeclarations;

constexpr const char* kObjectLayer = "BoardElements";
constexpr int kObjectOrder = 20;

engine::GameObject* BuildCoin(const std::string& name, engine::Color face, engine::Color rim) {
    engine::GameObject* root = Root(name);
    root->transform()->SetLocalScale(engine::Vector3(0.6f, 0.6f, 1.0f));
    Layer(root, "Halo", "GlowSoft", face.WithAlpha(0.55f), 2.0f, true, kObjectOrder - 1, kObjectLayer);
    Layer(root, "Face", "Disc", face, 1.0f, false, kObjectOrder, kObjectLayer);
    Layer(root, "Rim", "Ring", rim, 1.05f, false, kObjectOrder + 1, kObjectLayer);
    Layer(root, "Mark", "Star", rim.WithAlpha(0.9f), 0.5f, false, kObjectOrder + 2, kObjectLayer);
    engine::SpriteRenderer* glint = Layer(root, "Glint", "Star4", kWhite, 0.55f, true, kObjectOrder + 3, kObjectLayer);
    glint->transform()->SetLocalPosition(engine::Vector3(0.22f, 0.22f, 0.0f));
    AddSpin(root, glint->transform(), 120.0f);
    return root;
}

engine::GameObject* BuildEnergyBall() {
    engine::GameObject* root = Root(GD::EnergyBallPrefab);
    root->transform()->SetLocalScale(engine::Vector3(0.7f, 0.7f, 1.0f));
    Layer(root, "Halo", "Glow", kCyan.WithAlpha(0.7f), 2.0f, true, kObjectOrder - 1, kObjectLayer);
    Layer(root, "Core", "Ball", kIce, 0.55f, false, kObjectOrder + 1, kObjectLayer);
    // Three tilted orbits, each turning at its own pace.
    const float tilts[] = {0.0f, 60.0f, 120.0f};
    const float speeds[] = {200.0f, -150.0f, 250.0f};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* orbit = Child(root, "Orbit" + std::to_string(i));
        orbit->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, tilts[i]));
        engine::GameObject* ring = Child(orbit, "Ring");
        ring->transform()->SetLocalScale(engine::Vector3(1.3f, 0.45f, 1.0f));
        AddSprite(ring, "RingThin", (i == 1 ? kMagenta : kCyan).WithAlpha(0.9f), kObjectLayer, kObjectOrder, true);
        engine::GameObject* electron = Child(orbit, "Electron", engine::Vector3(0.65f, 0.0f, 0.0f));
        electron->transform()->SetLocalScale(engine::Vector3(0.18f, 0.18f, 1.0f));
        AddSprite(electron, "Glow", kWhite, kObjectLayer, kObjectOrder + 2, true);
        AddSpin(root, orbit->transform(), speeds[i]);
    }
    return root;
}

engine::GameObject* BuildSpitShot() {
    engine::GameObject* root = Root(GD::SpitShot);
    root->transform()->SetLocalScale(engine::Vector3(0.4f, 0.4f, 1.0f));
    Layer(root, "Halo", "Glow", kLime.WithAlpha(0.8f), 2.2f, true, kObjectOrder - 1, kObjectLayer);
    Layer(root, "Core", "Disc", kLime, 1.0f, false, kObjectOrder, kObjectLayer);
    Layer(root, "Shine", "Circle", kWhite.WithAlpha(0.7f), 0.4f, true, kObjectOrder + 1, kObjectLayer);
    auto* trail = Child(root, "Trail")->AddComponent<engine::TrailRenderer>();
    trail->time = 0.25f;
    trail->SetWidth(0.3f, 0.0f);
    trail->SetColors(kLime, kGreen.WithAlpha(0.0f));
    trail->SetSortingLayerName(kObjectLayer);
    trail->SetSortingOrder(kObjectOrder - 2);
    root->AddComponent<orvane::EnemyProjectile>();
    return root;
}

engine::GameObject* BuildTargetLock() {
    engine::GameObject* root = Root(GD::TargetLockPrefab);
    engine::GameObject* reticle = Child(root, "Reticle");
    AddSprite(reticle, "RingThin", kRed, kEffectLayer, kEffectOrder, true);
    reticle->transform()->SetLocalScale(engine::Vector3(1.4f, 1.4f, 1.0f));
    // Four arrows pointing at the centre.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* arm = Child(reticle, "Arm" + std::to_string(i));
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
    Layer(root, "Edge", "RoundedBoxOutline", kCyan, 1.02f, true, kObjectOrder + 1, kObjectLayer);
    Layer(root, "Sign", "Plus", kWhite, 0.5f, false, kObjectOrder + 2, kObjectLayer);
    return root;
}

engine::GameObject* BuildWorm() {
    engine::GameObject* root = Root(GD::WormPrefab);
    // Head first, the body shrinking towards the tail.
    constexpr int kSegments = 7;
    for (int i = 0; i < kSegments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSegments - 1);
        const float size = 1.0f - 0.5f * t;
        engine::GameObject* segment = Child(root, i == 0 ? "Head" : "Segment" + std::to_string(i),
                                            engine::Vector3(0.0f, -0.7f * static_cast<float>(i), 0.0f));
        segment->transform()->SetLocalScale(engine::Vector3(size, size, 1.0f));
        const engine::Color body = engine::Color::Lerp(kMagenta, kViolet, t);
        AddSprite(segment, "Ball", body, kObjectLayer, kObjectOrder + kSegments - i, false);
        engine::GameObject* glow = Child(segment, "Glow");
        glow->transform()->SetLocalScale(engine::Vector3(1.6f, 1.6f, 1.0f));
        AddSprite(glow, "Glow", body.WithAlpha(0.5f), kObjectLayer, kObjectOrder - 1, true);
    }
    engine::GameObject* head = root->transform()->Find("Head")->gameObject();
    for (float side : {-0.22f, 0.22f}) {
        engine::GameObject* eye = Child(head, side < 0 ? "EyeLeft" : "EyeRight", engine::Vector3(side, 0.15f, 0.0f));
        eye->transform()->SetLocalScale(engine::Vector3(0.22f, 0.22f, 1.0f));
        AddSprite(eye, "Disc", kYellow, kObjectLayer, kObjectOrder + kSegments + 1, false);
    }
    return root;
}

}  // namespace

void RegisterObjectTemplates(engine::Registry& registry) {
    registry.AddTemplate(GD::CoinPrefab, [] { return BuildCoin(GD::CoinPrefab, kGold, kAmber); });
    registry.AddTemplate(GD::RedCoinPrefab, [] { return BuildCoin(GD::RedCoinPrefab, kRed, kMagenta); });
    registry.AddTemplate(GD::EnergyBallPrefab, &BuildEnergyBall);
    registry.AddTemplate(GD::SpitShot, &BuildSpitShot);
    registry.AddTemplate(GD::TargetLockPrefab, &BuildTargetLock);
    registry.AddTemplate(GD::BoxPrefab, &BuildBox);
    registry.AddTemplate(GD::WormPrefab, &BuildWorm);
}

}  // namespace content::fx
