#include "game/table/MiniPlunger.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;

// A plunger kicking straight up and balls that float in place; the trigger
// contacts are delivered by hand so each case controls who is inside when.
class MiniPlungerTest : public testing_support::EngineTest {
protected:
    MiniPlungerTest() {
        GD::ResetStatics();
        plunger_ = Create("Plunger")->AddComponent<MiniPlunger>();
        plunger_->PlungerForceVector = {0.0f, 1.0f};
    }

    engine::CircleCollider2D* Ball(const std::string& name) {
        engine::GameObject* ball = Create(name);
        ball->SetTag(std::string(GD::Tags::Ball));
        ball->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        auto* body = ball->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        return ball->AddComponent<engine::CircleCollider2D>();
    }

    static bool Kicked(engine::CircleCollider2D* ball) { return ball->attachedRigidbody()->velocity().y > 1.0f; }
    static void Still(engine::CircleCollider2D* ball) { ball->attachedRigidbody()->SetVelocity({0.0f, 0.0f}); }

    MiniPlunger* plunger_ = nullptr;
};

TEST_F(MiniPlungerTest, PressKicksBallsInsideAndThoseEnteringInItsWindowOnce) {
    engine::CircleCollider2D* inside = Ball("Inside");
    plunger_->OnTriggerEnter2D(*inside);
    plunger_->OnTriggerEnter2D(*inside);  // a second entry event is no second target

    plunger_->Activate();
    EXPECT_TRUE(plunger_->IsUp());
    EXPECT_TRUE(plunger_->IsHitting());
    engine::CircleCollider2D* arriving = Ball("Arriving");
    plunger_->OnTriggerEnter2D(*arriving);  // inside the window: kicked at once
    Step(1);
    EXPECT_TRUE(Kicked(inside));
    EXPECT_TRUE(Kicked(arriving));

    // Held: the window closes and further activations do nothing.
    Step(2);
    EXPECT_FALSE(plunger_->IsHitting());
    Still(inside);
    Still(arriving);
    engine::CircleCollider2D* late = Ball("Late");
    plunger_->OnTriggerEnter2D(*late);
    plunger_->Activate();
    Step(1);
    EXPECT_FALSE(Kicked(inside));
    EXPECT_FALSE(Kicked(arriving));
    EXPECT_FALSE(Kicked(late));

    // Released and pressed again: only the ball that entered since the kick goes.
    plunger_->Deactivate();
    EXPECT_FALSE(plunger_->IsUp());
    plunger_->Activate();
    Step(1);
    EXPECT_TRUE(Kicked(late));
    EXPECT_FALSE(Kicked(inside));
    EXPECT_FALSE(Kicked(arriving));
}

TEST_F(MiniPlungerTest, BallThatLeftBeforeThePressIsNotKicked) {
    engine::CircleCollider2D* ball = Ball("Ball");
    plunger_->OnTriggerEnter2D(*ball);
    plunger_->OnTriggerExit2D(*ball);
    plunger_->Activate();
    Step(1);
    EXPECT_FALSE(Kicked(ball));
}

TEST_F(MiniPlungerTest, OtherCollidersAreNeverTargets) {
    engine::CircleCollider2D* rock = Ball("Rock");
    rock->gameObject()->SetTag("BUMPER");
    plunger_->OnTriggerEnter2D(*rock);
    plunger_->Activate();
    Step(1);
    EXPECT_FALSE(Kicked(rock));
}

}  // namespace
}  // namespace orvane
