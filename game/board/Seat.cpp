/*
 * Takes one seat from whole to broken and back. A contact goes through DoCollision, which picks
 * the golden or the breaking branch, swaps the sprite, throws the effects and leaves sound, score
 * and push to CommonCollisionCode. IsHit locks the seat after an accepted hit, and a delayed call
 * by name either unlocks it after 0.2 s or reports the break to SeatController after 0.5 s. A
 * broken seat stays locked, with its collider off, until Reset.
 */
#include "game/board/Seat.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "game/board/BlockPush.h"
#include "game/board/SeatController.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/core/VantorPoolManager.h"
#include "game/table/BoardStateManager.h"
#include "game/table/ScoreManager.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

BoardStateManager* Board() { return BoardStateManager::Instance.Get(); }

}  // namespace

Seat::Seat() {
    // Everything happens on contacts and delayed calls.
    callbackFlags_ = 0;
}

// Invoke finds its targets by these names, so the strings here must match the ones DoCollision
// passes. The table is built on the first call and shared by all seats.
const engine::MethodTable* Seat::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<Seat>({{"RestoreHit", &Seat::RestoreHit}, {"Recycle", &Seat::Recycle}});
    return &table;
}

void Seat::Start() {
    Reset();
    if (SeatController* controller = SeatController::Instance.Get()) controller->AddSeatToList(this);
    if (IsGold && Board()) SetSeatSprite(Board()->GoldenSeatSprite);
}

void Seat::Reset() {
    const int draw = engine::Random::Range(0, 100);
    const BoardStateManager* board = Board();
    // The limit falls by 20 per level: at level 0 it is 80, so draws 81 to 99 give gold, 19 in
    // 100; at level 1 it is 60, which makes 39 in 100. Without a board manager level 0 applies.
    IsGold = IsGoldenDraw(draw, board ? board->GetBaseState() : 0);

    if (engine::SpriteRenderer* renderer = spriteRenderer()) renderer->SetEnabled(true);
    if (board) SetSeatSprite(IsGold ? board->GoldenSeatSprite : board->RedSeatSprite);
    // The breaking hit switched the collider off; left off, the restored seat could not be hit
    // again.
    if (engine::Collider2D* collider = collider2D()) collider->SetEnabled(true);
    IsHit = false;
    _timesHit = 0;
}

void Seat::RestoreHit() { IsHit = false; }

void Seat::Recycle() {
    if (SeatController* controller = SeatController::Instance.Get()) controller->HitSeat();
}

void Seat::OnCollisionEnter2D(engine::Collision2D& collision) { DoCollision(collision); }

void Seat::DoCollision(engine::Collision2D& collision) {
    if (IsHit) return;
    const engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(GD::Tags::Ball)) return;
    if (collision.contactCount() == 0) return;
    const engine::ContactPoint2D contact = collision.GetContact(0);
    BoardStateManager* board = Board();

    // IsGold stays true after the first hit, so _timesHit tells the two hits apart: a golden seat
    // enters here at 0 and takes the other branch at 1. An ordinary seat goes straight to the
    // other branch.
    if (IsGold && _timesHit <= 0) {
        // The gold comes off; the seat stands for one more hit.
        if (board) SetSeatSprite(board->RedSeatSprite);
        SpawnImpactEffects(VantorPoolManager::GetYellowLaserImpactSparkles(), VantorPoolManager::GetYellowShards(),
                           contact.point, contact.normal);
        CommonCollisionCode(collision, contact.point, contact.normal);
        Invoke("RestoreHit", 0.2f);
    } else {
        if (board) SetSeatSprite(board->BrokenSeatSprite);
        if (engine::Collider2D* collider = collider2D()) collider->SetEnabled(false);
        SpawnImpactEffects(VantorPoolManager::GetRedLaserImpactSparkles(), VantorPoolManager::GetRedShards(),
                           contact.point, contact.normal);
        CommonCollisionCode(collision, contact.point, contact.normal);
        Invoke("Recycle", 0.5f);
    }
    // Holds off further contacts after either kind of hit: a golden seat until RestoreHit, a
    // broken one until Reset, so each break schedules Recycle once.
    IsHit = true;
    ++_timesHit;
}

void Seat::CommonCollisionCode(engine::Collision2D& collision, engine::Vector2 point, engine::Vector2 normal) {
    // The value passed grows with the impact speed: 0 gives 0.4, 20 gives 0.7 and 40 gives 1.0.
    // Faster hits go above 1.
    if (MusicManager* music = MusicManager::Instance.Get())
        music->PlayBorderLaserHit(glm::length(collision.relativeVelocity()) / 40.0f * 0.6f + 0.4f);

    const engine::Vector3 position = transform()->position();
    if (ScoreManager* score = ScoreManager::Instance.Get())
        score->SaveAndShowScore(ScoreManager::ApplyMultipliers(GD::BaseEnemyScore, GD::BadgeType::ClearTheater),
                                position, 0.2f, transform());

    if (engine::Rigidbody2D* ball = collision.rigidbody())
        BlockPush::Apply(*ball, point, normal, {position.x, position.y});
}

void Seat::SetSeatSprite(engine::Sprite* sprite) {
    // A board without seat sprites keeps whatever the seat shows.
    if (!sprite) return;
    if (engine::SpriteRenderer* renderer = spriteRenderer()) renderer->SetSprite(sprite);
}

void Seat::SpawnImpactEffects(engine::GameObject* sparkles, engine::GameObject* shards, engine::Vector2 point,
                              engine::Vector2 normal) {
    const engine::Vector3 position = transform()->position();
    if (sparkles) {
        // The sparkles point left in their own frame; turn that onto the normal.
        sparkles->transform()->SetPosition({point.x, point.y, position.z});
        sparkles->transform()->SetRotation(
            HelperMethods::ZRotationFromTo({GD::VECTOR_LEFT.x, GD::VECTOR_LEFT.y}, normal));
    }
    if (shards) {
        // As a switch throws them: the turn from the seat's direction (seen
        // from the origin) to the contact's.
        shards->transform()->SetPosition({point.x, point.y, position.z});
        shards->transform()->SetRotation(HelperMethods::ZRotationFromTo({position.x, position.y}, point));
        if (const engine::SpriteRenderer* renderer = spriteRenderer())
            HelperMethods::ChangeParticleRendererSortingLayer(shards, renderer->sortingLayerID());
    }
}

}  // namespace orvane
