// Debris: block shards in the four board colours and ice, the base's
// explosion, pieces and short circuit, rock hits and the goo decals.

#include "content/effects/EffectKit.h"
#include "content/effects/EffectPlayback.h"
#include "content/effects/EffectTemplates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/Splatter.h"

namespace content::fx {

namespace {

using GD = orvane::GlobalDeclarations;

// Pieces that tumble out and fall, with a puff of light where they broke off.
engine::GameObject* BuildShards(const std::string& name, engine::Color color, engine::Color edge, int pieces) {
    // The name goes to the root object. The edge colour differs from the main one, so AddBurst
    // picks each shard's start colour between the two.
    engine::GameObject* root = Root(name);
    Burst shards;
    shards.sprite = "Shard";
    shards.count = pieces;
    shards.radius = 0.3f;
    shards.speedMin = 1.2f;
    shards.speedMax = 3.2f;
    shards.lifeMin = 0.8f;
    shards.lifeMax = 1.4f;
    shards.sizeMin = 0.15f;
    shards.sizeMax = 0.35f;
    // Size over life runs from 1 to this factor, so a shard born at 0.35 ends at 0.175.
    shards.endSize = 0.5f;
    shards.gravity = 0.6f;
    shards.drag = 0.8f;
    shards.spin = 540.0f;
    shards.color = color;
    shards.color2 = edge;
    shards.endColor = color;
    shards.additive = false;
    AddBurst(root, "Shards", shards);
    // The copy keeps the shards' radius, speeds, drag and end size, so dust leaves from the same
    // circle at the same pace. Gravity and spin have to be cleared, or the sparks would fall and
    // tumble like the pieces.
    Burst dust = shards;
    dust.sprite = "Spark";
    dust.count = pieces;
    dust.gravity = 0.0f;
    dust.spin = 0.0f;
    dust.stretch = 0.05f;
    dust.lifeMin = 0.2f;
    dust.lifeMax = 0.5f;
    dust.sizeMin = 0.06f;
    dust.sizeMax = 0.12f;
    dust.color = kWhite;
    dust.color2 = color;
    dust.additive = true;
    AddBurst(root, "Dust", dust);
    AddFlash(root, "Glow", color.WithAlpha(0.9f), 0.4f, 1.6f, 0.3f);
    return root;
}

engine::GameObject* BuildIceMelt() {
    engine::GameObject* root = Root(GD::IceBlockMelt);
    Burst drops;
    drops.sprite = "Disc";
    // Eight drops come at once and the rest as a stream: 14 per second for 0.8 seconds adds about
    // 11, some 19 in all.
    drops.count = 8;
    drops.rate = 14.0f;
    drops.duration = 0.8f;
    drops.radius = 0.5f;
    drops.coneAngle = 60.0f;
    drops.speedMin = 0.2f;
    drops.speedMax = 0.8f;
    drops.lifeMin = 0.5f;
    drops.lifeMax = 1.0f;
    drops.sizeMin = 0.06f;
    drops.sizeMax = 0.14f;
    drops.gravity = 0.5f;
    drops.color = kIce;
    drops.color2 = kCyan;
    drops.endColor = kBlue;
    drops.additive = false;
    AddBurst(root, "Drops", drops);
    // Mist keeps the drops' cone, speeds and lifetimes. The rate must go back to zero, or the
    // copied stream would keep adding puffs after the opening five. Slightly negative gravity lets
    // them rise.
    Burst mist = drops;
    mist.sprite = "Smoke";
    mist.count = 5;
    mist.rate = 0.0f;
    mist.gravity = -0.05f;
    mist.sizeMin = 0.6f;
    mist.sizeMax = 1.0f;
    mist.endSize = 1.6f;
    mist.color = kIce.WithAlpha(0.35f);
    mist.color2 = kWhite.WithAlpha(0.25f);
    AddBurst(root, "Mist", mist);
    return root;
}

engine::GameObject* BuildBaseExplosion() {
    engine::GameObject* root = Root(GD::BaseExplosion);
    Burst fire;
    fire.sprite = "Glow";
    fire.count = 24;
    fire.radius = 0.8f;
    fire.speedMin = 1.0f;
    fire.speedMax = 3.5f;
    fire.lifeMin = 0.3f;
    fire.lifeMax = 0.7f;
    fire.sizeMin = 0.5f;
    fire.sizeMax = 1.0f;
    fire.endSize = 0.1f;
    fire.color = kYellow;
    fire.color2 = kOrange;
    fire.endColor = kRed;
    AddBurst(root, "Fire", fire);
    // Sparks and smoke are each copied from the fire, so a change to its radius reaches both.
    // Sparks also keep its lifetimes, orange second colour and red end tint.
    Burst sparks = fire;
    sparks.sprite = "Spark";
    sparks.count = 40;
    sparks.speedMin = 4.0f;
    sparks.speedMax = 9.0f;
    sparks.sizeMin = 0.08f;
    sparks.sizeMax = 0.16f;
    sparks.endSize = 0.3f;
    sparks.stretch = 0.05f;
    sparks.color = kWhite;
    AddBurst(root, "Sparks", sparks);
    Burst smoke = fire;
    smoke.sprite = "Smoke";
    smoke.count = 8;
    smoke.speedMin = 0.3f;
    smoke.speedMax = 1.0f;
    smoke.lifeMin = 0.6f;
    smoke.lifeMax = 0.9f;
    smoke.sizeMin = 1.0f;
    smoke.sizeMax = 1.6f;
    smoke.endSize = 1.8f;
    smoke.color = kSteel.WithAlpha(0.5f);
    smoke.color2 = kViolet.WithAlpha(0.4f);
    smoke.endColor = kSteel;
    smoke.additive = false;
    // One below the fire and sparks at 40, so the smoke stays behind their light; the flashes take
    // AddFlash's default of 41 and lie on top.
    smoke.order = kEffectOrder - 1;
    AddBurst(root, "Smoke", smoke);
    AddFlash(root, "Flare", kWhite, 1.0f, 5.0f, 0.3f);
    AddFlash(root, "Ring", kOrange.WithAlpha(0.9f), 0.6f, 4.0f, 0.5f);
    return root;
}

engine::GameObject* BuildShortCircuit() {
    engine::GameObject* root = Root(GD::BaseShortCircuit);
    // Crackles in fits and starts for a second.
    Burst arcs;
    arcs.count = 10;
    // Six bursts of ten start at 0, 0.17 and so on up to 0.85 seconds, inside the 1.1 second
    // duration. More cycles or a longer interval need a duration that still covers the last burst.
    arcs.cycles = 6;
    arcs.interval = 0.17f;
    arcs.duration = 1.1f;
    arcs.radius = 0.6f;
    arcs.speedMin = 2.0f;
    arcs.speedMax = 6.0f;
    arcs.lifeMin = 0.08f;
    arcs.lifeMax = 0.2f;
    arcs.sizeMin = 0.05f;
    arcs.sizeMax = 0.1f;
    arcs.stretch = 0.08f;
    arcs.drag = 0.0f;
    arcs.color = kCyan;
    arcs.color2 = kWhite;
    arcs.endColor = kBlue;
    AddBurst(root, "Arcs", arcs);
    // Delays of 0, 0.25, 0.5 and 0.75 seconds at 0.12 each end the last flare at 0.87. The four
    // children share the name FlashFlare, so a lookup by name can't tell them apart.
    for (int i = 0; i < 4; ++i)
        AddFlash(root, "Flare", kCyan.WithAlpha(0.8f), 0.3f, 1.2f, 0.12f, 0.25f * static_cast<float>(i));
    return root;
}

engine::GameObject* BuildRockHit() {
    // BuildShards returns a root that already has its playback, so more layers can be hung on it.
    // The cloud starts from Burst's defaults, not from the shards: no gravity, and drag of 1.5.
    engine::GameObject* root = BuildShards(GD::RockHitEffect, kRock, kSteel, 12);
    Burst dust;
    dust.sprite = "Smoke";
    dust.count = 5;
    dust.speedMin = 0.3f;
    dust.speedMax = 1.0f;
    dust.lifeMin = 0.6f;
    dust.lifeMax = 1.1f;
    dust.sizeMin = 0.5f;
    dust.sizeMax = 0.9f;
    dust.endSize = 1.6f;
    dust.color = kRock.WithAlpha(0.4f);
    dust.color2 = kSteel.WithAlpha(0.3f);
    dust.endColor = kRock;
    dust.additive = false;
    dust.order = kEffectOrder - 1;
    AddBurst(root, "Cloud", dust);
    return root;
}

// A mark of dust left on the rock's side; it fades while its user keeps it.
engine::GameObject* BuildRockHitSplatter() {
    engine::GameObject* root = Root(GD::RockHitSplatter);
    AddFlash(root, "Smoke", kRock.WithAlpha(0.8f), 0.5f, 1.3f, 1.4f);
    // The grit gets no flash record, unlike the smoke. Order 38 puts it beneath the smoke at 41.
    Layer(root, "Grit", "Star4", kSteel.WithAlpha(0.6f), 0.5f, false, kEffectOrder - 2);
    return root;
}

// The pooled goo decal: its colour, sprite and order come from whoever lays it.
engine::GameObject* BuildSplatter() {
    // Made with Create and not Root, so no EffectPlayback is added here for AddFlash or AddSpin to
    // append to. The sprite sits on the root itself.
    engine::GameObject* root = engine::GameObject::Create(GD::SplatterPrefab);
    root->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 1.0f));
    AddSprite(root, "Smoke", kLime, "Default", 0, false);
    root->AddComponent<orvane::Splatter>();
    return root;
}

}  // namespace

