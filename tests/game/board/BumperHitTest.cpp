/*
 * Checks what struck parts do to a ball, on two levels. A table of rows first builds one part
 * each, throws a ball at it twice through the physics engine, and compares the speed it leaves
 * with, the score and the mission letters. The bumper's push is then called directly with a
 * hand-made contact, so its force vector, factor, random lean and use of the old velocity are
 * measured apart from the collision's own bounce. The throws need the order managers, part, one
 * frame, ball; the direct pushes need a fixed random seed.
 */
#include "game/board/Bumper2d.h"
#include "game/core/HelperMethods.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactPoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/scene/Random.h"
#include "game/board/Dropper.h"
#include "game/board/LaneCover.h"
#include "game/board/RingRope.h"
#include "game/board/RockCollider.h"
#include "tests/game/board/Bumper2dTestKit.h"

namespace bumper_test {
namespace {

using GD = GlobalDeclarations;

// Every hit target built at the origin, solid for the ball.
GameObject* Part(HitTargetTest& test, const std::string& name) {
    GameObject* part = test.MakeObject(name);
    part->SetLayer(GD::Layers::Bumper);
    return part;
}

// Radius 0.6 plus the ball's 0.25 puts the touch at 0.85 between centres, so a ball thrown from
// 1.6 has 0.75 to travel: about seven steps at 6 units a second.
void Bumper(HitTargetTest& t, bool slingshot) {
    GameObject* part = Part(t, slingshot ? "Slingshot" : "Bumper");
    part->AddComponent<engine::CircleCollider2D>()->SetRadius(0.6f);
    part->AddComponent<orvane::Bumper2d>()->IsSlingshot = slingshot;
}

void Rope(HitTargetTest& t) {
    GameObject* part = Part(t, "RingRope");
    part->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-1.0f, 0.0f}, {1.0f, 0.0f}});
    part->AddComponent<orvane::RingRope>();
}

void Balloon(HitTargetTest& t) {
    GameObject* part = Part(t, "Balloon");
    part->AddComponent<engine::CircleCollider2D>()->SetRadius(0.42f);
    part->AddComponent<orvane::Dropper>()->Text = "O";
    // A second letter far off, so one pop does not complete the word.
    GameObject* other = t.MakeObject("OtherBalloon");
    other->transform()->SetPosition({50.0f, 50.0f, 0.0f});
    other->AddComponent<engine::CircleCollider2D>()->SetRadius(0.42f);
    other->AddComponent<orvane::Dropper>()->Text = "R";
}

void Rock(HitTargetTest& t) {
    GameObject* part = Part(t, "Rock");
    part->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    part->AddComponent<orvane::RockCollider>();
}

void Cover(HitTargetTest& t) {
    GameObject* part = Part(t, "LaneCover");
    part->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 0.12f});
    part->AddComponent<orvane::LaneCover>()->CoverRoot = part;
}

struct MemberCase {
    const char* name;
    std::function<void(HitTargetTest&)> build;
    std::string tag;
    int layer;
    Vector3 from;
    Vector2 velocity;
    // Picks the speed check: above 12 if true, below 7 if false, against an incoming speed of 6.
    bool pushed;      // thrown back hard, away from the part
    int firstPoints;  // after the first contact
    int secondPoints; // added by a second contact
    int lettersDropped;
};

// GoogleTest finds this by its name and prints a failing row with it; the std::function in the
// struct has no readable form of its own.
void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.name; }

class HitContractTest : public HitTargetTest, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(HitContractTest, ReactsToTheBallAsItsRowSays) {
    const MemberCase& c = GetParam();
    BuildManagers();
    c.build(*this);
    Step();
    // Read once the part is built and has had a frame, so the differences below hold just the
    // letters dropped by the throws.
    const int lettersBefore = missions->CurrentLetters();

