// Sparkles: ball impacts by size, laser hits by board colour, pick-up
// glitter, and the ball's transformations. Every one of them has burnt out
// before the pool takes it back, so a re-used effect starts clean.

#include "content/effects/EffectKit.h"
#include "content/effects/EffectPlayback.h"
#include "content/effects/EffectTemplates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"

namespace content::fx {

namespace {

using GD = orvane::GlobalDeclarations;

// ---- Ball impacts ------------------------------------------------------------

struct ImpactSize {
    // Number of sparks in the burst; BuildImpact also derives the glint count from it.
    int sparks;
    // Top speed of the sparks. The slowest spark gets half of it, and the fastest glint 0.35 of
    // it.
    float speed;
    // Final size of the glow, which starts at 0.3 of this value.
    float flash;
    // Adds a thin ring to the impact; only kLarge asks for it.
    bool ring;
};
// The speed must stay above about 1.15: the glints have a fixed minimum of 0.4 and a maximum of
// 0.35 * speed, which here is 0.875. A lower speed would turn their range upside down.
constexpr ImpactSize kSmall{10, 2.5f, 0.7f, false};
constexpr ImpactSize kMedium{18, 3.8f, 1.1f, false};
constexpr ImpactSize kLarge{28, 5.5f, 1.6f, true};

// Builds one impact from a size and a colour scheme. Plain and rainbow versions share counts,
// speeds and lifetimes, so they differ only in colour. The rainbow version sets its base colours
// to white, leaving the hue to the rainbow flag.
engine::GameObject* BuildImpact(const std::string& name, const ImpactSize& size, bool rainbow) {
    engine::GameObject* root = Root(name);
    Burst sparks;
    sparks.count = size.sparks;
    // For kSmall the sparks fly at 1.25 to 2.5, for kLarge at 2.75 to 5.5.
    sparks.speedMin = size.speed * 0.5f;
    sparks.speedMax = size.speed;
    sparks.lifeMin = 0.25f;
    sparks.lifeMax = 0.5f;
    sparks.sizeMin = 0.08f;
    sparks.sizeMax = 0.16f;
    sparks.stretch = 0.05f;
    sparks.color = rainbow ? kWhite : kCyan;
    sparks.color2 = kWhite;
    sparks.endColor = rainbow ? kWhite : kViolet;
    sparks.rainbow = rainbow;
    AddBurst(root, "Sparks", sparks);

    // A few slower glints that linger a little.
    Burst glints = sparks;
    // The copy keeps the sparks' minimum life, second colour, end colour and rainbow flag. Later
    // changes to those fields above therefore change the glints too.
    glints.sprite = "Star4";
    // Integer division rounds down: 10, 18 and 28 sparks give 3, 6 and 9 glints. Fewer than 3
    // sparks would give none.
    glints.count = size.sparks / 3;
    glints.speedMin = 0.4f;
    glints.speedMax = size.speed * 0.35f;
    glints.sizeMin = 0.18f;
    glints.sizeMax = 0.3f;
    glints.stretch = 0.0f;
    glints.spin = 180.0f;
    glints.lifeMax = 0.6f;
    glints.color = rainbow ? kWhite : kMagenta;
    AddBurst(root, "Glints", glints);

    // The glow grows with the impact size, for kLarge from 0.48 to 1.6, but takes 0.25 s in every
    // case.
    AddFlash(root, "Glow", rainbow ? kWhite.WithAlpha(0.9f) : kCyan.WithAlpha(0.9f), size.flash * 0.3f, size.flash,
             0.25f);
    if (size.ring) AddFlash(root, "RingThin", (rainbow ? kMagenta : kCyan).WithAlpha(0.8f), 0.3f, 2.2f, 0.35f);
    return root;
}

// ---- Laser hits ----------------------------------------------------------------

engine::GameObject* BuildLaserSparkle(const std::string& name, engine::Color color, bool rainbow) {
    // One colour drives the sparks, the flare and the glow, with white mixed in only as the
    // sparks' second colour. The rainbow version passes white, so its flare and glow are white and
    // only the sparks carry the rainbow flag.
    engine::GameObject* root = Root(name);
    Burst sparks;
    sparks.count = 14;
    sparks.speedMin = 2.0f;
    sparks.speedMax = 5.0f;
    sparks.lifeMin = 0.15f;
    sparks.lifeMax = 0.35f;
    sparks.sizeMin = 0.06f;
    sparks.sizeMax = 0.12f;
    sparks.stretch = 0.07f;
    sparks.color = color;
    sparks.color2 = kWhite;
    sparks.endColor = color;
    sparks.rainbow = rainbow;
    AddBurst(root, "Sparks", sparks);
    // The flare is brighter and shorter than the glow, which lingers to 0.3 s; the last spark may
    // live to 0.35 s.
    AddFlash(root, "Flare", color.WithAlpha(0.9f), 0.3f, 1.0f, 0.2f);
    AddFlash(root, "Glow", color.WithAlpha(0.6f), 0.2f, 0.8f, 0.3f);
    return root;
}

// ---- Pick-ups --------------------------------------------------------------------

engine::GameObject* BuildCoinAppearance() {
    // Two particle systems overlap here: a ring of stars thrown out at once, and a slower shimmer
    // that keeps emitting after it. The soft glow covers the first 0.6 s.
    engine::GameObject* root = Root(GD::CoinAppearanceParticles);
    Burst ring;
    ring.sprite = "Star4";
    ring.count = 18;
    ring.speedMin = 1.0f;
    ring.speedMax = 1.8f;
    ring.lifeMin = 0.6f;
    ring.lifeMax = 1.0f;
    ring.sizeMin = 0.15f;
    ring.sizeMax = 0.28f;
    ring.spin = 120.0f;
    ring.color = kGold;
    ring.color2 = kAmber;
    ring.endColor = kAmber;
    AddBurst(root, "Ring", ring);

    // A gentle shimmer rising while the coin settles in.
    Burst shimmer;
    shimmer.sprite = "Spark";
    // A count of zero means no opening puff; the glints come from the rate alone. At 18 a second
    // for 1.5 s that is about 27, and one born at the very end can live 1.2 s more, so the effect
    // needs up to 2.7 s to burn out.
    shimmer.count = 0;
    shimmer.rate = 18.0f;
    shimmer.duration = 1.5f;
    shimmer.coneAngle = 20.0f;
    shimmer.radius = 0.35f;
    shimmer.speedMin = 0.4f;
    shimmer.speedMax = 1.0f;
    shimmer.lifeMin = 0.6f;
    shimmer.lifeMax = 1.2f;
    shimmer.sizeMin = 0.06f;
    shimmer.sizeMax = 0.12f;
    shimmer.drag = 0.5f;
    shimmer.color = kGold;
    shimmer.color2 = kWhite;
    shimmer.endColor = kAmber;
    AddBurst(root, "Shimmer", shimmer);
    AddFlash(root, "GlowSoft", kGold.WithAlpha(0.8f), 0.4f, 1.6f, 0.6f);
    return root;
}

engine::GameObject* BuildCoinCollect() {
    // Everything starts at once and nothing is emitted afterwards, so the longest spark life, 0.7
    // s, sets the length of the effect.
    engine::GameObject* root = Root(GD::CoinCollectParticles);
    Burst sparks;
    sparks.sprite = "Star4";
    sparks.count = 20;
    sparks.speedMin = 2.0f;
    sparks.speedMax = 4.0f;
    sparks.lifeMin = 0.3f;
    sparks.lifeMax = 0.7f;
    sparks.sizeMin = 0.12f;
    sparks.sizeMax = 0.24f;
    sparks.spin = 240.0f;
    sparks.color = kGold;
    sparks.color2 = kWhite;
    sparks.endColor = kAmber;
    AddBurst(root, "Sparks", sparks);
    // Ring and glow end at 0.3 s and 0.25 s, so the last of the effect is sparks alone.
    AddFlash(root, "Ring", kGold.WithAlpha(0.9f), 0.3f, 1.5f, 0.3f);
    AddFlash(root, "Glow", kAmber.WithAlpha(0.8f), 0.4f, 1.2f, 0.25f);
    return root;
}

engine::GameObject* BuildFlyingCoin() {
    engine::GameObject* root = Root(GD::FlyingCoinParticles);
    // Emitted in world space as the coin flies, so it leaves a golden trail.
    Burst trail;
    trail.sprite = "Star4";
    // With no opening puff the trail is even from the start: 45 a second for 0.9 s gives about 40
    // stars. A flight longer than 0.9 s would outrun the trail, since this system is not set to
    // loop.
    trail.count = 0;
    trail.rate = 45.0f;
    trail.duration = 0.9f;
    // The stars are almost still, so the trail marks where the coin has been instead of spraying
    // away from it.
    trail.speedMin = 0.0f;
    trail.speedMax = 0.4f;
    trail.lifeMin = 0.25f;
    trail.lifeMax = 0.45f;
    trail.sizeMin = 0.1f;
    trail.sizeMax = 0.22f;
    trail.spin = 200.0f;
    trail.color = kGold;
    trail.color2 = kAmber;
    trail.endColor = kOrange;
    AddBurst(root, "Trail", trail);
    // The core is a Layer, not a flash, so it is given one size and no duration and does not fade
    // out by itself the way the flashes do.
    Layer(root, "Core", "Glow", kGold.WithAlpha(0.8f), 0.6f, true);
    return root;
}

engine::GameObject* BuildGrabStar() {
    // The sparks shift between cyan and magenta and end violet, while a white star and a thin ring
    // open over them. The sparks last longest, up to 0.8 s, against 0.45 s and 0.5 s for the two
    // flashes.
    engine::GameObject* root = Root(GD::GrabStarEffect);
    Burst sparks;
    sparks.sprite = "Star4";
    sparks.count = 24;
    sparks.speedMin = 2.5f;
    sparks.speedMax = 5.0f;
    sparks.lifeMin = 0.4f;
    sparks.lifeMax = 0.8f;
    sparks.sizeMin = 0.14f;
    sparks.sizeMax = 0.26f;
    sparks.spin = 300.0f;
    sparks.color = kCyan;
    sparks.color2 = kMagenta;
    sparks.endColor = kViolet;
    AddBurst(root, "Sparks", sparks);
    AddFlash(root, "Star", kWhite, 0.4f, 2.0f, 0.45f);
    AddFlash(root, "RingThin", kCyan.WithAlpha(0.9f), 0.4f, 2.6f, 0.5f);
    return root;
}

engine::GameObject* BuildLightsCollected() {
    // The cone and the wide radius make this a rising spray from a patch half a unit in radius,
    // unlike the bursts that leave the cone unset. It is over after 0.7 s at most.
    engine::GameObject* root = Root(GD::InteractableLightsActivate);
    Burst rise;
    rise.count = 16;
    rise.coneAngle = 30.0f;
    rise.radius = 0.5f;
    rise.speedMin = 1.5f;
    rise.speedMax = 3.0f;
    rise.lifeMin = 0.35f;
    rise.lifeMax = 0.7f;
    rise.sizeMin = 0.08f;
    rise.sizeMax = 0.16f;
    rise.stretch = 0.06f;
    rise.color = kLime;
    rise.color2 = kCyan;
    rise.endColor = kGreen;
    AddBurst(root, "Rise", rise);
    AddFlash(root, "Ring", kLime.WithAlpha(0.9f), 0.4f, 2.0f, 0.4f);
    return root;
}

engine::GameObject* BuildStarCollectParticle() {
    // Travels with the star shot until its user returns it: a looping glitter.
    engine::GameObject* root = Root(GD::StarCollectParticle);
    // The lambda keeps the settings local and hands back the system AddBurst made, because looping
    // is switched on through that system and not through Burst.
    engine::ParticleSystem* glitter = [&] {
        Burst b;
        b.sprite = "Star4";
        // A count above zero would add a puff each time the one-second loop starts again; the rate
        // alone keeps the glitter even.
        b.count = 0;
        b.rate = 30.0f;
        b.duration = 1.0f;
        b.speedMin = 0.2f;
        b.speedMax = 0.8f;
        b.lifeMin = 0.3f;
        b.lifeMax = 0.6f;
        b.sizeMin = 0.1f;
        b.sizeMax = 0.22f;
        b.spin = 180.0f;
        b.color = kCyan;
        b.color2 = kWhite;
        b.endColor = kMagenta;
        return AddBurst(root, "Glitter", b);
    }();
    // Without the loop the glitter would stop emitting after its duration of 1.0 s, while the star
    // it travels with is still in use.
    glitter->main.loop = true;
    engine::GameObject* core = Child(root, "Core");
    AddSprite(core, "Star", kWhite, kEffectLayer, kEffectOrder + 2, true);
    // The scale sits on the core alone. The halo is its sibling, so it keeps its own size of 1.1.
    core->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 1.0f));
    Layer(root, "Halo", "Glow", kCyan.WithAlpha(0.8f), 1.1f, true, kEffectOrder + 1);
    // The spin is added to the root but turns only the core's transform; turning the root would
    // swing the halo and the glitter round as well.
    AddSpin(root, core->transform(), 270.0f);
    return root;
}

