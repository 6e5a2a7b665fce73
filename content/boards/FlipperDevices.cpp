// The devices the flipper buttons drive on the level board, besides the two
// main flippers: a mini plunger at the foot of the right orbit that kicks a
// ball back up it, a small extra flipper on the left wall that only wakes
// while a ball is near it, and the breakout paddle on the second floor.
#include <string>

#include "content/boards/LevelFeatures.h"
#include "content/boards/NeonPieces.h"
#include "content/boards/OrvaneBoardGeometry.h"
#include "content/templates/TableTemplates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BoardStateManager.h"
#include "game/table/BreakoutBumper.h"
#include "game/table/EnableForMultiball.h"
#include "game/table/ExtraFlipper.h"
#include "game/table/Flipper2d.h"
#include "game/table/FlipperVicinity.h"
#include "game/table/MiniPlunger.h"

namespace content::board {

namespace {

using GD = orvane::GlobalDeclarations;

constexpr Color kPlungerGlow = Color(0.21f, 0.91f, 1.0f, 1.0f);
constexpr Color kPaddleCore = Color(1.0f, 0.25f, 0.82f, 1.0f);

engine::BoxCollider2D* AddBox(GameObject* owner, Vector2 size, bool trigger) {
    auto* box = owner->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

// The plunger's looks come from the board state manager, which swaps them
// as the plunger rises and falls.
void GivePlungerSprites() {
    orvane::BoardStateManager* state = orvane::BoardStateManager::Instance.Get();
    if (!state) return;
    if (!state->MiniPlungerActive) state->MiniPlungerActive = engine::SpriteLibrary::Get("Chevron");
    if (!state->MiniPlungerInactive) state->MiniPlungerInactive = engine::SpriteLibrary::Get("RoundedBoxOutline");
    if (!state->CircularMiniPlungerActive) state->CircularMiniPlungerActive = engine::SpriteLibrary::Get("Ring");
    if (!state->CircularMiniPlungerInactive)
        state->CircularMiniPlungerInactive = engine::SpriteLibrary::Get("RingThin");
}

// At the foot of the right orbit: a ball rolling out of it can be sent
// straight back round with either flipper button.
void BuildMiniPlunger(Transform* board) {
    GivePlungerSprites();
    GameObject* plunger = MakeObject("OrbitMiniPlunger", board, {6.75f, 0.45f, 0.0f});
    plunger->SetLayer(GD::Layers::SceneObjects);
    AddSprite(plunger, "RoundedBoxOutline", kPlungerGlow, GD::SortingLayers::BoardElements, 4, 0.9f);
    AddGlow(plunger, kPlungerGlow.WithAlpha(0.5f), 1.8f, GD::SortingLayers::BoardElements, 3);
    AddBox(plunger, {1.3f, 0.9f}, true);
    auto* device = plunger->AddComponent<orvane::MiniPlunger>();
    device->PlungerForceVector = {0.0f, 0.45f};
}

// A short flipper on the left wall, awake only while a ball is inside the
// zone around it; its glow and collider go with it.
void BuildLeftWallFlipper(Transform* board) {
    GameObject* zone = MakeObject("LeftWallFlipperZone", board, {-6.6f, -2.1f, 0.0f});
    zone->SetLayer(GD::Layers::SceneObjects);
    AddBox(zone, {1.9f, 3.2f}, true);

    GameObject* flipper = nullptr;
    if (const engine::Template* part = engine::Resources::Load(kFlipperLeftTemplate))
        flipper = engine::Instantiate(*part, {-7.35f, -1.4f, 0.0f}, engine::QuaternionIdentity(), board);
    if (!flipper) return;
    flipper->set_name("LeftWallFlipper");
    flipper->transform()->SetLocalScale({0.55f, 0.55f, 1.0f});
    orvane::Flipper2d* drive = flipper->GetComponentInChildren<orvane::Flipper2d>(true);
    if (!drive) return;
    drive->gameObject()->AddComponent<orvane::ExtraFlipper>();

    GameObject* halo = MakeObject("Halo", zone->transform());
    engine::SpriteRenderer* haloSprite =
        AddSprite(halo, "GlowSoft", kPlungerGlow.WithAlpha(0.35f), GD::SortingLayers::BoardElements, 1, 3.0f);
    haloSprite->SetSharedMaterial(engine::Material::DefaultAdditive());

    auto* vicinity = zone->AddComponent<orvane::FlipperVicinity>();
    vicinity->AffectedFlippers.emplace_back(drive);
    vicinity->RenderersToDisable.emplace_back(haloSprite);

    // The multiball gate wakes the wall flipper: for the rest of the multiball
    // it moves with its button wherever the balls are; the first ball to leave
    // its zone after the multiball puts it back to sleep.
    GameObject* multiball = MakeObject("MultiballDevices", board);
    auto* enable = multiball->AddComponent<orvane::EnableForMultiball>();
    enable->FlipperVicinities.emplace_back(vicinity);
}

// The breakout paddle across the second floor's open edge; the limits keep
// it clear of the exit holes in the corners.
void BuildBreakoutPaddle(Transform* secondFloor) {
    GameObject* root = MakeObject("BreakoutPaddle", secondFloor, {0.0f, 6.8f, 0.0f});
    GameObject* piece = MakeObject("Paddle", root->transform());
    piece->SetLayer(GD::Layers::SecondFloor);
    AddSprite(piece, "Capsule", kPaddleCore, GD::SortingLayers::SecondFloor, 30)
        ->transform()
        ->SetLocalScale({1.6f, 0.32f, 1.0f});
    AddGlow(piece, kPaddleCore.WithAlpha(0.55f), 2.2f, GD::SortingLayers::SecondFloor, 29);
    AddBox(piece, {1.6f, 0.3f}, false);

    GameObject* left = MakeObject("LeftLimit", root->transform(), {-2.4f, 0.0f, 0.0f});
    GameObject* right = MakeObject("RightLimit", root->transform(), {2.4f, 0.0f, 0.0f});
    GameObject* leftArrow = MakeObject("LeftArrow", root->transform(), {-1.2f, -0.45f, 0.0f});
    leftArrow->transform()->SetLocalRotation(engine::QuaternionEuler(0.0f, 0.0f, 180.0f));
    GameObject* rightArrow = MakeObject("RightArrow", root->transform(), {1.2f, -0.45f, 0.0f});

    auto* paddle = root->AddComponent<orvane::BreakoutBumper>();
    paddle->MovingPiece = piece;
    paddle->LeftLimit = left->transform();
    paddle->RightLimit = right->transform();
    paddle->LeftArrow = AddSprite(leftArrow, "Chevron", kPaddleCore, GD::SortingLayers::SecondFloor, 31, 0.45f);
    paddle->RightArrow = AddSprite(rightArrow, "Chevron", kPaddleCore, GD::SortingLayers::SecondFloor, 31, 0.45f);
}

}  // namespace

void BuildFlipperDevices(const LevelBoardParts& parts) {
    BuildMiniPlunger(parts.board);
    BuildLeftWallFlipper(parts.board);
    if (parts.secondFloor) BuildBreakoutPaddle(parts.secondFloor);
}

}  // namespace content::board
