// The ball: a shaded sphere in a cyan glow, with a short light trail behind
// it, a rainbow after-image trail for rainbow mode and an inner glow that
// flashes on hits.
//
//   Ball                 body, circle collider, faint halo, Ball2d
//     NormalSprite       the sphere (shown for the normal kind)
//       NormalBallEmission   the coloured glow
//         Particles          sparks shed as it moves, in the level's colour
//       EmissionTrail        the smooth trail
//       RainbowTrail         after-images, off until rainbow mode; while it
//                            is on, it switches the rainbow halo on
//       BallTrail            sparks left behind, tinted by the board level
//     MaskedSpriteRoot       turns while the ball rolls
//       Sphere               spotted texture scrolling under a round mask
//     InnerGlow          the flash, driven by its animator
//     RainbowHalo        a turning rainbow ring, shown in rainbow mode only

#include <algorithm>
#include <cmath>
#include <string>

#include "content/templates/TableTemplates.h"
#include "content/templates/TemplateParts.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AfterImageTrail.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Runtime.h"
#include "game/core/GlobalDeclarations.h"
#include "game/board/RainbowBallAnimation.h"
#include "game/table/AnimatedTrailParticle.h"
#include "game/table/Ball2d.h"
#include "game/table/DontGoThroughThings.h"
#include "game/table/MaskedSpriteOffset.h"
#include "game/table/ParticleBasedTrail.h"

namespace content::table_templates {

namespace {

using engine::Color;
using engine::GameObject;
using orvane::GlobalDeclarations;

constexpr std::string_view kBallLayer = GlobalDeclarations::SortingLayers::Ball;
constexpr std::string_view kTrailLayer = GlobalDeclarations::SortingLayers::TrailLayer;

const Color kSphereTint = Color::FromHex(0xf2fbff);
const Color kGlowColour = Color::FromHex(0x35e8ff, 0.9f);
// The trails take their hue from the level's trail sprites (the board state
// manager's), so their own tint is a plain fade.
const Color kTrailHead = Color(1.0f, 1.0f, 1.0f, 0.6f);
const Color kTrailTail = Color(1.0f, 1.0f, 1.0f, 0.0f);
const Color kSparkTint = Color::FromHex(0x7ff4ff, 0.55f);

// Child scales are in the ball's frame, whose scale is BallScale (1.6): a
// sprite one unit across at 0.6 spans the collider's 0.96.
constexpr float kSphereScale = 2.0f * kBallColliderRadius;

GameObject* Child(const std::string& name, engine::Transform* parent, float scale = 1.0f) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalScale({scale, scale, 1.0f});
    return object;
}

engine::SpriteRenderer* Sprite(GameObject* object, std::string_view sprite, const Color& colour, int order,
                               bool additive = false) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetColor(colour);
    renderer->SetSortingLayerName(kBallLayer);
    renderer->SetSortingOrder(order);
    if (additive) renderer->SetSharedMaterial(engine::Material::DefaultAdditive());
    return renderer;
}

constexpr std::string_view kRainbowHaloSprite = "BallRainbowHalo";
constexpr std::string_view kRainbowHaloController = "BallRainbowHaloSpin";
constexpr std::string_view kTrailPuffController = "BallTrailPuff";
constexpr std::string_view kTrailPuffTemplate = "Table/BallTrailPuff";

// The colour at hue h (0..1, red through yellow, green, cyan, blue, magenta).
Color Hue(float h) {
    const float r = engine::Mathf::Clamp01(std::fabs(h * 6.0f - 3.0f) - 1.0f);
    const float g = engine::Mathf::Clamp01(2.0f - std::fabs(h * 6.0f - 2.0f));
    const float b = engine::Mathf::Clamp01(2.0f - std::fabs(h * 6.0f - 4.0f));
    return Color(r, g, b, 1.0f);
}

// A ring whose colour runs once round the rainbow, with a soft glow either
// side; turned, the colours chase round the ball.
engine::Sprite RainbowHalo(const std::string& name) {
    constexpr int kSize = 64;
    engine::PixelCanvas canvas(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float px = (x + 0.5f) / kSize * 2.0f - 1.0f;
            const float py = 1.0f - (y + 0.5f) / kSize * 2.0f;
            const float r = std::sqrt(px * px + py * py);
            const float ring = engine::Mathf::Clamp01(1.0f - std::fabs(r - 0.62f) / 0.1f);
            const float glow = 0.35f * engine::Mathf::Clamp01(1.0f - std::fabs(r - 0.62f) / 0.36f);
            const float hue = std::atan2(py, px) / (2.0f * engine::Mathf::PI) + 0.5f;
            canvas.Set(x, y, Hue(hue).WithAlpha(std::max(ring * ring, glow)));
        }
    return canvas.ToSprite(name, static_cast<float>(kSize));
}