engine::GameObject* BuildStarExplosion() {
    // Two bursts leave together, large spinning stars and smaller stretched sparks, under a flare
    // and a wide ring. The longest particles live 1.0 s, the ring 0.6 s.
    engine::GameObject* root = Root(GD::StarExplosionParticles);
    Burst stars;
    stars.sprite = "Star4";
    stars.count = 40;
    stars.speedMin = 3.0f;
    stars.speedMax = 7.0f;
    stars.lifeMin = 0.5f;
    stars.lifeMax = 1.0f;
    stars.sizeMin = 0.15f;
    stars.sizeMax = 0.35f;
    stars.spin = 360.0f;
    stars.drag = 2.0f;
    stars.color = kCyan;
    stars.color2 = kWhite;
    stars.endColor = kViolet;
    AddBurst(root, "Stars", stars);
    // The sparks take speed, life, drag, second colour and end colour from the stars, which keeps
    // both bursts spreading at the same pace.
    Burst sparks = stars;
    sparks.sprite = "Spark";
    sparks.count = 30;
    sparks.stretch = 0.05f;
    // The copied spin is cleared, since these sparks are stretched instead of turning.
    sparks.spin = 0.0f;
    sparks.sizeMin = 0.08f;
    sparks.sizeMax = 0.14f;
    sparks.color = kMagenta;
    AddBurst(root, "Sparks", sparks);
    AddFlash(root, "Flare", kWhite, 0.5f, 3.0f, 0.4f);
    AddFlash(root, "Ring", kCyan.WithAlpha(0.9f), 0.5f, 4.0f, 0.6f);
    return root;
}