    // Returns the speed along the way back, positive once the ball has turned. Velocity and place
    // are set anew on entry, so one ball serves both throws of a row.
    auto throwOnce = [&](engine::CircleCollider2D* ball) {
        engine::Rigidbody2D* body = ball->attachedRigidbody();
        body->SetVelocity(c.velocity);
        ball->transform()->SetPosition(c.from);
        // The way back is the throw reversed: for (0, -6) it is (0, 1), and the dot product starts
        // at -6 and turns positive after the bounce. A ball that never turns leaves the loop after
        // 60 steps, 1.2 s.
        const Vector2 away = -glm::normalize(c.velocity);
        // Until the ball has turned back from the part (or given up).
        for (int i = 0; i < 60 && glm::dot(body->velocity(), away) <= 0.0f; ++i) FixedSteps(1);
        const float speedAway = glm::dot(body->velocity(), away);
        // The speed has been read by now. Left moving near the part, the ball could strike it
        // again during the wait and change the score.
        body->SetVelocity({0.0f, 0.0f});
        ball->transform()->SetPosition({20.0f, 20.0f, 0.0f});
        StepSeconds(0.3, 0.02);  // delayed points land
        return speedAway;
    };

    engine::CircleCollider2D* ball = Ball({20.0f, 20.0f, 0.0f});
    // Ball() has already set the ball's tag and layer; the row overwrites both, so other kinds of
    // object are thrown with the same body.
    ball->gameObject()->SetTag(c.tag);
    ball->gameObject()->SetLayer(c.layer);
    const float speed = throwOnce(ball);
    if (c.pushed)
        EXPECT_GT(speed, 12.0f) << "the push leaves the ball much faster than it came";
    else
        EXPECT_LT(speed, 7.0f) << "no push beyond the collision's own bounce";
    EXPECT_EQ(Score(), c.firstPoints);
    EXPECT_EQ(lettersBefore - missions->CurrentLetters(), c.lettersDropped);

    // Score() is a running total, so the second contact is worth the difference: a balloon stays
    // at 100 and gives 0.
    const int afterFirst = Score();
    throwOnce(ball);
    EXPECT_EQ(Score() - afterFirst, c.secondPoints);
    EXPECT_EQ(lettersBefore - missions->CurrentLetters(), c.lettersDropped) << "a popped balloon reports once";
}

const Vector3 kAbove{0.05f, 1.6f, 0.0f};
const Vector2 kDown{0.0f, -6.0f};
// A slingshot pushes far harder across than up, 60 against 12 per unit of offset in the direct
// tests below. Struck from the side at 0.85 from the centre, 60 * 0.85 / 2.2 is about 23, well
// over the limit of 12; from above, 12 * 0.85 / 2.2 would be under 5.
const Vector3 kRightSide{1.6f, 0.05f, 0.0f};
const Vector2 kLeftwards{-6.0f, 0.0f};

// The two target rows throw the same tag and differ in input only by layer, which decides between
// a full push with points and none. Test names use the index because GoogleTest allows no spaces
// in them.
INSTANTIATE_TEST_SUITE_P(
    Members, HitContractTest,
    ::testing::Values(
        MemberCase{"bumper", [](HitTargetTest& t) { Bumper(t, false); }, "BALL", GD::Layers::Ball, kAbove, kDown,
                   true, 100, 100, 0},
        MemberCase{"slingshot", [](HitTargetTest& t) { Bumper(t, true); }, "BALL", GD::Layers::Ball, kRightSide,
                   kLeftwards, true, 100, 100, 0},
        MemberCase{"bumper ignores an object it does not know", [](HitTargetTest& t) { Bumper(t, false); }, "BUMPER",
                   GD::Layers::Ball, kAbove, kDown, false, 0, 0, 0},
        MemberCase{"bumper nudges a shot softly and pays nothing", [](HitTargetTest& t) { Bumper(t, false); },
                   "ENEMYPROJECTILE", GD::Layers::Ball, kAbove, kDown, false, 0, 0, 0},
        MemberCase{"bumper bounces a dead target", [](HitTargetTest& t) { Bumper(t, false); }, "TARGET",
                   GD::Layers::Death, kAbove, kDown, true, 100, 100, 0},
        MemberCase{"bumper ignores a live target", [](HitTargetTest& t) { Bumper(t, false); }, "TARGET",
                   GD::Layers::Invader, kAbove, kDown, false, 0, 0, 0},
        MemberCase{"ring rope", Rope, "BALL", GD::Layers::Ball, kAbove, kDown, true, 100, 100, 0},
        MemberCase{"balloon pops once", Balloon, "BALL", GD::Layers::Ball, kAbove, kDown, true, 100, 0, 1},
        MemberCase{"rock", Rock, "BALL", GD::Layers::Ball, kAbove, kDown, false, 0, 0, 0},
        MemberCase{"lane cover", Cover, "BALL", GD::Layers::Ball, kAbove, kDown, false, 0, 0, 0}),
    [](const ::testing::TestParamInfo<MemberCase>& info) { return "Member" + std::to_string(info.index); });

