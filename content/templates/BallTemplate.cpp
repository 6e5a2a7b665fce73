// The ball: a shaded sphere in a cyan glow, with a short light trail behind
// it, a rainbow after-image trail for rainbow mode and an inner glow that
// flashes on hits.
//
//   Ball                 body, circle collider, faint halo, Ball2d
//     NormalSprite       the sphere (shown for the normal kind)
//       NormalBallEmission   the coloured glow
//       EmissionTrail        the smooth trail
//       RainbowTrail         after-images, off until rainbow mode
//     InnerGlow          the flash, driven by its animator

#include <string>

#include "content/templates/TableTemplates.h"
#include "content/templates/TemplateParts.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AfterImageTrail.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Ball2d.h"

namespace content::table_templates {

namespace {

using engine::Color;
using engine::GameObject;
using orvane::GlobalDeclarations;

constexpr std::string_view kBallLayer = GlobalDeclarations::SortingLayers::Ball;
constexpr std::string_view kTrailLayer = GlobalDeclarations::SortingLayers::TrailLayer;

const Color kSphereTint = Color::FromHex(0xf2fbff);
const Color kGlowColour = Color::FromHex(0x35e8ff, 0.9f);
const Color kTrailHead = Color::FromHex(0x7ff4ff, 0.55f);
const Color kTrailTail = Color::FromHex(0x3f6bff, 0.0f);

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
    Sprite(Child("NormalBallEmission", normal->transform(), 2.3f), "Glow", kGlowColour,
           GlobalDeclarations::BallSpriteOrder - 2, true);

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

    GameObject* innerGlow = Child("InnerGlow", root, kSphereScale * 1.4f);
    Sprite(innerGlow, "Glow", Color::White(), GlobalDeclarations::BallSpriteOrder + 1, true);
    innerGlow->AddComponent<engine::Animator>()->SetController(kBallInnerGlowController);

    ball->AddComponent<orvane::Ball2d>();
    return ball;
}

}  // namespace

void RegisterBall(engine::Registry& registry) {
    registry.Add<engine::AnimatorController>(std::string(kBallInnerGlowController), InnerGlowController());
    registry.AddTemplate(std::string(kBallTemplate), &BuildBall);
}

}  // namespace content::table_templates