// ---- Enemy hits ------------------------------------------------------------------

engine::GameObject* BuildGooSplash(const std::string& name, engine::Color color, int drops, float speed) {
    // Layers opaque drops, additive glints and a glow, all from one colour. Drop count and speed
    // set the weight of the splash: a speed of 4.0 gives drops between 1.6 and 4.0.
    engine::GameObject* root = Root(name);
    Burst goo;
    goo.sprite = "Disc";
    goo.count = drops;
    goo.speedMin = speed * 0.4f;
    goo.speedMax = speed;
    goo.lifeMin = 0.4f;
    goo.lifeMax = 0.9f;
    goo.sizeMin = 0.1f;
    goo.sizeMax = 0.24f;
    goo.gravity = 0.35f;
    goo.drag = 1.0f;
    goo.color = color;
    goo.color2 = color.WithAlpha(0.7f);
    goo.endColor = color;
    // Normal blending keeps the drops looking like solid goo; added light would turn them into
    // another glow.
    goo.additive = false;
    AddBurst(root, "Goo", goo);
    // The glints keep the drops' speed, life and drag but must reset what makes goo heavy: gravity
    // goes to zero and additive blending comes back on.
    Burst shine = goo;
    shine.sprite = "Spark";
    // Half as many glints as drops, rounded down: 18 drops give 9, 22 give 11. A single drop would
    // give none.
    shine.count = drops / 2;
    shine.sizeMin = 0.06f;
    shine.sizeMax = 0.1f;
    shine.gravity = 0.0f;
    shine.stretch = 0.05f;
    shine.color = kWhite;
    shine.color2 = color;
    shine.additive = true;
    AddBurst(root, "Shine", shine);
    AddFlash(root, "Glow", color.WithAlpha(0.85f), 0.3f, 1.3f, 0.3f);
    return root;
}

