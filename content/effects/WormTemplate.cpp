// The worm boss, pool template "WormBoss": a head and six body segments on
// hinge joints, each under a shield, crawling a route of two sections over
// the middle of the table. The head rides the route; the body trails on its
// joints. A health bar over the head fills when the worm arrives; the end of
// that fill lets the worm's own logic run.
//
//   WormBoss                 the worm's root (EnemyRoot)
//     Route                  the sectioned route and its sections of paths
//     BossController         PiecedEnemyController, the bar's fill animator
//       HealthBar
//       Head                 DeformablePiece, hinge to Segment1
//       Segment1..6          DeformablePiece, hinge to the next toward the tail
#include <string>
#include <vector>

#include "content/boards/LevelFeatures.h"
#include "content/boards/NeonPieces.h"
#include "content/boards/OrvaneBoardGeometry.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/SkeletonData.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/DeformablePiece.h"
#include "game/enemies/PathSection.h"
#include "game/enemies/PiecedEnemyController.h"
#include "game/enemies/SectionedMovementPath.h"
#include "game/enemies/SimplePointPath.h"

namespace content::board {

namespace {

using GD = orvane::GlobalDeclarations;

// Counts the segments behind the head, so the worm has seven pieces, index 0 the head and index 6
// the tail. The drawing orders are derived from it too.
constexpr int kBodySegments = 6;
// Used for the starting positions and for the joints' connected anchors. The two must agree, or
// the joints would pull the body into a new shape as soon as physics runs.
constexpr float kSegmentSpacing = 0.62f;
// Every path below starts and ends at this point, so the head begins on its route and can pass
// from any path to any other without a jump. Moving it means moving those end points too.
constexpr Point kHeadStart{0.0f, 6.6f};
// Base of the worm's drawing orders: glows at 11, segments from 12 at the tail to 18 at the head,
// eyes at 19, shields at 20 and the health bar at 21.
constexpr int kWormOrder = 12;
// Length of the bar's fill, and so the delay before the FillComplete event.
constexpr float kFillSeconds = 1.5f;
// Given to every path alike, so the head moves faster on a longer path.
constexpr float kPassSeconds = 9.0f;

const Color kHeadColour = Color::FromHex(0xff4fd8);
const Color kBodyColour = Color::FromHex(0x9b5cff);
const Color kShieldColour = Color::FromHex(0x4ff0ff);

// The route's passes, in board coordinates: loops round the bumpers and
// sweeps over the middle of the table, clear of the flippers.
const std::vector<std::vector<Point>> kUpperPaths = {
    {{0.0f, 6.6f}, {-3.0f, 7.4f}, {-3.4f, 4.2f}, {0.0f, 2.4f}, {3.4f, 4.2f}, {3.0f, 7.4f}, {0.0f, 6.6f}},
    {{0.0f, 6.6f}, {3.0f, 7.4f}, {3.4f, 4.2f}, {0.0f, 2.4f}, {-3.4f, 4.2f}, {-3.0f, 7.4f}, {0.0f, 6.6f}},
};
// As in the upper list, the second path is the first with its x values negated, which sends the
// worm round the other way.
const std::vector<std::vector<Point>> kMiddlePaths = {
    {{0.0f, 6.6f}, {-3.2f, 3.0f}, {-3.0f, -0.6f}, {0.0f, -1.0f}, {3.0f, -0.6f}, {3.2f, 3.0f}, {0.0f, 6.6f}},
    {{0.0f, 6.6f}, {3.2f, 3.0f}, {3.0f, -0.6f}, {0.0f, -1.0f}, {-3.0f, -0.6f}, {-3.2f, 3.0f}, {0.0f, 6.6f}},
};

// Pulses x and y by the same amount, so a segment swells without changing its proportions.
engine::SkeletonLook Look(float pulse, float swing, float cycles) {
    engine::SkeletonLook look;
    look.pulse = {pulse, pulse, 0.0f};
    look.swing = swing;
    look.cycles = cycles;
    return look;
}

// Grows to 1.8 times the size while fading to nothing; head and tail share it with different
// durations.
engine::SkeletonLook Explosion() {
    engine::SkeletonLook look;
    look.startScale = 1.0f;
    look.endScale = 1.8f;
    look.startAlpha = 1.0f;
    look.endAlpha = 0.0f;
    return look;
}

// Built on the first call and then shared by every worm. It has to be a static, because
// BuildSegment hands out its address and the data must outlive the segments that use it.
const engine::SkeletonData& HeadSkeleton() {
    static const engine::SkeletonData data = [] {
        engine::SkeletonData d;
        d.name = "WormHead";
        // BuildSegment starts the head on this animation by name, so the two strings must match.
        d.Add("idle", 1.2f, Look(0.06f, 4.0f, 1.0f));
        d.Add("hit", 0.45f, Look(0.25f, 0.0f, 2.0f));
        d.Add("invulnerable", 0.35f, Look(0.12f, 10.0f, 2.0f));
        d.Add("angry", 0.6f, Look(0.18f, 14.0f, 3.0f));
        d.Add("explosion", 0.8f, Explosion());
        return d;
    }();
    return data;
}

// Shared by all six body segments, tail included, under the same lifetime rule as the head's data.
// Each of them starts on idle_body.
const engine::SkeletonData& BodySkeleton() {
    static const engine::SkeletonData data = [] {
        engine::SkeletonData d;
        d.name = "WormBody";
        d.Add("idle_body", 1.0f, Look(0.05f, 0.0f, 1.0f));
        d.Add("idle_tail", 0.7f, Look(0.1f, 8.0f, 1.0f));
        d.Add("hit_tail", 0.4f, Look(0.25f, 0.0f, 2.0f));
        d.Add("invulnerable_body", 0.3f, Look(0.1f, 8.0f, 2.0f));
        d.Add("explosion_tail", 0.6f, Explosion());
        return d;
    }();
    return data;
}

// The bar over the head fills once, then tells the worm to start.
const engine::AnimatorController& HealthBarFill() {
    static const engine::AnimatorController controller = [] {
        engine::AnimatorController c;
        c.name = "WormHealthBarFill";
        engine::AnimationClip fill("Fill", kFillSeconds, false);
        // The path is looked up below the object that carries the Animator, so the bar must remain
        // a direct child of BossController named HealthBar.
        fill.Curve("HealthBar", "localScale.x", engine::AnimationCurve({{0.0f, 0.0f}, {kFillSeconds, 2.4f}}));
        // The bar is fully visible until 1.5 * 0.8 = 1.2 s and fades during the last 0.3 s of the
        // fill, so it has vanished when the event comes.
        fill.Curve("HealthBar", "SpriteRenderer.color.a",
                   engine::AnimationCurve({{0.0f, 1.0f}, {kFillSeconds * 0.8f, 1.0f}, {kFillSeconds, 0.0f}}));
        // Placed at the clip's very end; lengthening the fill through kFillSeconds moves the
        // curves and the event together.
        fill.Event(kFillSeconds, "FillComplete");
        c.Add(std::move(fill));
        return c;
    }();
    return controller;
}

// Called once per segment with a name of its own, such as Segment3Skin. All share the Ball
// texture, and the colour alone sets head and body apart.
std::shared_ptr<engine::Material> SegmentMaterial(const std::string& name, const Color& colour) {
    auto material = engine::Material::Create(name);
    material->SetMainTexture(engine::SpriteLibrary::Get("Ball"));
    material->SetColor(colour);
    return material;
}

// Builds one piece from its index, 0 for the head up to kBodySegments for the tail, and returns it
// without links. BuildWorm adds the neighbours, the joints and the root once all pieces exist.
orvane::DeformablePiece* BuildSegment(Transform* controller, const std::string& name, int index) {
    const bool head = index == 0;
    // The body tapers: Segment1 measures 0.74 and the tail 0.54.
    const float size = head ? 0.95f : 0.78f - 0.04f * static_cast<float>(index);
    // The worm starts stretched straight up from the head, one spacing per index, which puts the
    // tail at 6.6 + 6 * 0.62 = 10.32.
    GameObject* segment = MakeObject(
        name, controller, {kHeadStart.x, kHeadStart.y + kSegmentSpacing * static_cast<float>(index), 0.0f});
    segment->SetLayer(GD::Layers::Invader);
    auto* body = segment->AddComponent<engine::Rigidbody2D>();
    // Without gravity the body hangs only on its joints, and the drag calms its swinging.
    body->SetGravityScale(0.0f);
    body->SetDrag(2.0f);
    // The route moves the head, so physics must not push it. The body segments stay dynamic, since
    // they have to follow through the joints.
    if (head) body->SetIsKinematic(true);
    segment->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f * size);

