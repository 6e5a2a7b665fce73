#include "game/table/Ball2d.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/enemies/FreezeLogic.h"
#include "game/table/BallGenerator2d.h"
#include "tests/game/table/Ball2dTestKit.h"

namespace table_test {
namespace {

using orvane::Ball2d;
using GD = GlobalDeclarations;
using PowerUps = GD::PowerUps;

class Ball2dTest : public TableTest {
protected:
    // A trigger that kills balls (the drain).
    GameObject* DeadZone(const std::string& name, Vector2 at) {
        GameObject* zone = Create(name);
        zone->SetTag(std::string(GD::Tags::DeadZone));
        zone->transform()->SetPosition({at.x, at.y, 0.0f});
        auto* box = zone->AddComponent<engine::BoxCollider2D>();
        box->SetSize({3.0f, 3.0f});
        box->SetIsTrigger(true);
        return zone;
    }
};

// ---- Speed and step limits -------------------------------------------------

struct LimitCase {
    const char* name;
    Vector2 velocity;
    // Moved by code between two steps, on top of the ball's own travel.
    float placedBy;
    float expectedSpeed;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class Ball2dLimitTest : public Ball2dTest, public testing::WithParamInterface<LimitCase> {};

// One physics step after the move: the limits act on the velocity first thing
// in the step; with no gravity and nothing in the way the step keeps it.
TEST_P(Ball2dLimitTest, LimitsTheVelocityInTheNextStep) {
    const LimitCase c = GetParam();
    Ball2d* ball = SpawnBall({0.0f, 0.0f}, c.velocity);
    ball->transform()->SetPosition({c.placedBy, 0.0f, 0.0f});
    FixedSteps(1);

    const Vector2 after = Velocity(ball);
    EXPECT_NEAR(glm::length(after), c.expectedSpeed, 1e-3f);
    // The direction never changes.
    EXPECT_NEAR(after.x * c.velocity.y - after.y * c.velocity.x, 0.0f, 1e-3f);
}

// A step of 0.02 s allows 0.02 / 0.015 x 1.2 = 1.6 units of travel; the speed
// cap is 55, decided by the speed before the travel limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ball2dLimitTest,
    testing::Values(LimitCase{"SlowBallIsLeftAlone", {30.0f, 40.0f}, 0.0f, 50.0f},
                    LimitCase{"FastBallIsCappedAt55", {60.0f, 0.0f}, 0.0f, 55.0f},
                    LimitCase{"SpeedExactlyAtTheCapIsKept", {0.0f, 55.0f}, 0.0f, 55.0f},
                    LimitCase{"TravelBeyondTheStepSlowsInProportion", {30.0f, 40.0f}, 2.0f, 40.0f},
                    LimitCase{"TravelExactlyAllowedIsKept", {30.0f, 40.0f}, 1.6f, 50.0f},
                    // 70 x 1.6 / 3.2 = 35: already under the cap that the old speed asked for.
                    LimitCase{"SlowedFirstThenCappedOnlyIfItWasFast", {70.0f, 0.0f}, 3.2f, 35.0f},
                    LimitCase{"SlightlySlowedFastBallIsStillCapped", {70.0f, 0.0f}, 1.75f, 55.0f},
                    // Over 1000 units: a placement (spawn, jump), not a motion.
                    LimitCase{"PlacedBallKeepsItsVelocity", {70.0f, 0.0f}, 1500.0f, 70.0f}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(Ball2dTest, PlacedBallIsLimitedAgainFromItsNewPosition) {
    Ball2d* ball = SpawnBall({0.0f, 0.0f}, {70.0f, 0.0f});
    ball->transform()->SetPosition({1500.0f, 0.0f, 0.0f});
    FixedSteps(1);
    EXPECT_NEAR(Velocity(ball).x, 70.0f, 1e-3f);
    FixedSteps(1);
    EXPECT_NEAR(Velocity(ball).x, 55.0f, 1e-3f);
}

TEST_F(Ball2dTest, WakesWithTheBallPhysicsWhateverItsTemplateSays) {
    Ball2d* ball = SpawnBall({0.0f, 0.0f});
    engine::Rigidbody2D* body = ball->rigidbody2D();
    EXPECT_FLOAT_EQ(body->mass(), GD::BallMass);
    EXPECT_FLOAT_EQ(body->gravityScale(), GD::BallGravity);
    EXPECT_EQ(ball->transform()->localScale(), GD::BallScale);
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode2D::Continuous);
    EXPECT_EQ(body->sleepMode(), engine::RigidbodySleepMode2D::NeverSleep);
    EXPECT_EQ(ball->BaseSortOrder, GD::BallSpriteOrder);
    EXPECT_EQ(Layer(ball), GD::Layers::Ball);
    EXPECT_TRUE(ball->gameObject()->CompareTag(GD::Tags::Ball));
    // The circle of radius 0.3 spans 0.48 units at the ball's scale.
    EXPECT_NEAR(ball->collider2D()->bounds().extents.x, 0.48f, 1e-3f);
}

// ---- Layers ------------------------------------------------------------------

TEST_F(Ball2dTest, FlipperStrikePutsTheBallOnBallHitForAMoment) {
    Ball2d* ball = SpawnBall({0.0f, 0.0f});
    ball->FastSwapLayers();
    EXPECT_EQ(Layer(ball), GD::Layers::BallHit);
    StepSeconds(0.04, 0.02);
    EXPECT_EQ(Layer(ball), GD::Layers::BallHit);
    StepSeconds(0.04, 0.02);
    EXPECT_EQ(Layer(ball), GD::Layers::Ball);
}

TEST_F(Ball2dTest, FlipperStrikeOnARampLayerChangesNothing) {
    Ball2d* ball = SpawnBall({0.0f, 0.0f});
    ball->ChangeLayer(GD::Layers::SecondFloor);
    ball->FastSwapLayers();
    EXPECT_EQ(Layer(ball), GD::Layers::SecondFloor);
    EXPECT_FALSE(ball->IsInvoking("RestoreLayer"));
    ball->RestoreLayer();
    EXPECT_EQ(Layer(ball), GD::Layers::Ball);
}

TEST_F(Ball2dTest, RampEnteredDuringAStrikeReturnsToTheLayerBeforeTheStrike) {
    Ball2d* ball = SpawnBall({0.0f, 0.0f});
    ball->FastSwapLayers();
    ball->ChangeLayer(GD::Layers::SecondFloor);
    EXPECT_FALSE(ball->IsInvoking("RestoreLayer"));
    // The strike's return would have come here; the ramp keeps the ball.
    StepSeconds(0.1, 0.02);
    EXPECT_EQ(Layer(ball), GD::Layers::SecondFloor);
    ball->RestoreLayer();
    EXPECT_EQ(Layer(ball), GD::Layers::Ball);
}

TEST_F(Ball2dTest, FreshBallIsATriggerForAMoment) {
    Ball2d* ball = SpawnBall({0.0f, 0.0f});
    ball->FastDisableCollider();
    EXPECT_TRUE(ball->collider2D()->isTrigger());
    StepSeconds(0.08, 0.02);
    EXPECT_FALSE(ball->collider2D()->isTrigger());
}

// ---- Freeze --------------------------------------------------------------------

TEST_F(Ball2dTest, PauseFreezesTheBallAndResumeGivesItsMotionBack) {
    engine::Physics2D::SetGravity(content::kTableGravity);
    Ball2d* ball = SpawnBall({0.0f, 0.0f}, {3.0f, -4.0f});
    ball->PauseBall();
    engine::Rigidbody2D* body = ball->rigidbody2D();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->gravityScale(), 0.0f);
    FixedSteps(10);
    EXPECT_EQ(Position(ball), Vector2(0.0f, 0.0f));