// Each key is also the name its builder gives the root, so the two must change together.
void RegisterDebrisTemplates(engine::Registry& registry) {
    struct Shards {
        std::string name;
        engine::Color color;
        engine::Color edge;
    };
    // Block colours by remaining life: 0 red, 1 yellow, 2 green, 3 blue.
    const Shards blocks[] = {{GD::BlockLifeBase + "0", kRed, kOrange},
                             {GD::BlockLifeBase + "1", kYellow, kAmber},
                             {GD::BlockLifeBase + "2", kGreen, kLime},
                             {GD::BlockLifeBase + "3", kBlue, kCyan},
                             {GD::IceBlockPrefab, kIce, kWhite}};
    // Capturing s by value copies the entry into the builder. A reference would point into the
    // local array, which is gone once registration returns.
    for (const Shards& s : blocks)
        registry.AddTemplate(s.name, [s] { return BuildShards(s.name, s.color, s.edge, 14); });

    registry.AddTemplate(GD::IceBlockMelt, &BuildIceMelt);
    registry.AddTemplate(GD::BaseExplosion, &BuildBaseExplosion);
    registry.AddTemplate(GD::BasePieces, [] { return BuildShards(GD::BasePieces, kSteel, kCyan, 24); });
    registry.AddTemplate(GD::BaseShortCircuit, &BuildShortCircuit);
    registry.AddTemplate(GD::RockHitEffect, &BuildRockHit);
    registry.AddTemplate(GD::RockHitSplatter, &BuildRockHitSplatter);
    registry.AddTemplate(GD::SplatterPrefab, &BuildSplatter);
}

}  // namespace content::fx
