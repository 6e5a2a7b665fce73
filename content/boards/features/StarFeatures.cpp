// The stars of the "find all the stars" mission: the star controller and six
// spawn points, four on the lower floor (one inside the bumper cluster, one
// over each slingshot, one in the left orbit lane) and two on the second
// floor. Each spawn point's sprite shows where its star will stand and hands
// the star its drawing; the star itself comes from the template below.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/boards/LevelFeatures.h"
#include "content/boards/NeonPieces.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/SkeletonData.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "game/board/Star2d.h"
#include "game/board/StarController.h"
#include "game/board/StarSpawnPoint.h"
#include "game/core/GlobalDeclarations.h"

namespace content::board {

namespace {

using GD = orvane::GlobalDeclarations;

// Gold tints the lower-floor material and also the halo, which is part of the one shared template,
// so a second-floor star has a gold halo round a magenta picture.
const Color kStarGold = Color::FromHex(0xffb62e);
// Used for the glint, the explosion flare and the emission colour of both star materials, so a
// change here shows on both floors.
const Color kStarWhite = Color::FromHex(0xfff4d6);
const Color kSecondFloorStar = Color::FromHex(0xff3fd2);

// Sizes both the spawn point's sprite and the star's mesh, so that the star stands exactly over
// its marker; change them together.
constexpr float kStarSize = 0.95f;
// Slightly less than half of kStarSize (0.45 against 0.475), which puts the edge of the trigger
// just inside the edge of the square picture.
constexpr float kStarTriggerRadius = 0.45f;
// Spawn markers and the explosion draw at this order, 6; halo and glint take one less, 5.
constexpr int kStarSortingOrder = 6;

struct StarPlace {
    const char* name;
    // Local to the parent handed to AddSpawnPoint: the board for the lower table, the second
    // floor's root for the upper one.
    Point position;
    // Becomes the single entry in the spawn point's MatchingObjectiveIds, so each star has an id
    // of its own.
    const char* objectiveId;
};

// Lower floor, in board coordinates.
constexpr StarPlace kLowerFloorStars[] = {
    {"StarSpawnBumpers", {0.0f, 4.4f}, "StarBumpers"},
    {"StarSpawnLeftSling", {-4.3f, -2.9f}, "StarLeftSling"},
    {"StarSpawnRightSling", {4.3f, -2.9f}, "StarRightSling"},
    {"StarSpawnLeftOrbit", {-6.75f, 5.0f}, "StarLeftOrbit"},
};
// Second floor, below its root.
constexpr StarPlace kSecondFloorStars[] = {
    {"StarSpawnSecondFloorLeft", {-2.3f, 7.6f}, "StarSecondFloorLeft"},
    {"StarSpawnSecondFloorRight", {2.3f, 7.6f}, "StarSecondFloorRight"},
};

// The body's three loops: a slow breathing twinkle while it waits, a quick
// bouncing shimmer and a wobbling spin for the random changes.
const engine::SkeletonData& StarSkeleton() {
    // Built on the first call and kept until the program ends, because each star's
    // SkeletonAnimation is given its address rather than a copy.
    static const engine::SkeletonData data = [] {
        engine::SkeletonData d;
        d.name = "Star";
        engine::SkeletonLook idle;
        idle.pulse = {0.14f, 0.14f, 0.0f};
        idle.swing = 6.0f;
        idle.cycles = 1.0f;
        engine::SkeletonLook shimmer;
        shimmer.pulse = {0.24f, 0.24f, 0.0f};
        shimmer.bob = {0.0f, 0.08f, 0.0f};
        shimmer.cycles = 3.0f;
        engine::SkeletonLook spin;
        spin.swing = 72.0f;
        spin.pulse = {0.08f, 0.08f, 0.0f};
        spin.cycles = 2.0f;
        // The loops are registered under Star2d's own name constants, so a renamed constant there
        // carries over to this table.
        d.Add(orvane::Star2d::IdleAnimation, 1.6f, idle);
        d.Add(orvane::Star2d::Idle2Animation, 1.2f, shimmer);
        d.Add(orvane::Star2d::SpinAnimation, 1.4f, spin);
        return d;
    }();
    return data;
}

// The halo breathes and a white glint flashes over the star now and then.
const engine::AnimatorController& HaloController() {
    static const engine::AnimatorController controller = [] {
        engine::AnimatorController c;
        c.name = "StarHalo";
        engine::AnimationClip twinkle("Twinkle", 1.3f, true);
        // First and last keys are equal (0.3 at 0 s and at 1.3 s), so the loop closes without a
        // jump. The scale curves peak at the same 0.65 s, which makes the halo brightest when it
        // is widest.
        twinkle.Curve("", "SpriteRenderer.color.a",
                      engine::AnimationCurve({{0.0f, 0.3f}, {0.65f, 0.85f}, {1.3f, 0.3f}}));
        twinkle.Curve("", "localScale.x", engine::AnimationCurve({{0.0f, 1.9f}, {0.65f, 2.5f}, {1.3f, 1.9f}}));
        twinkle.Curve("", "localScale.y", engine::AnimationCurve({{0.0f, 1.9f}, {0.65f, 2.5f}, {1.3f, 1.9f}}));
        c.Add(std::move(twinkle));
        return c;
    }();
    return controller;
}

const engine::AnimatorController& GlintController() {
    static const engine::AnimatorController controller = [] {
        engine::AnimatorController c;
        c.name = "StarGlint";
        engine::AnimationClip glint("Glint", 2.2f, true);
        // The glint has no size until 1.7 s, grows to 1.3 at 1.85 s and is gone again at 2.05 s: a
        // flash of 0.35 s in every 2.2 s.
        const engine::AnimationCurve size({{0.0f, 0.0f}, {1.7f, 0.0f}, {1.85f, 1.3f}, {2.05f, 0.0f}, {2.2f, 0.0f}});
        glint.Curve("", "localScale.x", size);
        glint.Curve("", "localScale.y", size);
        // The turn snaps from 90 back to 0 degrees when the clip loops. That stays unseen because
        // the size curve is zero at both ends of the clip.
        glint.Curve("", "localEulerAngles.z", engine::AnimationCurve({{0.0f, 0.0f}, {2.2f, 90.0f}}));
        c.Add(std::move(glint));
        return c;
    }();
    return controller;
}

// Builds one star as a tree: the root carries the tag, the trigger and Star2d, while StarGraphics
// holds the body with halo and glint beneath it. The explosion hangs beside StarGraphics, not
// under it, so switching the graphics off takes halo and glint along but leaves the explosion
// alone.
GameObject* BuildStar() {
    GameObject* root = GameObject::Create("Star");
    root->SetTag("STAR");
    auto* trigger = root->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(kStarTriggerRadius);
    // As a trigger it reports the ball's touch without deflecting it.
    trigger->SetIsTrigger(true);

    GameObject* graphics = MakeObject("StarGraphics", root->transform());
    auto* body = graphics->AddComponent<engine::MeshRenderer>();
    body->size = {kStarSize, kStarSize};
    // White adds no tint of its own; the gold or magenta belongs to the material made in
    // StarMaterial, which the spawn point's sprite carries.
    body->color = Color::White();
    auto* skeleton = graphics->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(&StarSkeleton());

    GameObject* halo = MakeObject("Halo", graphics->transform());
    auto* haloSprite = AddSprite(halo, "GlowSoft", kStarGold.WithAlpha(0.6f), GD::SortingLayers::BoardElements,
                                 kStarSortingOrder - 1);
    // Additive blending adds the halo's light to what is already drawn, instead of covering it.
    haloSprite->SetSharedMaterial(engine::Material::DefaultAdditive());
    halo->AddComponent<engine::Animator>()->SetController(&HaloController());

    GameObject* glint = MakeObject("Glint", graphics->transform());
    auto* glintSprite = AddSprite(glint, "Star4", kStarWhite, GD::SortingLayers::BoardElements, kStarSortingOrder - 1);
    glintSprite->SetSharedMaterial(engine::Material::DefaultAdditive());
    // Matches the first key of the glint's size curve, so no full-sized glint shows before the
    // animator has written its first frame.
    glint->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    glint->AddComponent<engine::Animator>()->SetController(&GlintController());

    GameObject* explosion = MakeObject("StarExplosion", root->transform());
    AddSprite(explosion, "Flare", kStarWhite, GD::SortingLayers::BoardElements, kStarSortingOrder, 1.6f);

    auto* star = root->AddComponent<orvane::Star2d>();
    star->StarGraphics = graphics;
    star->StarExplosion = explosion;
    return root;
}

// Static because the star controller keeps a pointer to the template, which has to outlive the
// call to BuildStarFeatures.
const engine::Template& StarTemplate() {
    static const engine::Template star{"Board/Star", &BuildStar};
    return star;
}

// The star's picture and glow, shared by every star of one colour.
std::shared_ptr<engine::Material> StarMaterial(std::string name, const Color& colour) {
    auto material = engine::Material::Create(std::move(name));
    material->SetMainTexture(engine::SpriteLibrary::Get("Star"));
    material->SetColor(colour);
    material->SetColor("_EmissionColor", kStarWhite.WithAlpha(0.3f));
    return material;
}

// The secondFloor flag picks the physics layer, the sorting layer and IsSecondFloor together. It
// must agree with the parent passed in, since nothing here checks that the parent belongs to that
// floor.
void AddSpawnPoint(const StarPlace& place, engine::Transform* parent, bool secondFloor,
                   const std::shared_ptr<engine::Material>& material) {
    GameObject* point = MakeObject(place.name, parent, ToVector3(place.position));
    point->SetLayer(secondFloor ? GD::Layers::SecondFloor : GD::Layers::SceneObjects);
    const std::string_view layer = secondFloor ? GD::SortingLayers::SecondFloor : GD::SortingLayers::BoardElements;
    engine::SpriteRenderer* marker = AddSprite(point, "Star", Color::White(), layer, kStarSortingOrder, kStarSize);
    // Every marker on a floor shares this one material, so changing its colour later recolours
    // them all.
    marker->SetSharedMaterial(material);
    auto* spawn = point->AddComponent<orvane::StarSpawnPoint>();
    spawn->IsSecondFloor = secondFloor;
    spawn->MatchingObjectiveIds = {place.objectiveId};
}

}  // namespace

// Needs the board to do anything; the second floor is optional. With both present it sets up six
// spawn points, four lower and two upper.
void BuildStarFeatures(const LevelBoardParts& parts) {
    if (!parts.board) return;
    GameObject* controllerObject = MakeObject("StarController", parts.board);
    auto* controller = controllerObject->AddComponent<orvane::StarController>();
    controller->StarPrefab = &StarTemplate();

    const auto lowerMaterial = StarMaterial("StarLowerFloor", kStarGold);
    for (const StarPlace& place : kLowerFloorStars) AddSpawnPoint(place, parts.board, false, lowerMaterial);

    // Tested after the lower floor is done, so a board without a second floor still gets its
    // controller and four spawn points.
    if (!parts.secondFloor) return;
    const auto upperMaterial = StarMaterial("StarSecondFloor", kSecondFloorStar);
    for (const StarPlace& place : kSecondFloorStars) AddSpawnPoint(place, parts.secondFloor, true, upperMaterial);
}

}  // namespace content::board