// ---- The positional push, called directly ------------------------------------------

class PositionalPushTest : public HitTargetTest {
protected:
    // No collider is added, so the push measured comes from the direct call and not from a
    // collision.
    orvane::Bumper2d* MakeBumper(bool slingshot) {
        GameObject* part = Create("Bumper");
        auto* bumper = part->AddComponent<orvane::Bumper2d>();
        bumper->IsSlingshot = slingshot;
        return bumper;
    }

    // The ball's velocity after one push from a bumper at the origin.
    Vector2 PushOnce(orvane::Bumper2d* bumper, Vector3 ballAt, Vector2 velocity, float mass, float factor,
                     std::uint64_t seed = 7) {
        engine::CircleCollider2D* ball = Ball(ballAt, velocity, mass);
        Step();
        // Where the case puts it, however the frame moved it.
        ball->transform()->SetPosition(ballAt);
        ball->attachedRigidbody()->SetVelocity(velocity);
        engine::ContactPoint2D contact;
        contact.collider = ball;
        contact.rigidbody = ball->attachedRigidbody();
        // The same seed draws the same lean, which can reach 3 / 2.2 = 1.36 per axis at factor 1.
        // Without it two pushes could not be compared to within 0.001.
        engine::Random::InitState(seed);
        bumper->ApplyForceToCollisionObject(contact, ball->gameObject(), factor);
        const Vector2 after = ball->attachedRigidbody()->velocity();
        engine::Destroy(ball->gameObject());
        Step();
        return after;
    }
};

// On the bumper's centre the offset is zero, and so is its product with the force vector. What is
// left is the lean, 0 to 3 per axis, subtracted and divided by the mass: 0 down to -1.36.
TEST_F(PositionalPushTest, BallAtTheCentreGetsOnlyTheNegatedRandomLean) {
    orvane::Bumper2d* bumper = MakeBumper(false);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const Vector2 v = PushOnce(bumper, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}, 2.2f, 1.0f, seed);
        EXPECT_LE(v.x, 0.0f);
        EXPECT_LE(v.y, 0.0f);
        EXPECT_GE(v.x, -3.0f / 2.2f - 1e-4f);
        EXPECT_GE(v.y, -3.0f / 2.2f - 1e-4f);
    }
}

