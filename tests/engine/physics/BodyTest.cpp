/*
 * Runs small physics scenes for a set number of fixed steps and compares the outcome with values
 * worked out by hand. The tests pin down how a Rigidbody2D and its transform drive each other, and
 * what happens to mass, velocity and collider shapes when something changes between steps. A fixed
 * step is 0.02 s, so ten steps are 0.2 s, and the expected numbers follow from that. The shared
 * fixture switches gravity off; tests that need it set it again before stepping.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;

namespace {

class BodyTest : public physics_test::PhysicsTest {
protected:
    // Runs before each test body, so a test does not inherit gravity that another one set.
    BodyTest() { Physics2D::SetGravity({0, 0}); }
};

TEST_F(BodyTest, TransformsAndBodiesFollowEachOther) {
    GameObject* ball = Ball("Ball", {0, 0}, 0.5f, {2, 0});
    Body(ball)->SetAngularDrag(0.0f);
    Body(ball)->SetAngularVelocity(90.0f);
    FixedSteps(10);
    // The body moves the transform: 0.2 s at 2 units and 90 degrees a second.
    EXPECT_NEAR(Position(ball).x, 0.4f, 1e-3f);
    EXPECT_NEAR(AngleZ(ball->transform()->rotation()), 18.0f, 0.01f);

    // Code moves the transform: the body jumps there and keeps its speed.
    ball->transform()->SetPosition({5, 5, 3});
    // One step at 2 units a second adds 0.04 to the new x of 5; a body that pulled the transform
    // back would end near 0.44.
    FixedSteps(1);
    EXPECT_NEAR(Position(ball).x, 5.04f, 1e-3f);
    EXPECT_NEAR(Position(ball).y, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ball->transform()->position().z, 3.0f);
    EXPECT_NEAR(Body(ball)->velocity().x, 2.0f, 1e-3f);
    EXPECT_NEAR(Body(ball)->position().x, 5.04f, 1e-3f);
}

TEST_F(BodyTest, RotationAboutOtherAxesSurvivesTheBodyTurning) {
    // A mirrored sprite: turned half round about y.
    GameObject* ball = Ball("Ball", {0, 0});
    ball->transform()->SetRotation(QuaternionEuler(0, 180, 0));
    Body(ball)->SetAngularDrag(0.0f);
    Body(ball)->SetAngularVelocity(45.0f);
    FixedSteps(10);
    // 45 degrees a second for 0.2 s is 9 degrees. The z turn stands on the left, so it acts after
    // the half turn about y: right goes from (1, 0) to (-1, 0) and then to about (-0.988, -0.156).
    // Writing back a plain z rotation would lose the mirroring.
    const Quaternion expected = QuaternionZ(9.0f) * QuaternionEuler(0, 180, 0);
    const Vector3 forward = ball->transform()->rotation() * Vector3(0, 0, 1);
    const Vector3 wanted = expected * Vector3(0, 0, 1);
    EXPECT_NEAR(forward.z, wanted.z, 1e-4f);
    const Vector3 right = ball->transform()->right();
    EXPECT_NEAR(right.x, (expected * Vector3(1, 0, 0)).x, 1e-4f);
    EXPECT_NEAR(right.y, (expected * Vector3(1, 0, 0)).y, 1e-4f);
}

TEST_F(BodyTest, KinematicBodyMovedByItsTransformSweepsAndPushes) {
    // A paddle moved by code (as tweens do) hits a ball at rest: the ball is
    // pushed away at the paddle's speed instead of being jumped over.
    GameObject* paddle = Wall("Paddle", {-2, 0}, {0.2f, 2});
    paddle->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* ball = Ball("Ball", {0, 0}, 0.3f);
    // Four moves carry the paddle from -2 to 2, through the ball's starting place at 0. Each is
    // followed by one step, so the engine sees a displacement of 1 per 0.02 s.
    for (int i = 0; i < 4; ++i) {
        paddle->transform()->Translate({1.0f, 0, 0});  // 50 units a second
        FixedSteps(1);
    }
    EXPECT_FLOAT_EQ(Position(paddle).x, 2.0f);
    EXPECT_GT(Body(ball)->velocity().x, 30.0f);
    EXPECT_GT(Position(ball).x, Position(paddle).x);
    // The paddle ends each step exactly where it was sent, without speed of its own.
    EXPECT_NEAR(Body(paddle)->velocity().x, 0.0f, 1e-5f);
}

TEST_F(BodyTest, MovePositionLandsOnTheTargetAndKeepsTheSetVelocity) {
    GameObject* go = Wall("Mover", {0, 0}, {1, 1});
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    // MovePosition must not lose this velocity or add it to the move: the first step ends at y
    // -0.5, not -0.48, and the next one adds 1 * 0.02 to reach -0.48.
    rb->SetVelocity({0, 1});
    rb->MovePosition({1.5f, -0.5f});
    rb->MoveRotation(30.0f);
    FixedSteps(1);
    EXPECT_FLOAT_EQ(Position(go).x, 1.5f);
    EXPECT_FLOAT_EQ(Position(go).y, -0.5f);
    EXPECT_NEAR(rb->rotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, 1.0f, 1e-5f);
    FixedSteps(1);
    EXPECT_NEAR(Position(go).y, -0.48f, 1e-4f);
}

struct Rebuild {
    const char* name;
    std::function<void(GameObject* ball)> change;
};
// GoogleTest finds this overload through the type's namespace and prints the name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Rebuild& c, std::ostream* os) { *os << c.name; }

class MassTest : public BodyTest, public testing::WithParamInterface<Rebuild> {};

TEST_P(MassTest, ExplicitMassSurvivesFixtureRebuilds) {
    GameObject* ball = Ball("Ball", {0, 0});
    Body(ball)->SetMass(2.2f);
    FixedSteps(1);
    GetParam().change(ball);
    FixedSteps(1);
    EXPECT_FLOAT_EQ(Body(ball)->mass(), 2.2f);
    Body(ball)->AddForce({4.4f, 0}, ForceMode2D::Impulse);
    FixedSteps(1);
    EXPECT_NEAR(Body(ball)->velocity().x, 2.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MassTest,
    testing::Values(Rebuild{"Scale", [](GameObject* b) { b->transform()->SetLocalScale({1.6f, 1.6f, 1.6f}); }},
                    Rebuild{"Radius", [](GameObject* b) { b->GetComponent<CircleCollider2D>()->SetRadius(2.0f); }},
                    Rebuild{"SecondCollider", [](GameObject* b) { b->AddComponent<BoxCollider2D>()->SetSize({3, 3}); }},
                    Rebuild{"ChildCollider",
                            [](GameObject* b) {
                                GameObject* child = GameObject::Create("Child", b->transform());
                                child->AddComponent<CircleCollider2D>()->SetRadius(1.0f);
                            }},
                    Rebuild{"KinematicAndBack",
                            [](GameObject* b) {
                                // Both switches happen between the same two steps. The ball must
                                // end up dynamic, or the impulse that follows would have no
                                // effect.
                                b->GetComponent<Rigidbody2D>()->SetIsKinematic(true);
                                b->GetComponent<Rigidbody2D>()->SetIsKinematic(false);
                            }},
                    Rebuild{"FreezeRotation", [](GameObject* b) { b->GetComponent<Rigidbody2D>()->SetFreezeRotation(true); }}),
    [](const testing::TestParamInfo<Rebuild>& info) { return std::string(info.param.name); });

TEST_F(BodyTest, ScalingRebuildsTheShapes) {
    Physics2D::SetGravity({0, -10});
    Wall("Floor", {0, -0.5f}, {10, 1});
    GameObject* ball = Ball("Ball", {0, 0.5f});
    FixedSteps(20);
    EXPECT_NEAR(Position(ball).y, 0.5f, 0.02f);
    auto* circle = ball->GetComponent<CircleCollider2D>();
    EXPECT_NEAR(circle->bounds().extents.x, 0.5f, 1e-4f);

    // The larger of x and y scales a circle.
    ball->transform()->SetLocalScale({2, 1.5f, 1});
    // Read before the next step, so the bounds must already show the new size: 0.5 * max(2, 1.5) =
    // 1.0, on the y axis too, because a circle stays a circle.
    EXPECT_NEAR(circle->bounds().extents.y, 1.0f, 1e-4f);
    FixedSteps(30);
    // Rebuilt bigger, the ball is pushed up to rest on its new radius.
    EXPECT_NEAR(Position(ball).y, 1.0f, 0.03f);
}

TEST_F(BodyTest, ChildCollidersJoinTheBodyAboveThem) {
    GameObject* parent = Create("Parent");
    auto* rb = parent->AddComponent<Rigidbody2D>();
    GameObject* child = Create("Child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    auto* box = child->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    rb->SetVelocity({0, 3});
    FixedSteps(5);
    EXPECT_NEAR(child->transform()->position().y, 0.3f, 1e-4f);
    EXPECT_NEAR(box->bounds().center.x, 1.0f, 1e-4f);
    EXPECT_NEAR(box->bounds().center.y, 0.3f, 1e-4f);

    // Without its body the collider stays behind, static.
    Destroy(rb);
    // Were the box still on a body moving at 3 units a second, these steps would take it from 0.3
    // to 0.6.
    FixedSteps(5);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_NEAR(child->transform()->position().y, 0.3f, 1e-4f);
    EXPECT_NEAR(box->bounds().center.y, 0.3f, 1e-4f);
}

struct Constraint {
    const char* name;
    RigidbodyConstraints2D constraints;
    // Compared as plain booleans, so a frozen axis that moves and a free axis that does not both
    // fail.
    bool movesX, movesY, turns;
};
void PrintTo(const Constraint& c, std::ostream* os) { *os << c.name; }

class ConstraintTest : public BodyTest, public testing::WithParamInterface<Constraint> {};

TEST_P(ConstraintTest, FrozenAxesDoNotMove) {
    const Constraint c = GetParam();
    GameObject* box = Wall("Box", {0, 0}, {1, 1});
    auto* rb = box->AddComponent<Rigidbody2D>();
    // Starting from FreezeAll shows that SetConstraints replaces the earlier set; if it added to
    // it, the FreeAll case would not move.
    rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    rb->SetConstraints(c.constraints);
    // The point lies 0.5 above the centre, so the x part of the impulse also gives a torque (0 * 3
    // - 0.5 * 3 = -1.5). One push thus tests x, y and rotation together.
    rb->AddForceAtPosition({3, 3}, {0, 0.5f}, ForceMode2D::Impulse);
    FixedSteps(10);
    EXPECT_EQ(std::fabs(Position(box).x) > 0.05f, c.movesX);
    EXPECT_EQ(std::fabs(Position(box).y) > 0.05f, c.movesY);
    EXPECT_EQ(std::fabs(rb->rotation()) > 1.0f, c.turns);
    EXPECT_EQ(rb->freezeRotation(), !c.turns);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ConstraintTest,
    testing::Values(Constraint{"FreeAll", RigidbodyConstraints2D::None, true, true, true},
                    Constraint{"FreezeRotation", RigidbodyConstraints2D::FreezeRotation, true, true, false},
                    Constraint{"FreezeX", RigidbodyConstraints2D::FreezePositionX, false, true, true},
                    Constraint{"FreezeY", RigidbodyConstraints2D::FreezePositionY, true, false, true},
                    Constraint{"FreezeAll", RigidbodyConstraints2D::FreezeAll, false, false, false}),
    [](const testing::TestParamInfo<Constraint>& info) { return std::string(info.param.name); });

TEST_F(BodyTest, GravityScaleDragAndForcesActAsSet) {
    Physics2D::SetGravity({0, -10});
    GameObject* plain = Ball("Plain", {0, 0});
    GameObject* heavy = Ball("Heavy", {3, 0});
    Body(heavy)->SetGravityScale(1.9f);
    GameObject* floating = Ball("Floating", {6, 0});
    Body(floating)->SetGravityScale(0.0f);
    GameObject* pushed = Ball("Pushed", {9, 0});
    Body(pushed)->SetGravityScale(0.0f);
    Body(pushed)->SetMass(2.0f);
    GameObject* braked = Ball("Braked", {12, 0}, 0.5f, {10, 0});
    Body(braked)->SetGravityScale(0.0f);
    Body(braked)->SetDrag(5.0f);
    for (int i = 0; i < 50; ++i) {
        Body(pushed)->AddForce({4, 0});  // a force lasts one step
        FixedSteps(1);
    }
    // The ratio cancels gravity, time and the way the integrator sums the steps, leaving just the
    // scale.
    EXPECT_NEAR(Position(heavy).y / Position(plain).y, 1.9f, 1e-3f);
    EXPECT_NEAR(Position(floating).y, 0.0f, 1e-6f);
    // 4 / 2 units per second squared for one second.
    EXPECT_NEAR(Body(pushed)->velocity().x, 2.0f, 1e-3f);
    // Smooth decay would leave 10 * e^-5, about 0.07, after one second; the bound leaves room for
    // decay applied step by step.
    EXPECT_LT(Body(braked)->velocity().x, 0.1f);
}

TEST_F(BodyTest, StaticAndKinematicBodiesIgnoreGravityAndForces) {
    Physics2D::SetGravity({0, -10});
    GameObject* still = Ball("Still", {0, 0});
    Body(still)->SetBodyType(RigidbodyType2D::Static);
    GameObject* gliding = Ball("Gliding", {3, 0});
    Body(gliding)->SetIsKinematic(true);
    Body(gliding)->SetVelocity({1, 0});
    for (GameObject* go : {still, gliding}) Body(go)->AddForce({100, 100}, ForceMode2D::Impulse);
    FixedSteps(10);
    EXPECT_EQ(Position(still), Vector2(0, 0));
    EXPECT_NEAR(Position(gliding).x, 3.2f, 1e-4f);
    EXPECT_NEAR(Position(gliding).y, 0.0f, 1e-6f);
}

TEST_F(BodyTest, DisabledBodyStandsStillAndResumesWithItsVelocity) {
    GameObject* ball = Ball("Ball", {0, 0}, 0.5f, {1, 0});
    FixedSteps(5);
    ball->SetActive(false);
    FixedSteps(5);
    // The transform moves while the body is out of the simulation. On return the body must start
    // from 10 and cover 5 * 0.02 * 1 = 0.1 with its old speed.
    ball->transform()->SetPosition({10, 0, 0});
    ball->SetActive(true);
    FixedSteps(5);
    EXPECT_NEAR(Position(ball).x, 10.1f, 1e-3f);
}

}  // namespace