engine::GameObject* BuildSpitParticles() {
    // A narrow spray instead of a splash: the cone limits the spread, and there is no flash, so
    // the drops alone make up the effect.
    engine::GameObject* root = Root(GD::SpitParticles);
    Burst spray;
    spray.sprite = "Disc";
    spray.count = 12;
    spray.coneAngle = 25.0f;
    spray.speedMin = 2.0f;
    spray.speedMax = 4.0f;
    spray.lifeMin = 0.3f;
    spray.lifeMax = 0.6f;
    spray.sizeMin = 0.06f;
    spray.sizeMax = 0.14f;
    spray.gravity = 0.2f;
    spray.color = kLime;
    spray.color2 = kGreen;
    spray.endColor = kGreen;
    AddBurst(root, "Spray", spray);
    return root;
}

engine::GameObject* BuildBossParticles(const std::string& name, engine::Color color, engine::Color hot) {
    // The blast, the smoke and the two rings share one rhythm of 0.3 s, so a change to the
    // interval has to be carried into the rings' last arguments as well.
    engine::GameObject* root = Root(name);
    // Three blasts in a row while the boss breaks apart.
    Burst blast;
    blast.count = 30;
    // The blasts fall at 0, 0.3 and 0.6 s, 90 sparks in all. The duration of 1.0 s must reach past
    // the last one, and sparks from it can live until 1.5 s.
    blast.cycles = 3;
    blast.interval = 0.3f;
    blast.duration = 1.0f;
    blast.radius = 0.6f;
    blast.speedMin = 2.0f;
    blast.speedMax = 6.0f;
    blast.lifeMin = 0.4f;
    blast.lifeMax = 0.9f;
    blast.sizeMin = 0.1f;
    blast.sizeMax = 0.25f;
    blast.stretch = 0.04f;
    blast.color = color;
    blast.color2 = hot;
    blast.endColor = color;
    AddBurst(root, "Blast", blast);
    // The copy inherits cycles, interval, duration and radius, so a puff of 6 comes with each
    // blast, 18 in total.
    Burst smoke = blast;
    smoke.sprite = "Smoke";
    smoke.count = 6;
    smoke.speedMin = 0.4f;
    smoke.speedMax = 1.2f;
    smoke.sizeMin = 0.8f;
    smoke.sizeMax = 1.4f;
    smoke.endSize = 1.8f;
    // The smoke would otherwise be drawn out along its motion, as the blast's sparks are.
    smoke.stretch = 0.0f;
    smoke.color = color.WithAlpha(0.5f);
    smoke.color2 = kViolet.WithAlpha(0.4f);
    smoke.additive = false;
    // One step below the usual order, so the smoke lies behind the sparks and flashes instead of
    // dulling them.
    smoke.order = kEffectOrder - 1;
    AddBurst(root, "Smoke", smoke);
    AddFlash(root, "Flare", hot, 0.8f, 3.0f, 0.35f);
    // The flare marks the first blast; these rings take 0.3 and 0.6 as their last argument,
    // matching the second and third.
    AddFlash(root, "Ring", color.WithAlpha(0.9f), 0.6f, 3.2f, 0.5f, 0.3f);
    AddFlash(root, "Ring", hot.WithAlpha(0.9f), 0.6f, 3.6f, 0.5f, 0.6f);
    return root;
}

