/*
 * Slides a paddle by fixed steps and lights the arrow of the side it moves to. Start hands the
 * paddle to the board manager, so the manager's Instance has to be set by then. MoveLeft and
 * MoveRight share Move and differ only in sign, limit and arrow.
 */
#include "game/table/BreakoutBumper.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MusicManager.h"
#include "game/table/BoardStateManager.h"

namespace orvane {

BreakoutBumper::BreakoutBumper() {
    // Driven by the board state manager; no frame callback of its own.
    callbackFlags_ = 0;
}

void BreakoutBumper::Start() {
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->AddBreakoutBumper(this);
}

void BreakoutBumper::MoveLeft() { Move(-1.0f, LeftLimit, LeftArrow); }

void BreakoutBumper::MoveRight() { Move(1.0f, RightLimit, RightArrow); }

void BreakoutBumper::ReleaseLeft() {
    if (engine::SpriteRenderer* arrow = LeftArrow.Get()) arrow->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

void BreakoutBumper::ReleaseRight() {
    if (engine::SpriteRenderer* arrow = RightArrow.Get()) arrow->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

void BreakoutBumper::Move(float direction, const engine::Ref<engine::Transform>& limit,
                          const engine::Ref<engine::SpriteRenderer>& arrow) {
    if (engine::GameObject* piece = MovingPiece.Get()) {
        engine::Transform* moving = piece->transform();
        // Travel follows the piece's own right axis, while the limit check below compares x alone.
        moving->SetPosition(moving->position() +
                            moving->right() * (direction * GlobalDeclarations::BreakoutBumperMovementPerFrame));
        const engine::Transform* bound = limit.Get();
        engine::Vector3 position = moving->position();
        // A missing limit leaves that side unbounded. With the right limit at x 2, a step ending
        // at 2.1 is put back to 2 without a sound.
        const bool past = bound && (direction < 0.0f ? position.x < bound->position().x
                                                     : position.x > bound->position().x);
        if (past) {
            position.x = bound->position().x;
            moving->SetPosition(position);
        } else if (PlaySound) {
            if (MusicManager* music = MusicManager::Instance.Get()) music->PlayMovingBumperMove();
        }
    }
    // Outside the piece check, so the arrow lights even when the paddle is held at its limit.
    if (engine::SpriteRenderer* lit = arrow.Get()) lit->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

}  // namespace orvane
