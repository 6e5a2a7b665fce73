/*
 * Each MoveLeft or MoveRight call moves the paddle's piece by 0.175 along its own axis, holds it
 * between the two limits and lights the matching arrow; the release calls put the arrow out. The
 * tests call these methods directly and read the piece's position after each call or pair of
 * calls, with no engine step between.
 */
#include "game/table/BreakoutBumper.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

// A paddle at x = 0 between limits at -0.5 and +0.3, with its two arrows.
class BreakoutBumperTest : public testing_support::EngineTest {
protected:
    BreakoutBumperTest() {
        GlobalDeclarations::ResetStatics();
        paddle_ = Create("Paddle")->AddComponent<BreakoutBumper>();
        piece_ = Create("Piece");
        // The height differs from that of the limits, which lie at y = 0, so a paddle that copied
        // a limit's whole position would be noticed.
        piece_->transform()->SetPosition({0.0f, 2.0f, 0.0f});
        paddle_->MovingPiece = piece_;
        paddle_->LeftLimit = Create("LeftLimit")->transform();
        paddle_->LeftLimit->SetPosition({-0.5f, 0.0f, 0.0f});
        paddle_->RightLimit = Create("RightLimit")->transform();
        paddle_->RightLimit->SetPosition({0.3f, 0.0f, 0.0f});
        leftArrow_ = Create("LeftArrow")->AddComponent<engine::SpriteRenderer>();
        rightArrow_ = Create("RightArrow")->AddComponent<engine::SpriteRenderer>();
        paddle_->LeftArrow = leftArrow_;
        paddle_->RightArrow = rightArrow_;
    }

    float X() const { return piece_->transform()->position().x; }

    BreakoutBumper* paddle_ = nullptr;
    engine::GameObject* piece_ = nullptr;
    engine::SpriteRenderer* leftArrow_ = nullptr;
    engine::SpriteRenderer* rightArrow_ = nullptr;
};

TEST_F(BreakoutBumperTest, StepsAlongItsAxisAndStopsExactlyAtTheLimits) {
    struct Case {
        bool left, right;  // halves held this step
        float x;           // paddle x afterwards
    };
    // The rows are one continuous run, each starting where the last one ended, so their order
    // matters. From -0.35 a full step would reach -0.525 and is cut to -0.5; from 0.2 it would
    // reach 0.375 and is cut to 0.3.
    const Case cases[] = {
        {true, false, -0.175f}, {true, false, -0.35f}, {true, false, -0.5f},  // clamped
        {true, false, -0.5f},
        {true, true, -0.325f},  // left stops at the limit, then right moves on
        {true, true, -0.325f},  // both held away from a limit: stays
        {false, true, -0.15f},  {false, true, 0.025f}, {false, true, 0.2f}, {false, true, 0.3f},  // clamped
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        // Left must come before right. At the left limit, left stays at -0.5 and right then gives
        // -0.325; the other order would end at -0.5 again.
        c.left ? paddle_->MoveLeft() : paddle_->ReleaseLeft();
        c.right ? paddle_->MoveRight() : paddle_->ReleaseRight();
        EXPECT_NEAR(X(), c.x, 1e-5f);
        EXPECT_FLOAT_EQ(piece_->transform()->position().y, 2.0f);
        EXPECT_FLOAT_EQ(leftArrow_->color().a, c.left ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(rightArrow_->color().a, c.right ? 1.0f : 0.0f);
    }
}

TEST_F(BreakoutBumperTest, TurnedPaddleMovesAlongItsOwnAxis) {
    piece_->transform()->SetRotation(engine::QuaternionEuler(0.0f, 0.0f, 90.0f));
    paddle_->MoveRight();
    EXPECT_NEAR(X(), 0.0f, 1e-5f);
    // After a quarter turn the piece's right points up in the world, so the step of 0.175 is added
    // to y = 2 and x stays at 0.
    EXPECT_NEAR(piece_->transform()->position().y, 2.175f, 1e-5f);
}

}  // namespace
}  // namespace orvane