// ---- Ball transformations ------------------------------------------------------------

engine::GameObject* BuildRainbowTransformation() {
    // One rainbow burst of stars, with five rings opening through the hues behind each other and a
    // white flare on top.
    engine::GameObject* root = Root(GD::RainbowTransformPrefab);
    Burst swirl;
    swirl.sprite = "Star4";
    swirl.count = 36;
    swirl.radius = 0.6f;
    swirl.speedMin = 1.0f;
    swirl.speedMax = 3.5f;
    swirl.lifeMin = 0.5f;
    swirl.lifeMax = 1.0f;
    swirl.sizeMin = 0.15f;
    swirl.sizeMax = 0.3f;
    swirl.spin = 360.0f;
    swirl.rainbow = true;
    AddBurst(root, "Swirl", swirl);
    // The rings differ only in colour and in the last argument, which steps by 0.1. With 0.45 s
    // each, the fifth ends at 0.4 + 0.45 = 0.85 s, within the stars' longest life of 1.0 s.
    AddFlash(root, "Ring", kRed.WithAlpha(0.9f), 0.3f, 2.0f, 0.45f, 0.0f);
    AddFlash(root, "Ring", kYellow.WithAlpha(0.9f), 0.3f, 2.0f, 0.45f, 0.1f);
    AddFlash(root, "Ring", kGreen.WithAlpha(0.9f), 0.3f, 2.0f, 0.45f, 0.2f);
    AddFlash(root, "Ring", kCyan.WithAlpha(0.9f), 0.3f, 2.0f, 0.45f, 0.3f);
    AddFlash(root, "Ring", kMagenta.WithAlpha(0.9f), 0.3f, 2.0f, 0.45f, 0.4f);
    AddFlash(root, "Flare", kWhite, 0.5f, 2.4f, 0.5f);
    return root;
}