engine::AnimatorController RainbowHaloController() {
    engine::AnimatorController controller;
    controller.name = std::string(kRainbowHaloController);
    engine::AnimationClip spin("Spin", 1.2f, true);
    spin.Curve("", "localEulerAngles.z", engine::AnimationCurve({{0.0f, 0.0f}, {1.2f, -360.0f}}));
    controller.Add(std::move(spin));
    controller.defaultState = "Spin";
    return controller;
}

// A trail spark grows a little and fades out, then hides itself.
engine::AnimatorController TrailPuffController() {
    engine::AnimatorController controller;
    controller.name = std::string(kTrailPuffController);
    engine::AnimationClip puff("Puff", 0.3f);
    puff.Curve("", "SpriteRenderer.color.a", engine::AnimationCurve({{0.0f, 0.8f}, {0.3f, 0.0f}}));
    puff.Curve("", "localScale.x", engine::AnimationCurve({{0.0f, 0.55f}, {0.3f, 0.2f}}));
    puff.Curve("", "localScale.y", engine::AnimationCurve({{0.0f, 0.55f}, {0.3f, 0.2f}}));
    controller.Add(std::move(puff));
    controller.defaultState = "Puff";
    return controller;
}

GameObject* BuildTrailPuff() {
    GameObject* puff = GameObject::Create("TrailPuff");
    auto* renderer = puff->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite("Spark");
    renderer->SetSortingLayerName(kTrailLayer);
    renderer->SetSharedMaterial(engine::Material::DefaultAdditive());
    puff->AddComponent<engine::Animator>()->SetController(kTrailPuffController);
    puff->AddComponent<orvane::AnimatedTrailParticle>();
    return puff;
}

// Sparks shed round a normal ball as it moves; their texture is the board
// level's trail particle (the ball sets it), their space the world's, so
// they stay behind.
void BuildEmissionParticles(engine::Transform* emission) {
    GameObject* object = Child("Particles", emission, 1.0f / 2.3f);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->main.startLifetime = {0.25f, 0.45f};
    particles->main.startSpeed = {0.2f, 0.6f};
    particles->main.startSize = {0.12f, 0.22f};
    particles->main.startColor = Color(1.0f, 1.0f, 1.0f, 0.8f);
    particles->main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    particles->main.maxParticles = 40;
    particles->emission.rateOverTime = 0.0f;
    particles->emission.rateOverDistance = 4.0f;
    particles->shape.shapeType = engine::ParticleSystem::ShapeType::Circle;
    particles->shape.radius = 0.25f;
    particles->colorOverLifetime.enabled = true;
    particles->colorOverLifetime.color = engine::Gradient(Color::White(), Color::White().WithAlpha(0.0f));
    particles->SetSharedMaterial(engine::Material::DefaultAdditive());
    particles->SetSortingLayerName(kTrailLayer);
    particles->SetSortingOrder(GlobalDeclarations::BallSpriteOrder - 6);
}

// The inner glow: a quick flash ("Shine", the first clip) and a dark rest.
engine::AnimatorController InnerGlowController() {
    engine::AnimatorController controller;
    controller.name = std::string(kBallInnerGlowController);
    engine::AnimationClip shine("Shine", 0.3f);
    shine.Curve("", "SpriteRenderer.color.a", engine::AnimationCurve({{0.0f, 0.0f}, {0.05f, 0.95f}, {0.3f, 0.0f}}));
    shine.Curve("", "localScale.x", engine::AnimationCurve({{0.0f, 1.0f}, {0.05f, 1.5f}, {0.3f, 1.1f}}));
    shine.Curve("", "localScale.y", engine::AnimationCurve({{0.0f, 1.0f}, {0.05f, 1.5f}, {0.3f, 1.1f}}));
    engine::AnimationClip rest("Rest", 1.0f, true);
    rest.Curve("", "SpriteRenderer.color.a", engine::AnimationCurve::Constant(0.0f));
    controller.Add(std::move(shine)).Add(std::move(rest));
    controller.defaultState = "Rest";
    return controller;
}