    // The skin, glow, eyes and skeleton sit on a child, apart from the body and collider on the
    // segment itself. The shield is a sibling of this child, not a part of it.
    GameObject* graphics = MakeObject("Graphics", segment->transform());
    auto* mesh = graphics->AddComponent<engine::MeshRenderer>();
    mesh->size = {size, size};
    mesh->SetSharedMaterial(SegmentMaterial(name + "Skin", head ? kHeadColour : kBodyColour));
    mesh->SetSortingLayerName(GD::SortingLayers::BoardElements);
    // Pieces nearer the head cover those behind them: the head draws at 18, the tail at 12.
    mesh->SetSortingOrder(kWormOrder + kBodySegments - index);
    AddGlow(graphics, (head ? kHeadColour : kBodyColour).WithAlpha(0.45f), size * 1.7f,
            GD::SortingLayers::BoardElements, kWormOrder - 1);
    auto* skeleton = graphics->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(head ? &HeadSkeleton() : &BodySkeleton());
    skeleton->startingAnimation = head ? "idle" : "idle_body";
    if (head)
        for (float side : {-0.2f, 0.2f}) {
            // The eyes hang under the graphics so that they move with the skin, one order above
            // the head's own.
            GameObject* eye = MakeObject(side < 0 ? "EyeLeft" : "EyeRight", graphics->transform(), {side, -0.12f, 0.0f});
            AddSprite(eye, "Disc", Color::FromHex(0xfff36b), GD::SortingLayers::BoardElements,
                      kWormOrder + kBodySegments + 1, 0.2f);
        }

