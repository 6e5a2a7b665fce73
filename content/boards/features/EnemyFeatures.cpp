// The enemies of the open-ended table: four banks of seven drop targets
// (two rows under the top lanes, two above the flippers, each pair too close
// for a ball to slip between its rows), the spawn zones in the three top lanes
// that bring the worm back after a guardian's glove sent it away, and the
// boss health bar holder (kept only on the boss level). The target template
// and the worm boss that crawls its route over the table are built here too.
#include <memory>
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
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/BossHealthActivator.h"
#include "game/enemies/DeformablePiece.h"
#include "game/enemies/EnergyBar.h"
#include "game/enemies/PathSection.h"
#include "game/enemies/PiecedEnemyController.h"
#include "game/enemies/SectionedMovementPath.h"
#include "game/enemies/ShootingTarget.h"
#include "game/enemies/ShootingTargetGroup.h"
#include "game/enemies/ShootingTargetSpawnPoint.h"
#include "game/enemies/SimplePointPath.h"
#include "game/enemies/WormSpawnPoint.h"

namespace content::board {

namespace {

using GD = orvane::GlobalDeclarations;

// ---- Drop targets ---------------------------------------------------------------

constexpr float kTargetWidth = 0.72f;
constexpr float kTargetHeight = 0.28f;
constexpr int kTargetPixelsPerUnit = 96;
constexpr int kTargetOrder = 5;
constexpr float kTargetLean = 12.0f;  // degrees

struct TargetColour {
    const char* name;  // the animation's colour name
    Color colour;
};
// The board's colour levels, in the order of the targets' colour state.
const TargetColour kTargetColours[] = {
    {"green", Color::FromHex(0x3dff8a)},
    {"yellow", Color::FromHex(0xffd23d)},
    {"pink", Color::FromHex(0xff3fa8)},
    {"blue", Color::FromHex(0x3fa8ff)},
};

struct TargetBank {
    const char* name;
    Point first;
    Point step;
    float angle;  // degrees: 0 stands across the table
};
// Seven targets a bank, 28 in all: a level-4 set raises every one.
constexpr int kTargetsPerBank = 7;
constexpr TargetBank kBanks[] = {
    {"TopBank", {-2.7f, 7.95f}, {0.9f, 0.0f}, 0.0f},
    {"UpperBank", {-2.7f, 7.3f}, {0.9f, 0.0f}, 0.0f},
    {"LowerBank", {-2.4f, -4.6f}, {0.8f, 0.0f}, 0.0f},
    {"BottomBank", {-2.4f, -5.25f}, {0.8f, 0.0f}, 0.0f},
};

std::string TargetSpriteName(const TargetColour& colour) { return std::string("DropTarget_") + colour.name; }

engine::Sprite DrawTarget(const std::string& name, const Color& colour) {
    const float width = kTargetWidth + 0.3f;
    const float height = kTargetHeight + 0.3f;
    engine::PixelCanvas canvas(static_cast<int>(width * kTargetPixelsPerUnit),
                               static_cast<int>(height * kTargetPixelsPerUnit));
    engine::ShapeStyle body;
    body.color = colour;
    body.fillAlpha = 0.9f;
    body.innerBrightness = 0.45f;
    body.rimWidth = 0.05f;
    body.glowRadius = 0.12f;
    body.glowStrength = 0.85f;
    canvas.DrawShape(
        [](engine::Vector2 p) {
            return engine::PixelCanvas::Box(p, {0.5f * kTargetWidth, 0.5f * kTargetHeight}, 0.08f);
        },
        0.5f * width, body);
    engine::ShapeStyle stripe;
    stripe.color = Color::Lerp(colour, Color::White(), 0.75f);
    stripe.fillAlpha = 0.95f;
    stripe.glowStrength = 0.0f;
    canvas.DrawShape(
        [](engine::Vector2 p) {
            return engine::PixelCanvas::Capsule(p, {-0.25f, 0.0f}, {0.25f, 0.0f}, 0.03f);
        },
        0.5f * width, stripe);
    return canvas.ToSprite(name, static_cast<float>(kTargetPixelsPerUnit));
}

void RegisterTargetSprites() {
    for (const TargetColour& colour : kTargetColours) {
        const std::string name = TargetSpriteName(colour);
        if (engine::SpriteLibrary::HasRecipe(name)) continue;
        const Color c = colour.colour;
        engine::SpriteLibrary::AddRecipe(name, [c](const std::string& n) { return DrawTarget(n, c); });
    }
}

// Per colour: "<colour>_up" pops the target out of its slot, "<colour>"
// sinks it back, leaving a faint mark of where it stands.
const engine::SkeletonData& TargetSkeleton() {
    static const engine::SkeletonData data = [] {
        RegisterTargetSprites();
        engine::SkeletonData d;
        d.name = "ShootingTarget";
        for (const TargetColour& colour : kTargetColours) {
            engine::SkeletonLook up;
            up.startScale = 0.4f;
            up.endScale = 1.0f;
            up.startAlpha = 0.2f;
            up.endAlpha = 1.0f;
            up.sprite = TargetSpriteName(colour);
            engine::SkeletonLook down;
            down.startScale = 1.0f;
            down.endScale = 0.55f;
            down.startAlpha = 1.0f;
            down.endAlpha = 0.18f;
            down.sprite = TargetSpriteName(colour);
            d.Add(std::string(colour.name) + "_up", 0.35f, up);
            d.Add(colour.name, 0.3f, down);
        }
        return d;
    }();
    return data;
}

GameObject* BuildShootingTarget() {
    GameObject* root = GameObject::Create("ShootingTarget");
    GameObject* target = MakeObject("Target", root->transform());
    auto* collider = target->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({kTargetWidth, kTargetHeight});
    target->AddComponent<orvane::ShootingTarget>();

    GameObject* graphics = MakeObject("Graphics", target->transform());
    RegisterTargetSprites();
    AddSprite(graphics, TargetSpriteName(kTargetColours[0]), Color::White(), GD::SortingLayers::BoardElements,
              kTargetOrder);
    auto* skeleton = graphics->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(&TargetSkeleton());
    return root;
}

const engine::Template& ShootingTargetTemplate() {
    static const engine::Template target{"Enemies/ShootingTarget", &BuildShootingTarget};
    return target;
}

void BuildTargets(Transform* board, orvane::ShootingTargetGroup*& groupOut) {
    // At the board's origin: the worm is parented to it at local zero.
    GameObject* group = MakeObject("ShootingTargets", board);
    groupOut = group->AddComponent<orvane::ShootingTargetGroup>();
    for (const TargetBank& bank : kBanks) {
        for (int i = 0; i < kTargetsPerBank; ++i) {
            const Point at{bank.first.x + bank.step.x * static_cast<float>(i),
                           bank.first.y + bank.step.y * static_cast<float>(i)};
            GameObject* point =
                MakeObject(std::string(bank.name) + std::to_string(i + 1), group->transform(), ToVector3(at));
            // Each target leans a little toward its side of the table, so a
            // ball that lands on a raised one rolls off instead of resting there.
            const float lean = at.x < 0.0f ? kTargetLean : -kTargetLean;
            point->transform()->SetLocalRotation(engine::QuaternionZ(bank.angle + lean));
            point->AddComponent<orvane::ShootingTargetSpawnPoint>();
        }
    }
}

// ---- Worm spawn zones and the boss bar --------------------------------------------

constexpr float kLaneX[] = {-1.8f, 0.0f, 1.8f};
constexpr float kLaneZoneY = 10.1f;

void BuildWormZones(Transform* board, orvane::ShootingTargetGroup* group) {
    GameObject* zones = MakeObject("WormSpawnZones", board);
    int index = 0;
    for (float x : kLaneX) {
        GameObject* zone = MakeObject("WormSpawnZone" + std::to_string(++index), zones->transform(), {x, kLaneZoneY, 0.0f});
        auto* trigger = zone->AddComponent<engine::CircleCollider2D>();
        trigger->SetRadius(0.45f);
        trigger->SetIsTrigger(true);
        auto* spawn = zone->AddComponent<orvane::WormSpawnPoint>();
        spawn->AssignedTo = group;
        spawn->IsSpawn = true;
    }
}

void BuildBossHealth(Transform* board) {
    GameObject* holder = MakeObject("BossHealth", board, {0.0f, 11.7f, 0.0f});
    holder->AddComponent<orvane::BossHealthActivator>();
    GameObject* bar = MakeObject("EnergyBar", holder->transform());
    AddSprite(bar, "RoundedBox", Color::FromHex(0xff3f5a), GD::SortingLayers::BoardElements, 8)
        ->transform()
        ->SetLocalScale({3.0f, 0.25f, 1.0f});
    bar->AddComponent<orvane::EnergyBar>();
}

}  // namespace

const engine::Template* EnemyShootingTargetTemplate() { return &ShootingTargetTemplate(); }

void BuildEnemyFeatures(const LevelBoardParts& parts) {
    if (!parts.board) return;
    orvane::ShootingTargetGroup* group = nullptr;
    BuildTargets(parts.board, group);
    BuildWormZones(parts.board, group);
    BuildBossHealth(parts.board);
}

}  // namespace content::board
