// The two flippers. Each is built at its pivot, in its own frame:
//
//   FlipperLeft / FlipperRight   Flipper2d
//     TopPoint, TipPoint         the pivot and the tip at rest (the hit table's 0 and 1)
//     Collider                   the moving tapered outline, on a kinematic body
//     ActiveCollider             the same outline at the up pose (off while down)
//     FlipperTransformRoot       the visible flipper
//       Sprite                   its neon skin
//     PlaceholderActive          the raised skin of the demonstration flip (off)
//     ImpactZone                 the swept wedge; balls in it during a swing are struck
//
// The right flipper is the left one mirrored about its pivot.

#include <cmath>
#include <string>
#include <vector>

#include "content/templates/TableTemplates.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/AbsorbImpact.h"
#include "game/table/Flipper2d.h"
#include "game/table/ImpactTrigger.h"

namespace content::table_templates {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using orvane::GlobalDeclarations;

// The wedge a ball must be in to be struck: from a little under the rest
// pose to a little past the up pose, out to a ball resting on the tip.
constexpr float kZoneBelowRest = 6.0f;
constexpr float kZoneAboveUp = 5.0f;
constexpr float kZoneReach = 0.5f;  // beyond the tip's rim: about one ball radius
constexpr int kZoneArcPoints = 6;

Vector2 AtAngle(float degrees, float radius) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return {std::cos(radians) * radius, std::sin(radians) * radius};
}

// The tapered outline in the left flipper's frame, counter-clockwise: the
// pivot's back arc, the lower edge, the tip's arc and the upper edge. Eight
// points keep it one convex piece, so the long edges have no seams.
std::vector<Vector2> FlipperOutline() {
    const FlipperShape& s = kFlipperShape;
    // The edges touch both end circles: their normals lean back by this angle.
    const float lean = std::asin((s.pivotRadius - s.tipRadius) / s.length) * engine::Mathf::Rad2Deg;
    const Vector2 tip(s.length, 0.0f);
    return {
        AtAngle(90.0f + lean, s.pivotRadius),        AtAngle(150.0f, s.pivotRadius),
        AtAngle(210.0f, s.pivotRadius),              AtAngle(270.0f - lean, s.pivotRadius),
        tip + AtAngle(270.0f - lean, s.tipRadius),   tip + AtAngle(330.0f, s.tipRadius),
        tip + AtAngle(30.0f, s.tipRadius),           tip + AtAngle(90.0f + lean, s.tipRadius),
    };
}

std::vector<Vector2> ImpactWedge() {
    const FlipperShape& s = kFlipperShape;
    const float from = s.restAngle - kZoneBelowRest;
    const float to = s.upAngle + kZoneAboveUp;
    const float reach = s.length + s.tipRadius + kZoneReach;
    std::vector<Vector2> points{{0.0f, 0.0f}};
    for (int i = 0; i <= kZoneArcPoints; ++i)
        points.push_back(AtAngle(from + (to - from) * static_cast<float>(i) / kZoneArcPoints, reach));
    return points;
}

std::vector<Vector2> Mirrored(std::vector<Vector2> points, bool mirror) {
    if (!mirror) return points;
    // Mirroring reverses the winding; put it back.
    for (Vector2& p : points) p.x = -p.x;
    return {points.rbegin(), points.rend()};
}

GameObject* Part(const std::string& name, engine::Transform* parent, float angle = 0.0f,
                 Vector3 position = Vector3(0.0f)) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalRotation(engine::QuaternionZ(angle));
    return object;
}

// A flipper surface: the outline, tagged and layered as a flipper, in rubber,
// capping the rebound of a ball off the raised flipper.
engine::PolygonCollider2D* Surface(GameObject* object, bool mirror, orvane::Flipper2d* flipper) {
    object->SetTag(std::string(GlobalDeclarations::Tags::Flipper));
    object->SetLayer(GlobalDeclarations::Layers::Flipper);
    auto* outline = object->AddComponent<engine::PolygonCollider2D>();
    outline->SetPoints(Mirrored(FlipperOutline(), mirror));
    outline->SetSharedMaterial(kFlipperMaterial);
    object->AddComponent<orvane::AbsorbImpact>()->AssignedToFlipper = flipper;
    return outline;
}

engine::SpriteRenderer* Skin(GameObject* object, bool mirror, bool active) {
    // The skins reach along +x; the right flipper's is turned over.
    if (mirror) object->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(FlipperSkinName(0, active));
    renderer->SetSortingLayerName(GlobalDeclarations::SortingLayers::BoardElements);
    renderer->SetSortingOrder(GlobalDeclarations::FlipperSpriteOrder);
    return renderer;
}

GameObject* BuildFlipper(bool right) {
    const FlipperShape& s = kFlipperShape;
    // Mirrored angles: the right flipper points the other way and swings the other way.
    const float rest = right ? -s.restAngle : s.restAngle;
    const float up = right ? -s.upAngle : s.upAngle;
    const float side = right ? -1.0f : 1.0f;

    GameObject* root = GameObject::Create(right ? "FlipperRight" : "FlipperLeft");
    root->SetLayer(GlobalDeclarations::Layers::Flipper);
    engine::Transform* frame = root->transform();
    auto* flipper = root->AddComponent<orvane::Flipper2d>();
    flipper->RightFlipper = right;

    const Vector2 restTip = AtAngle(s.restAngle, s.length);
    flipper->TopPoint = Part("TopPoint", frame);
    flipper->TipPoint = Part("TipPoint", frame, 0.0f, {side * restTip.x, restTip.y, 0.0f});

    GameObject* collider = Part("Collider", frame, rest);
    auto* body = collider->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    flipper->Collider = Surface(collider, right, flipper);

    GameObject* activeCollider = Part("ActiveCollider", frame, up);
    Surface(activeCollider, right, flipper);
    activeCollider->SetActive(false);
    flipper->ActiveCollider = activeCollider;

    GameObject* visible = Part("FlipperTransformRoot", frame, rest);
    flipper->FlipperTransformRoot = visible->transform();
    flipper->FlipperSprite = Skin(Part("Sprite", visible->transform()), right, false);
    flipper->InactiveSprite = engine::SpriteLibrary::Get(FlipperSkinName(0, false));
    flipper->ActiveSprite = engine::SpriteLibrary::Get(FlipperSkinName(0, true));

    GameObject* placeholder = Part("PlaceholderActive", frame, up);
    flipper->PlaceholderActiveSprite = Skin(placeholder, right, true);
    placeholder->SetActive(false);

    GameObject* zone = Part("ImpactZone", frame);
    auto* wedge = zone->AddComponent<engine::PolygonCollider2D>();
    wedge->SetPoints(Mirrored(ImpactWedge(), right));
    wedge->SetIsTrigger(true);
    zone->AddComponent<orvane::ImpactTrigger>()->AssignedToFlipper = flipper;
    return root;
}

}  // namespace

void RegisterFlippers(engine::Registry& registry) {
    registry.AddTemplate(std::string(kFlipperLeftTemplate), [] { return BuildFlipper(false); });
    registry.AddTemplate(std::string(kFlipperRightTemplate), [] { return BuildFlipper(true); });
}

}  // namespace content::table_templates