    // The tail comes without a shield: a worm that keeps every segment must
    // still have one to hurt first.
    const bool tail = index == kBodySegments;
    if (!tail) {
        GameObject* shield = MakeObject("Shield", segment->transform());
        AddSprite(shield, "Ring", kShieldColour.WithAlpha(0.85f), GD::SortingLayers::BoardElements,
                  kWormOrder + kBodySegments + 2, size * 1.25f)
            ->SetSharedMaterial(engine::Material::DefaultAdditive());
    }

    auto* piece = segment->AddComponent<orvane::DeformablePiece>();
    piece->IsHeadPiece = head;
    // Must agree with the shield test above: the tail alone is vulnerable at the start, and the
    // tail alone has no shield.
    piece->IsVulnerable = tail;
    // The head takes three lives and each body segment one, nine for the whole worm.
    piece->Life = head ? 3 : 1;
    return piece;
}

// Builds the route as objects, section over path over point, under the worm's root and not under
// BossController. It fills in the given route, which already sits on the controller.
void BuildRoute(GameObject* root, orvane::SectionedMovementPath& route) {
    GameObject* routeObject = MakeObject("Route", root->transform());
    auto addSection = [&](const std::string& name, const std::vector<std::vector<Point>>& paths) {
        GameObject* sectionObject = MakeObject(name, routeObject->transform());
        int pathIndex = 0;
        for (const std::vector<Point>& points : paths) {
            // The counters are raised before use, so names start at one: UpperSectionPath1 holds
            // Point1 to Point7.
            GameObject* pathObject = MakeObject(name + "Path" + std::to_string(++pathIndex), sectionObject->transform());
            auto* path = pathObject->AddComponent<orvane::SimplePointPath>();
            path->Duration = kPassSeconds;
            int pointIndex = 0;
            for (const Point& p : points)
                path->PathPoints.emplace_back(
                    MakeObject("Point" + std::to_string(++pointIndex), pathObject->transform(), ToVector3(p))->transform());
        }
        // Paths are read from the children when the section wakes.
        return sectionObject->AddComponent<orvane::PathSection>();
    };
    orvane::PathSection* upper = addSection("UpperSection", kUpperPaths);
    orvane::PathSection* middle = addSection("MiddleSection", kMiddlePaths);
    // Both sections must exist before either can name the other, so the links come last. Each
    // section may also follow itself.
    upper->AllowedNextSections = {upper, middle};
    // The upper section is listed twice, so an even pick from this list would take it two times in
    // three.
    middle->AllowedNextSections = {upper, upper, middle};
    route.Sections = {upper, middle};
}

// Assembles the worm in dependency order: the controller and bar, all the pieces, the links and
// joints between them, and last the route, which needs the head as its walker.
GameObject* BuildWorm() {
    GameObject* root = GameObject::Create(std::string(GD::WormPrefab));
    GameObject* controllerObject = MakeObject("BossController", root->transform());
    auto* controller = controllerObject->AddComponent<orvane::PiecedEnemyController>();

    // The bar belongs to BossController and not to the head, so it stays at y = 7.5 above the
    // starting point. Its zero width matches the fill's first key, so no full bar shows before the
    // clip runs; the height of 0.18 is not animated.
    GameObject* bar = MakeObject("HealthBar", controllerObject->transform(), {0.0f, kHeadStart.y + 0.9f, 0.0f});
    AddSprite(bar, "RoundedBox", kHeadColour, GD::SortingLayers::BoardElements, kWormOrder + kBodySegments + 3)
        ->transform()
        ->SetLocalScale({0.0f, 0.18f, 1.0f});
    controllerObject->AddComponent<engine::Animator>()->SetController(&HealthBarFill());

    std::vector<orvane::DeformablePiece*> pieces;
    // placeholder
    for (int i = 0; i <= kBodySegments; ++i)
        pieces.push_back(BuildSegment(controllerObject->transform(), i == 0 ? "Head" : "Segment" + std::to_string(i), i));
    // A second pass is needed because each joint connects to the piece after it, whose Rigidbody2D
    // must already exist.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        orvane::DeformablePiece* piece = pieces[i];
        piece->EnemyRoot = root;
        controller->EnemyPieces.emplace_back(piece);
        // NextPiece points towards the head while the joint points towards the tail. The head
        // therefore has no next piece, and the tail has no joint.
        if (i > 0) piece->NextPiece = pieces[i - 1]->gameObject();
        if (i + 1 < pieces.size()) {
            // The joint on the head-side neighbour holds the segment behind it.
            // Pinned at this segment's centre, the one behind hangs one
            // spacing away and trails it whichever way it turns.
            auto* joint = piece->gameObject()->AddComponent<engine::HingeJoint2D>();
            // Switched off so that the connected anchor set below holds instead of being worked
            // out from the current positions.
            joint->SetAutoConfigureConnectedAnchor(false);
            joint->SetAnchor({0.0f, 0.0f});
            // Given in the local space of the segment behind, which starts one spacing higher. For
            // the head, Segment1 sits at 7.22, and 7.22 - 0.62 = 6.6 is the head's centre, so the
            // joint starts at rest.
            joint->SetConnectedAnchor({0.0f, -kSegmentSpacing});
            joint->SetConnectedBody(pieces[i + 1]->gameObject()->GetComponent<engine::Rigidbody2D>());
        }
    }

    auto* route = controllerObject->AddComponent<orvane::SectionedMovementPath>();
    // Only the head is moved along the route; the other six pieces follow through the chain of
    // joints.
    route->PathWalker = pieces.front()->gameObject();
    BuildRoute(root, *route);
    controller->PathController = route;
    return root;
}

}  // namespace

// The key is the same name BuildWorm gives its root. Only the function is stored here, so no worm
// is built until the template is used.
void RegisterEnemyTemplates(engine::Registry& registry) { registry.AddTemplate(std::string(GD::WormPrefab), &BuildWorm); }

}  // namespace content::board