GameObject* BuildBall() {
    GameObject* ball = GameObject::Create("Ball");
    ball->SetTag(std::string(GlobalDeclarations::Tags::Ball));
    ball->SetLayer(GlobalDeclarations::Layers::Ball);
    ball->transform()->SetLocalScale(GlobalDeclarations::BallScale);

    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    body->SetMass(GlobalDeclarations::BallMass);
    body->SetGravityScale(GlobalDeclarations::BallGravity);
    auto* circle = ball->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(kBallColliderRadius);
    circle->SetSharedMaterial(kBallMaterial);
    // The ball's own renderer: a faint halo the impact effects take their layer from.
    Sprite(ball, "GlowSoft", Color::FromHex(0xbfe9ff, 0.22f), GlobalDeclarations::BallSpriteOrder - 3, true);

    engine::Transform* root = ball->transform();
    GameObject* normal = Child("NormalSprite", root, kSphereScale);
    engine::SpriteRenderer* sphere = Sprite(normal, "Ball", kSphereTint, GlobalDeclarations::BallSpriteOrder);
    GameObject* emission = Child("NormalBallEmission", normal->transform(), 2.3f);
    Sprite(emission, "Glow", kGlowColour, GlobalDeclarations::BallSpriteOrder - 2, true);
    BuildEmissionParticles(emission->transform());

    auto* trail = Child("EmissionTrail", normal->transform())->AddComponent<engine::TrailRenderer>();
    trail->time = 0.22f;
    trail->minVertexDistance = 0.06f;
    trail->SetWidth(0.75f, 0.0f);
    trail->SetColors(kTrailHead, kTrailTail);
    trail->SetSortingLayerName(kTrailLayer);

    auto* rainbow = Child("RainbowTrail", normal->transform())->AddComponent<engine::AfterImageTrail>();
    rainbow->SetSource(sphere);
    rainbow->rainbow = true;
    rainbow->SetSortingLayerName(kBallLayer);
    rainbow->SetSortingOrder(GlobalDeclarations::BallSpriteOrder - 1);
    // The halo stays off until the rainbow trail comes on, whichever wakes first.
    GameObject* halo = Child("RainbowHalo", root, kSphereScale * 2.1f);
    Sprite(halo, kRainbowHaloSprite, Color::FromHex(0xffffff, 0.85f), GlobalDeclarations::BallSpriteOrder - 4, true);
    halo->AddComponent<engine::Animator>()->SetController(kRainbowHaloController);
    halo->SetActive(false);
    rainbow->gameObject()->AddComponent<orvane::RainbowBallAnimation>()->RainbowAnimation = halo;

    GameObject* sparks = Child("BallTrail", normal->transform());
    auto* sparksOrder = sparks->AddComponent<engine::SpriteRenderer>();
    sparksOrder->SetSortingLayerName(kTrailLayer);
    sparksOrder->SetSortingOrder(GlobalDeclarations::BallSpriteOrder - 5);
    auto* particleTrail = sparks->AddComponent<orvane::ParticleBasedTrail>();
    if (engine::Runtime* runtime = engine::Runtime::Current())
        particleTrail->TrailParticle = runtime->registry().FindTemplate(kTrailPuffTemplate);
    particleTrail->TrailColor = kSparkTint;

    // The rolling sphere: the spots drawn over the shaded ball, inside its outline.
    GameObject* maskedRoot = Child("MaskedSpriteRoot", root);
    GameObject* spots = Child("Sphere", maskedRoot->transform(), kSphereScale);
    auto* mesh = spots->AddComponent<engine::MeshRenderer>();
    mesh->mask = engine::SpriteLibrary::Get("Disc");
    mesh->SetSortingLayerName(kBallLayer);
    mesh->SetSortingOrder(GlobalDeclarations::BallSpriteOrder + 1);
    mesh->SetSharedMaterial(engine::Material::Create("BallSphere", engine::BlendMode::Additive));
    mesh->material()->SetMainTexture(engine::SpriteLibrary::Get(kNormalBallTexture));
    spots->AddComponent<orvane::MaskedSpriteOffset>();

    GameObject* innerGlow = Child("InnerGlow", root, kSphereScale * 1.4f);
    Sprite(innerGlow, "Glow", Color::White(), GlobalDeclarations::BallSpriteOrder + 2, true);
    innerGlow->AddComponent<engine::Animator>()->SetController(kBallInnerGlowController);

    ball->AddComponent<orvane::Ball2d>();
    // The guard against passing through thin colliders at speed, as every
    // fast body of the table carries it.
    ball->AddComponent<orvane::DontGoThroughThings>();
    return ball;
}

}  // namespace

void RegisterBall(engine::Registry& registry) {
    registry.Add<engine::AnimatorController>(std::string(kBallInnerGlowController), InnerGlowController());
    registry.Add<engine::AnimatorController>(std::string(kTrailPuffController), TrailPuffController());
    registry.Add<engine::AnimatorController>(std::string(kRainbowHaloController), RainbowHaloController());
    if (!engine::SpriteLibrary::HasRecipe(kRainbowHaloSprite))
        engine::SpriteLibrary::AddRecipe(std::string(kRainbowHaloSprite), &RainbowHalo);
    registry.AddTemplate(std::string(kTrailPuffTemplate), &BuildTrailPuff);
    registry.AddTemplate(std::string(kBallTemplate), &BuildBall);
}

}  // namespace content::table_templates