TEST_F(PositionalPushTest, KicksAwayFromTheCentreScaledByTheVectorAndFactor) {
    struct Case {
        const char* name;
        bool slingshot;
        Vector3 ballAt;
        float factor;
        // In size, V is 40 on both axes for a bumper, so a ball at (1, 2) gets 40 and 80 over the
        // mass. For a slingshot it is 60 and 12, so (1, 0.5) gets 60 and 6. A factor of 0.05 turns
        // 40 and 80 into 2 and 4.
        Vector2 base;  // -V * D / mass, before the random lean
    };
    const Case cases[] = {
        {"bumper, ball up and right", false, {1.0f, 2.0f, 0.0f}, 1.0f, {40.0f / 2.2f, 80.0f / 2.2f}},
        {"slingshot, ball to the right", true, {1.0f, 0.5f, 0.0f}, 1.0f, {60.0f / 2.2f, 6.0f / 2.2f}},
        {"bumper's soft nudge", false, {1.0f, 2.0f, 0.0f}, 0.05f, {2.0f / 2.2f, 4.0f / 2.2f}},
        {"slingshot's soft nudge", true, {1.0f, 0.5f, 0.0f}, 0.3f, {18.0f / 2.2f, 1.8f / 2.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        orvane::Bumper2d* bumper = MakeBumper(c.slingshot);
        const Vector2 v = PushOnce(bumper, c.ballAt, {0.0f, 0.0f}, 2.2f, c.factor);
        // The lean only ever takes away, up to 3 × factor / mass per axis.
        const float lean = 3.0f * c.factor / 2.2f + 1e-3f;
        EXPECT_LE(v.x, c.base.x + 1e-3f);
        EXPECT_GE(v.x, c.base.x - lean);
        EXPECT_LE(v.y, c.base.y + 1e-3f);
        EXPECT_GE(v.y, c.base.y - lean);
        engine::Destroy(bumper->gameObject());
        Step();
    }
}

// Both pushes of a pair share a seed, so the lean cancels out. From (-8, 4) a bumper keeps half,
// and (-4, 2) is exactly the difference from the push on a still ball.
TEST_F(PositionalPushTest, SlingshotForgetsTheIncomingSpeedAndBumperKeepsHalf) {
    orvane::Bumper2d* slingshot = MakeBumper(true);
    const Vector2 still = PushOnce(slingshot, {1.0f, 0.5f, 0.0f}, {0.0f, 0.0f}, 2.2f, 1.0f);
    const Vector2 fast = PushOnce(slingshot, {1.0f, 0.5f, 0.0f}, {-9.0f, 4.0f}, 2.2f, 1.0f);
    EXPECT_NEAR(fast.x, still.x, 1e-3f);
    EXPECT_NEAR(fast.y, still.y, 1e-3f);

    // The flag alone turns the same component into a bumper, so it has to be read at each push and
    // not once at the start.
    slingshot->IsSlingshot = false;
    const Vector2 bumperStill = PushOnce(slingshot, {1.0f, 0.5f, 0.0f}, {0.0f, 0.0f}, 2.2f, 1.0f);
    const Vector2 bumperFast = PushOnce(slingshot, {1.0f, 0.5f, 0.0f}, {-8.0f, 4.0f}, 2.2f, 1.0f);
    EXPECT_NEAR(bumperFast.x - bumperStill.x, -4.0f, 1e-3f);
    EXPECT_NEAR(bumperFast.y - bumperStill.y, 2.0f, 1e-3f);
}

// 6.6 is three times the ball's 2.2, and the speeds match only if the impulse grows with the mass;
// a fixed impulse would give a third of the speed.
TEST_F(PositionalPushTest, HeavierObjectChangesSpeedLikeTheBallAndCustomVectorWins) {
    orvane::Bumper2d* bumper = MakeBumper(false);
    const Vector2 ball = PushOnce(bumper, {1.0f, 2.0f, 0.0f}, {0.0f, 0.0f}, 2.2f, 1.0f);
    const Vector2 heavy = PushOnce(bumper, {1.0f, 2.0f, 0.0f}, {0.0f, 0.0f}, 6.6f, 1.0f);
    EXPECT_NEAR(heavy.x, ball.x, 1e-3f);
    EXPECT_NEAR(heavy.y, ball.y, 1e-3f);

    bumper->OverrideBumperForce = true;
    // With y at 10 and the ball 2 up, the push is 20 / 2.2, about 9.1, instead of the usual 36.4.
    // With x at 0 just the lean is left on that axis.
    bumper->CustomBumperForceVector = {0.0f, 10.0f, 0.0f};
    const Vector2 custom = PushOnce(bumper, {1.0f, 2.0f, 0.0f}, {0.0f, 0.0f}, 2.2f, 1.0f);
    EXPECT_LE(custom.x, 0.0f);
    EXPECT_NEAR(custom.y, 20.0f / 2.2f, 3.0f / 2.2f + 1e-3f);
}

TEST(ZRotationFromToTest, TurnsTheFirstDirectionOntoTheSecond) {
    struct Case {
        Vector2 from, to;
        float degrees;
    };
    const Case cases[] = {{{-1, 0}, {0, 1}, -90.0f}, {{-1, 0}, {1, 0}, 180.0f}, {{-1, 0}, {-1, 0}, 0.0f},
                          {{1, 1}, {-1, 1}, 90.0f}, {{0, 0}, {1, 0}, 0.0f}};
    for (const Case& c : cases) {
        const engine::Quaternion q = orvane::HelperMethods::ZRotationFromTo(c.from, c.to);
        const Vector3 turned = q * Vector3(c.from.x, c.from.y, 0.0f);
        if (glm::length(c.from) > 0.0f) {
            // Only directions are compared, so both sides are normalised: (1, 1) keeps its length
            // of about 1.41 when turned.
            const Vector2 dir = glm::normalize(Vector2(turned.x, turned.y));
            EXPECT_NEAR(dir.x, glm::normalize(c.to).x, 1e-4f);
            EXPECT_NEAR(dir.y, glm::normalize(c.to).y, 1e-4f);
        } else {
            // A zero vector has no direction, and normalising it would divide by zero. The helper
            // must answer with no rotation, which for a unit quaternion means w = 1.
            EXPECT_NEAR(q.w, 1.0f, 1e-6f);
        }
    }
}

}  // namespace
}  // namespace bumper_test