engine::GameObject* BuildFireBallTransformation() {
    // Flames stream upwards in a cone while a single burst of embers flies out faster, both
    // cooling from yellow and orange to red.
    engine::GameObject* root = Root(GD::FireBallTransformation);
    Burst flames;
    flames.sprite = "Glow";
    // Ten flames appear at once so the fire does not start thin, then 40 a second for 0.8 s add
    // about 32. The last can live to 0.8 + 0.7 = 1.5 s.
    flames.count = 10;
    flames.rate = 40.0f;
    flames.duration = 0.8f;
    flames.coneAngle = 35.0f;
    flames.radius = 0.35f;
    flames.speedMin = 1.0f;
    flames.speedMax = 2.5f;
    flames.lifeMin = 0.3f;
    flames.lifeMax = 0.7f;
    flames.sizeMin = 0.3f;
    flames.sizeMax = 0.6f;
    flames.endSize = 0.1f;
    flames.color = kYellow;
    flames.color2 = kOrange;
    flames.endColor = kRed;
    AddBurst(root, "Flames", flames);
    Burst embers = flames;
    embers.sprite = "Spark";
    embers.count = 20;
    // The copied rate is switched off, leaving one burst of 20 embers instead of a second stream.
    embers.rate = 0.0f;
    // Replaces the 35-degree cone copied from the flames, which would otherwise hold the embers to
    // the same narrow spread.
    embers.coneAngle = -1.0f;
    embers.speedMin = 2.0f;
    embers.speedMax = 5.0f;
    embers.sizeMin = 0.06f;
    embers.sizeMax = 0.12f;
    embers.endSize = 0.3f;
    embers.stretch = 0.05f;
    AddBurst(root, "Embers", embers);
    AddFlash(root, "Flare", kOrange, 0.5f, 2.5f, 0.4f);
    return root;
}

engine::GameObject* BuildBallExplosion() {
    // Kept very short: the shards live 0.4 s at most, the flare 0.25 s and the ring 0.35 s, so the
    // high speeds read as one sharp crack.
    engine::GameObject* root = Root(GD::BallExplosionAnimation);
    Burst shards;
    shards.count = 30;
    shards.speedMin = 3.0f;
    shards.speedMax = 7.0f;
    shards.lifeMin = 0.2f;
    shards.lifeMax = 0.4f;
    shards.sizeMin = 0.08f;
    shards.sizeMax = 0.18f;
    shards.stretch = 0.05f;
    shards.color = kWhite;
    shards.color2 = kCyan;
    shards.endColor = kMagenta;
    AddBurst(root, "Shards", shards);
    AddFlash(root, "Flare", kWhite, 0.6f, 2.4f, 0.25f);
    AddFlash(root, "RingThin", kCyan.WithAlpha(0.9f), 0.4f, 3.0f, 0.35f);
    return root;
}

engine::GameObject* BuildBurn() {
    // A small fire that burns on whatever it is laid on until it is returned.
    engine::GameObject* root = Root(GD::BurnPrefab);
    Burst fire;
    fire.sprite = "Glow";
    // No opening puff, since it would repeat with each loop and make the fire pulse once a second.
    fire.count = 0;
    fire.rate = 30.0f;
    fire.duration = 1.0f;
    fire.coneAngle = 15.0f;
    fire.radius = 0.25f;
    fire.speedMin = 0.8f;
    fire.speedMax = 1.6f;
    fire.lifeMin = 0.3f;
    fire.lifeMax = 0.6f;
    fire.sizeMin = 0.25f;
    fire.sizeMax = 0.45f;
    fire.endSize = 0.1f;
    fire.drag = 0.5f;
    fire.color = kYellow;
    fire.color2 = kOrange;
    fire.endColor = kRed;
    // The loop is set on the returned system. At 30 a second, with lives of 0.3 to 0.6 s, between
    // about 9 and 18 flames are alight at a time.
    AddBurst(root, "Fire", fire)->main.loop = true;
    // A steady glow one step behind the flames. Like them it has no end of its own, so the fire
    // burns until the object is taken away.
    Layer(root, "Heat", "GlowSoft", kOrange.WithAlpha(0.5f), 1.2f, true, kEffectOrder - 1);
    return root;
}

}  // namespace

