// The floating score and multiplier signs. The score manager writes the
// digits (slot 0 the last digit) and the multiplier sprite; these templates
// give them their rise, pop and fade.

#include "content/effects/EffectKit.h"
#include "content/effects/EffectPlayback.h"
#include "content/effects/EffectTemplates.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/ui/Multiplier.h"
#include "game/ui/Score.h"

namespace content::fx {

namespace {

using GD = orvane::GlobalDeclarations;

// Each key is used twice, once to register the controller and once by the builder that hands it to
// SetController. Keeping it in one constant stops the two sides from drifting apart.
constexpr const char* kScoreRise = "Effects/ScoreRise";
constexpr const char* kMultiplierPop = "Effects/MultiplierPop";

// Room for every score the board pays out.
constexpr int kDigitSlots = 7;
// Both sizes are local to ScoreAnimation, so its scale curve stretches digits and gaps together:
// at the 1.25 peak a step of 0.42 measures 0.525.
constexpr float kDigitWidth = 0.42f;
constexpr float kDigitSize = 0.55f;
// Inside the pool's 1.5 s, so the pop-up has faded before it goes back.
constexpr float kRiseLength = 1.35f;

// Names the child objects as well as the clip's curve paths, so the fade for slot 3 finds the
// object Digit3. A spelling changed on one side only would leave that digit at its starting alpha
// of 0.
std::string DigitName(int slot) { return "Digit" + std::to_string(slot); }

// The empty path addresses the object that carries the Animator, the other paths its children.
// BuildScoreRoot puts the Animator on a child of the root, so the rise is an offset from the root,
// which keeps the place it was given.
engine::AnimatorController ScoreRiseController() {
    engine::AnimationClip clip("ScoreRise", kRiseLength);
    clip.Curve("", "localPosition.y", engine::AnimationCurve({{0.0f, 0.0f}, {kRiseLength, 1.4f}},
                                                             engine::CurveInterpolation::Smooth));
    // The pop overshoots to 1.25 at 0.12 s and settles at 1.0 by 0.25 s, multiplying each digit's
    // own scale of 0.55.
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip.Curve("", axis, engine::AnimationCurve({{0.0f, 0.4f}, {0.12f, 1.25f}, {0.25f, 1.0f}}));
    // Every slot gets the same fade, whether or not it shows a digit. The curve drives alpha
    // alone, so a slot whose renderer is disabled stays hidden while its alpha runs.
    for (int slot = 0; slot < kDigitSlots; ++slot)
        clip.Curve(DigitName(slot), "SpriteRenderer.color.a",
                   engine::AnimationCurve({{0.0f, 0.0f}, {0.08f, 1.0f}, {0.95f, 1.0f}, {kRiseLength, 0.0f}}));
    // The glow is gone by 0.6 s, before the digits begin to fade at 0.95 s.
    clip.Curve("Glow", "SpriteRenderer.color.a", engine::AnimationCurve({{0.0f, 0.0f}, {0.08f, 0.7f}, {0.6f, 0.0f}}));
    engine::AnimatorController controller;
    controller.name = kScoreRise;
    controller.Add(std::move(clip));
    return controller;
}

// Same scheme as the score clip, but the sign grows from nothing, overshoots further and ends
// sooner, at 1.2 s.
engine::AnimatorController MultiplierPopController() {
    constexpr float kLength = 1.2f;
    engine::AnimationClip clip("MultiplierPop", kLength);
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip.Curve("", axis, engine::AnimationCurve({{0.0f, 0.0f}, {0.15f, 1.5f}, {0.3f, 1.0f}}));
    clip.Curve("", "localPosition.y", engine::AnimationCurve({{0.0f, 0.0f}, {kLength, 1.0f}},
                                                             engine::CurveInterpolation::Smooth));
    // The sign stays opaque until 0.85 s and fades over the last 0.35 s, while the glow starts at
    // its brightest and only falls.
    clip.Curve("Sign", "SpriteRenderer.color.a", engine::AnimationCurve({{0.0f, 1.0f}, {0.85f, 1.0f}, {kLength, 0.0f}}));
    clip.Curve("Glow", "SpriteRenderer.color.a", engine::AnimationCurve({{0.0f, 0.9f}, {kLength, 0.0f}}));
    engine::AnimatorController controller;
    controller.name = kMultiplierPop;
    controller.Add(std::move(clip));
    return controller;
}

// Builds the root with its Score component, then the animated child with glow and digits, and
// finally gives Score the references it needs to reach them.
engine::GameObject* BuildScoreRoot() {
    engine::GameObject* root = engine::GameObject::Create(GD::ScoreRootPrefab);
    auto* score = root->AddComponent<orvane::Score>();

    engine::GameObject* animation = Child(root, "ScoreAnimation");
    animation->AddComponent<engine::Animator>()->SetController(kScoreRise);
    Layer(animation, "Glow", "GlowSoft", kCyan.WithAlpha(0.0f), 2.2f, true, 0, kPopUpLayer);
    // Slot 0 on the right; four digits sit centred on the hit.
    for (int slot = 0; slot < kDigitSlots; ++slot) {
        // Slots run leftwards from x = 0.42 * 1.5 = 0.63. Slot 3 lands at -0.63, which balances
        // slots 0 to 3 around zero, and slot 6 lands at -1.89, so longer scores grow to the left.
        engine::GameObject* digit =
            Child(animation, DigitName(slot), engine::Vector3(kDigitWidth * (1.5f - static_cast<float>(slot)), 0.0f, 0.0f));
        digit->transform()->SetLocalScale(engine::Vector3(kDigitSize, kDigitSize, 1.0f));
        engine::SpriteRenderer* renderer = AddSprite(digit, "Digit0", kWhite.WithAlpha(0.0f), kPopUpLayer, 2, false);
        // Shown only when the score manager writes a digit into the slot.
        renderer->SetEnabled(false);
        // The index in ScoreSprites must equal the slot number, so the sprites are appended in
        // loop order.
        score->ScoreSprites.emplace_back(renderer);
    }
    score->ScoreAnimation = animation;
    return root;
}

// The sign and glow hang under the animated child; the particles hang directly under the root, so
// the pop's scale and rise do not touch them.
engine::GameObject* BuildMultiplierRoot() {
    engine::GameObject* root = Root(GD::MultiplierRootPrefab);
    auto* multiplier = root->AddComponent<orvane::Multiplier>();

    engine::GameObject* animation = Child(root, "ScoreAnimation");
    animation->AddComponent<engine::Animator>()->SetController(kMultiplierPop);
    Layer(animation, "Glow", "Glow", kMagenta.WithAlpha(0.9f), 2.0f, true, 0, kPopUpLayer);
    engine::GameObject* sign = Child(animation, "Sign");
    sign->transform()->SetLocalScale(engine::Vector3(0.9f, 0.9f, 1.0f));
    multiplier->MultiplierSprite = AddSprite(sign, "LetterX", kWhite, kPopUpLayer, 2, false);

    // Tinted by the score manager with the multiplier's colour.
    engine::GameObject* particles = Child(root, "ParticleEffects");
    // The longest sparkle lives 0.8 s, less than the 1.2 s of the sign's clip.
    Burst sparkles;
    sparkles.sprite = "Star4";
    sparkles.count = 22;
    sparkles.radius = 0.3f;
    sparkles.speedMin = 1.5f;
    sparkles.speedMax = 3.5f;
    sparkles.lifeMin = 0.4f;
    sparkles.lifeMax = 0.8f;
    sparkles.sizeMin = 0.12f;
    sparkles.sizeMax = 0.24f;
    sparkles.spin = 240.0f;
    sparkles.layer = kPopUpLayer;
    sparkles.order = 1;
    AddBurst(particles, "Sparkles", sparkles);
    multiplier->ParticleEffectsRoot = particles;
    return root;
}

}  // namespace

// The controllers are stored as finished objects, the templates as functions that build a new
// object tree on each call. A builder refers to its controller by key, so the controllers go in
// first.
void RegisterPopUpTemplates(engine::Registry& registry) {
    registry.Add<engine::AnimatorController>(kScoreRise, ScoreRiseController());
    registry.Add<engine::AnimatorController>(kMultiplierPop, MultiplierPopController());
    registry.AddTemplate(GD::ScoreRootPrefab, &BuildScoreRoot);
    registry.AddTemplate(GD::MultiplierRootPrefab, &BuildMultiplierRoot);
}

}  // namespace content::fx