    ball->ResumeBall();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->gravityScale(), GD::BallGravity);
    EXPECT_EQ(Velocity(ball), Vector2(3.0f, -4.0f));
}

TEST_F(Ball2dTest, DisablingTheBallMakesItKinematicAndEnablingDynamic) {
    Ball2d* ball = SpawnBall({0.0f, 0.0f});
    ball->gameObject()->SetActive(false);
    EXPECT_TRUE(ball->rigidbody2D()->isKinematic());
    ball->gameObject()->SetActive(true);
    EXPECT_FALSE(ball->rigidbody2D()->isKinematic());
}

// ---- Loss ----------------------------------------------------------------------

// The loss sequence stops the ball rolling, which lowers the class-wide count
// of rolling surfaces: a count that drops more than once shows the sequence
// ran more than once.
TEST_F(Ball2dTest, DeadZoneLosesTheBallOnceAndASecondOneDoesNothing) {
    Ball2d::RollingSurfacesCount = 5;
    Ball2d* ball = SpawnBall({0.0f, 3.0f}, {0.0f, -20.0f});
    DeadZone("DrainA", {0.0f, 0.0f});
    DeadZone("DrainB", {0.0f, -4.0f});
    FixedSteps(60);
    EXPECT_LT(Position(ball).y, -4.0f);
    EXPECT_EQ(Ball2d::RollingSurfacesCount, 4);
}

TEST_F(Ball2dTest, BallBelowTheGameOverLineIsLostOnceWhileItLies) {
    Ball2d::RollingSurfacesCount = 5;
    orvane::GameOverZone::GameOverPosition = Vector3(0.0f, -13.0f, 0.0f);
    SpawnBall({0.0f, -14.0f});
    FixedSteps(20);
    EXPECT_EQ(Ball2d::RollingSurfacesCount, 4);
}

class Ball2dLossTest : public Ball2dTest {
protected:
    // A generator with a pool of balls from the ball template, built the way
    // a board builds it (so it wakes after its fields are set).
    orvane::BallGenerator2d* Generator() {
        rt().registry().AddTemplate("Test/Generator", [this] {
            GameObject* object = GameObject::Create("BallGenerator");
            auto* generator = object->AddComponent<orvane::BallGenerator2d>();
            generator->ballPrefab = rt().registry().FindTemplate(content::kBallTemplate);
            generator->BallPoolSize = 1;
            return object;
        });
        return engine::Instantiate("Test/Generator", {0, 0, 0}, engine::QuaternionIdentity())
            ->GetComponent<orvane::BallGenerator2d>();
    }
};

// A paused ball lost below the line is refused by the generator (it is
// kinematic): its effects run once, and it is handed over when play resumes.
TEST_F(Ball2dLossTest, PausedBallBelowTheLineRunsItsEffectsOnceAndLeavesOnResume) {
    orvane::BallGenerator2d* generator = Generator();
    Ball2d* ball = generator->SpawnBall({0.0f, 2.0f, 0.0f}, PowerUps::NormalBall);
    engine::Ref<Ball2d> handle(ball);
    FixedSteps(2);
    Ball2d::RollingSurfacesCount = 5;
    orvane::GameOverZone::GameOverPosition = Vector3(0.0f, 0.0f, 0.0f);

    generator->PauseAllBalls();
    ball->transform()->SetPosition({0.0f, -2.0f, 0.0f});
    FixedSteps(30);
    ASSERT_TRUE(handle.IsAlive());
    EXPECT_EQ(Ball2d::RollingSurfacesCount, 4);
    EXPECT_EQ(generator->ballInGameList.size(), 1u);

    generator->ResumeAllBalls();
    FixedSteps(2);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_TRUE(generator->ballInGameList.empty());
    EXPECT_EQ(Ball2d::RollingSurfacesCount, 4);
}

// ---- Kinds ---------------------------------------------------------------------

TEST_F(Ball2dTest, OtherKindsHideTheNormalBallAndNormalShowsItAgain) {
    Ball2d* ball = SpawnBall({0.0f, 0.0f});
    FixedSteps(2);
    engine::Transform* normal = ball->transform()->Find("NormalSprite");
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(normal->gameObject()->activeSelf());

    ball->SetBallType(PowerUps::FireBall, 0.0f, false);
    EXPECT_FALSE(normal->gameObject()->activeSelf());
    EXPECT_EQ(ball->GetBallType(), PowerUps::FireBall);

    ball->SetBallType(PowerUps::NormalBall, 0.0f, false);
    EXPECT_TRUE(normal->gameObject()->activeSelf());
    FixedSteps(2);
    // The smooth trail comes back on, emitting.
    auto* trail = normal->Find("EmissionTrail")->gameObject()->GetComponent<engine::TrailRenderer>();
    EXPECT_TRUE(trail->enabled());
    EXPECT_TRUE(trail->emitting);
}

TEST_F(Ball2dTest, DeathCausedByEachKind) {
    GameObject* freezer = Create("FreezeLogic");
    auto* freeze = freezer->AddComponent<orvane::FreezeLogic>();
    Ball2d* ball = SpawnBall({0.0f, 0.0f});

    ball->SetBallType(PowerUps::NormalBall, 0.0f, false);
    EXPECT_EQ(ball->GetDeathCausedType(), GD::DeathType::NormalDeath);
    ball->SetBallType(PowerUps::FireBall, 0.0f, false);
    EXPECT_EQ(ball->GetDeathCausedType(), GD::DeathType::DeathByFire);
    EXPECT_FALSE(freeze->CantFreeze());
    // An ice ball freezes the board (its lockout starts) and kills normally.
    ball->SetBallType(PowerUps::IceBall, 0.0f, false);
    EXPECT_EQ(ball->GetDeathCausedType(), GD::DeathType::NormalDeath);
    EXPECT_TRUE(freeze->CantFreeze());
}

// ---- Multiplier ----------------------------------------------------------------

TEST_F(Ball2dTest, ChainMultiplierFollowsTheEnemiesCounted) {
    Ball2d* ball = SpawnBall({0.0f, 0.0f});
    // The board colour level forced it to 3; a short chain brings it to 1.
    Ball2d::ForceScoreMultiplier(3, 0, Vector3(0.0f));
    EXPECT_EQ(Ball2d::GlobalScoreMultiplier, 3);
    EXPECT_EQ(ball->GetScoreMultiplier(2), 1);
    EXPECT_EQ(Ball2d::GlobalNumberOfEnemiesInChain, 2);
    // Four kills make 2, eight make 3.
    EXPECT_EQ(ball->GetScoreMultiplier(2), 2);
    EXPECT_EQ(ball->GetScoreMultiplier(4), 3);
    EXPECT_EQ(Ball2d::GlobalScoreMultiplier, 3);
}

}  // namespace
}  // namespace table_test