// Binds each effect name to its builder. Builders with parameters are wrapped in lambdas without
// captures, because a template is called with no arguments. There the name appears twice, as the
// key and as the name passed to Root; keep the two equal when copying an entry.
void RegisterSparkleTemplates(engine::Registry& registry) {
    registry.AddTemplate(GD::ImpactSparklesSmall, [] { return BuildImpact(GD::ImpactSparklesSmall, kSmall, false); });
    registry.AddTemplate(GD::ImpactSparklesMedium, [] { return BuildImpact(GD::ImpactSparklesMedium, kMedium, false); });
    registry.AddTemplate(GD::ImpactSparklesLarge, [] { return BuildImpact(GD::ImpactSparklesLarge, kLarge, false); });
    registry.AddTemplate(GD::ImpactSparklesSmallRainbow,
                         [] { return BuildImpact(GD::ImpactSparklesSmallRainbow, kSmall, true); });
    registry.AddTemplate(GD::ImpactSparklesMediumRainbow,
                         [] { return BuildImpact(GD::ImpactSparklesMediumRainbow, kMedium, true); });
    registry.AddTemplate(GD::ImpactSparklesLargeRainbow,
                         [] { return BuildImpact(GD::ImpactSparklesLargeRainbow, kLarge, true); });

    // The board colours differ only in the colour argument; the rainbow entry alone sets the flag
    // and passes white as its base.
    registry.AddTemplate(GD::LaserImpactSparkleGreen,
                         [] { return BuildLaserSparkle(GD::LaserImpactSparkleGreen, kGreen, false); });
    registry.AddTemplate(GD::LaserImpactSparkleRed, [] { return BuildLaserSparkle(GD::LaserImpactSparkleRed, kRed, false); });
    registry.AddTemplate(GD::LaserImpactSparkleYellow,
                         [] { return BuildLaserSparkle(GD::LaserImpactSparkleYellow, kYellow, false); });
    registry.AddTemplate(GD::LaserImpactSparkleBlue,
                         [] { return BuildLaserSparkle(GD::LaserImpactSparkleBlue, kBlue, false); });
    registry.AddTemplate(GD::LaserImpactSparkleRainbow,
                         [] { return BuildLaserSparkle(GD::LaserImpactSparkleRainbow, kWhite, true); });

    registry.AddTemplate(GD::CoinAppearanceParticles, &BuildCoinAppearance);
    registry.AddTemplate(GD::CoinCollectParticles, &BuildCoinCollect);
    registry.AddTemplate(GD::FlyingCoinParticles, &BuildFlyingCoin);
    registry.AddTemplate(GD::GrabStarEffect, &BuildGrabStar);
    registry.AddTemplate(GD::InteractableLightsActivate, &BuildLightsCollected);
    registry.AddTemplate(GD::StarCollectParticle, &BuildStarCollectParticle);
    registry.AddTemplate(GD::StarExplosionParticles, &BuildStarExplosion);

    // The enemy hit and the bursting spit share one builder; the spit is slightly fuller and
    // faster, 22 drops at 4.5 against 18 at 4.0.
    registry.AddTemplate(GD::NormalBallVsEnemy, [] { return BuildGooSplash(GD::NormalBallVsEnemy, kMagenta, 18, 4.0f); });
    registry.AddTemplate(GD::SpitExplosionParticles,
                         [] { return BuildGooSplash(GD::SpitExplosionParticles, kLime, 22, 4.5f); });
    registry.AddTemplate(GD::SpitParticles, &BuildSpitParticles);
    registry.AddTemplate(GD::BossBlueParticles, [] { return BuildBossParticles(GD::BossBlueParticles, kBlue, kCyan); });
    registry.AddTemplate(GD::BossOrangeParticles,
                         [] { return BuildBossParticles(GD::BossOrangeParticles, kOrange, kYellow); });

    registry.AddTemplate(GD::RainbowTransformPrefab, &BuildRainbowTransformation);
    registry.AddTemplate(GD::FireBallTransformation, &BuildFireBallTransformation);
    registry.AddTemplate(GD::BallExplosionAnimation, &BuildBallExplosion);
    registry.AddTemplate(GD::BurnPrefab, &BuildBurn);
}

}  // namespace content::fx
