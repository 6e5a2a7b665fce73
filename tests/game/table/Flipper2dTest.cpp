/*
 * These tests drive the flipper at two levels. The strike tests report a ball with SetCollision
 * and call ImpactBall by hand, so no physics step runs and the ball's velocity can be checked
 * against a formula. The swing and release tests let Drive call FlipUp or FlipDown on every
 * physics step and read the result from the scene: ball velocity, collider angle, picture angle
 * and HitDuringUp. The last two groups place the flipper far from the ball and use only its state,
 * raised or lowered for AbsorbImpact and the HitDuringUp list for PostPass.
 */
#include "game/table/Flipper2d.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/table/AbsorbImpact.h"
#include "game/table/PostPass.h"
#include "tests/game/table/Ball2dTestKit.h"

namespace table_test {
namespace {

using orvane::Ball2d;
using orvane::Flipper2d;
using GD = GlobalDeclarations;

// The flipper drive in its least form: the flipper's side is held or not, on
// every physics step.
class Drive : public engine::Behaviour {
public:
    Flipper2d* flipper = nullptr;
    bool pressed = false;
    // Release and press again within the next step.
    bool tapNextStep = false;
    // A tap calls FlipDown and then, if pressed is still true, FlipUp in the same step, so the
    // flipper sees a full release and press with no physics between them. With pressed false the
    // tap is only one more FlipDown. The flag is cleared first, so one request gives one tap.
    void FixedUpdate() override {
        if (tapNextStep) {
            tapNextStep = false;
            flipper->FlipDown();
        }
        pressed ? flipper->FlipUp() : flipper->FlipDown();
    }
};

class Flipper2dTest : public TableTest {
protected:
    Drive* DriveFor(Flipper2d* flipper) {
        auto* drive = Create("Drive")->AddComponent<Drive>();
        drive->flipper = flipper;
        return drive;
    }
    // Where a ball lies at `percentage` of the way from the pivot to the tip.
    static float XAt(const Flipper2d* flipper, float percentage) {
        // The distance keeps its sign, so the same formula serves a flipper that points either
        // way. A percentage above 1 lies past the tip: with the pivot at 0 and the tip at 2, 1.3
        // gives 2.6.
        const float top = flipper->TopPoint->transform()->position().x;
        const float tip = flipper->TipPoint->transform()->position().x;
        return top + percentage * (tip - top);
    }
    static float ColliderAngle(const Flipper2d* flipper) {
        return flipper->Collider->gameObject()->transform()->localEulerAngles().z;
    }
};

// ---- The hit table through a strike ---------------------------------------

struct StrikeCase {
    // This becomes part of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    float percentage;
    bool right;
    // The impulse is in units of mass times velocity, and the test divides it by BallMass. The
    // rows fit 200 * power, shared out by angle / 90. For 0.785 the power is 0.95 and the angle
    // 17.5, so the total is 190, x is 190 * 17.5 / 90 = 36.944 and y is the remaining 153.056.
    Vector2 impulse;
};
// GoogleTest finds this by overload and prints the name when a case fails; otherwise it would
// print the struct's raw bytes.
void PrintTo(const StrikeCase& c, std::ostream* os) { *os << c.name; }

class Flipper2dStrikeTest : public Flipper2dTest, public testing::WithParamInterface<StrikeCase> {};

// A ball reported by the impact zone and struck: its horizontal speed halves,
// it goes on BallHit, and it takes the hit table's impulse for where it lies.
TEST_P(Flipper2dStrikeTest, GivesTheImpulseOfTheHitTable) {
    const StrikeCase c = GetParam();
    Flipper2d* flipper = SpawnFlipper(c.right);
    Ball2d* ball = SpawnBall({XAt(flipper, c.percentage), 4.0f}, {4.0f, -2.0f});

    // The zone contact must come before ImpactBall, which strikes only balls already reported. The
    // returned delay tells the caller that a ball was hit; with nothing to hit the result is 0.
    flipper->SetCollision(true, ball->gameObject());
    EXPECT_FLOAT_EQ(flipper->ImpactBall(), GD::FlipUpActivationDelay);

    // The ball starts at (4, -2). Only x is halved, which gives (2, -2), and the impulse is added
    // after that. Halving after the impulse would also halve the strike's own x part.
    const Vector2 expected = Vector2(2.0f, -2.0f) + c.impulse / GD::BallMass;
    EXPECT_NEAR(Velocity(ball).x, expected.x, 2e-3f);
    EXPECT_NEAR(Velocity(ball).y, expected.y, 2e-3f);
    EXPECT_EQ(Layer(ball), GD::Layers::BallHit);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Flipper2dStrikeTest,
    testing::Values(
        // Near the pivot there is no power at all.
        StrikeCase{"NearThePivotOnlyHalvesTheSpeed", 0.1f, false, {0.0f, 0.0f}},
        // Half-way between 0.14 (power 0) and 0.15 (power 0.4).
        StrikeCase{"BetweenTheDeadRowAndTheFirstLiveOne", 0.145f, false, {-8.889f, 31.111f}},
        StrikeCase{"ExactRow", 0.24f, false, {-33.333f, 86.667f}},
        StrikeCase{"MiddleOfTheLeftFlipper", 0.5f, false, {1.667f, 198.333f}},
        StrikeCase{"MiddleOfTheRightFlipperIsMirrored", 0.5f, true, {-1.667f, 198.333f}},
        // Half-way between 0.75 (17, 1) and 0.82 (18, 0.9).
        StrikeCase{"PowerAndAngleBothInterpolate", 0.785f, false, {36.944f, 153.056f}},
        StrikeCase{"BeyondTheTipUsesTheLastRow", 1.3f, false, {35.556f, 92.444f}},
        StrikeCase{"BeyondTheTipOfTheRightFlipper", 1.3f, true, {-35.556f, 92.444f}}),
    [](const testing::TestParamInfo<StrikeCase>& info) { return std::string(info.param.name); });

TEST_F(Flipper2dTest, ReverseDirectionMirrorsTheStrike) {
    // Set in the build, as a board would, so that the flipper wakes with it.
    rt().registry().AddTemplate("Test/ReversedFlipper", [this] {
        // The left flipper's own build function is reused, so the only difference from a plain
        // left flipper is the flag.
        GameObject* object = rt().registry().FindTemplate(content::kFlipperLeftTemplate)->build();
        object->GetComponent<Flipper2d>()->ReverseDirection = true;
        return object;
    });
    auto* flipper = engine::Instantiate("Test/ReversedFlipper", {0, 0, 0}, engine::QuaternionIdentity())
                        ->GetComponent<Flipper2d>();
    Ball2d* ball = SpawnBall({XAt(flipper, 0.5f), 4.0f});
    flipper->SetCollision(true, ball->gameObject());
    flipper->ImpactBall();
    // The ball starts at rest, so velocity times mass is the bare impulse. At 0.5 a left flipper
    // gives x = 1.667, and here the sign is turned.
    EXPECT_NEAR(Velocity(ball).x * GD::BallMass, -1.667f, 2e-3f);
}

TEST_F(Flipper2dTest, StrikesEachBallOncePerPressAndNothingWithoutABall) {
    Flipper2d* flipper = SpawnFlipper(false);
    EXPECT_EQ(flipper->ImpactBall(), 0.0f);

    Ball2d* ball = SpawnBall({XAt(flipper, 0.5f), 4.0f});
    flipper->SetCollision(true, ball->gameObject());
    flipper->ImpactBall();
    const Vector2 struck = Velocity(ball);
    // The ball is still reported as in the zone, but this press has already struck it. The
    // unchanged velocity also shows that x is not halved a second time.
    EXPECT_EQ(flipper->ImpactBall(), 0.0f);
    EXPECT_EQ(Velocity(ball), struck);
}

// ---- Swings through the impact zone, with the physics ----------------------

class Flipper2dSwingTest : public Flipper2dTest {
protected:
    void SetUp() override {
        flipper = SpawnFlipper(false);
        drive = DriveFor(flipper);
        // Over the lowered flipper, half-way along it.
        ball = SpawnBall(restingSpot);
        // These steps run with the side released, so the flipper is down and the physics has
        // reported the ball to the zone before a test presses. A press before that contact would
        // find no ball to strike.
        FixedSteps(2);
    }
    // Clearing the velocity matters as much as the position: after a Park, any speed found on the
    // ball was given to it during the following step.
    void Park(Ball2d* b, Vector2 at) {
        b->transform()->SetPosition({at.x, at.y, 0.0f});
        b->rigidbody2D()->SetVelocity({0.0f, 0.0f});
    }

    const Vector2 restingSpot{1.17f, 0.3f};
    Flipper2d* flipper = nullptr;
    Drive* drive = nullptr;
    Ball2d* ball = nullptr;
};

TEST_F(Flipper2dSwingTest, BallInTheZoneIsStruckUpwardsWhenThePressStarts) {
    drive->pressed = true;
    FixedSteps(1);
    EXPECT_GT(Velocity(ball).y, 40.0f);
    EXPECT_EQ(flipper->HitDuringUp.size(), 1u);
    // It leaves the table upwards, past where the flipper's collider rises.
    FixedSteps(20);
    EXPECT_GT(Position(ball).y, 10.0f);
}

TEST_F(Flipper2dSwingTest, BallStillInTheZoneIsNotStruckAgainButANewcomerIs) {
    // It starts far outside the zone, so the first strike can't include it.
    Ball2d* newcomer = SpawnBall({30.0f, 30.0f});
    drive->pressed = true;
    FixedSteps(1);
    ASSERT_GT(Velocity(ball).y, 40.0f);

    // During the swing the first ball is back in the zone, still; the second
    // one arrives.
    Park(ball, restingSpot);
    Park(newcomer, {2.3f, 0.5f});
    FixedSteps(1);
    // The exact zero shows that the ball got no impulse at all. HitDuringUp still holds it from
    // the first step, and the newcomer becomes the second entry.
    EXPECT_EQ(Velocity(ball), Vector2(0.0f, 0.0f));
    EXPECT_GT(Velocity(newcomer).y, 40.0f);
    EXPECT_EQ(flipper->HitDuringUp.size(), 2u);
}

TEST_F(Flipper2dSwingTest, NextPressStrikesTheSameBallAgain) {
    drive->pressed = true;
    FixedSteps(1);
    drive->pressed = false;
    // The wait lets the release run its course, including the emptying of HitDuringUp. While the
    // ball stayed in that list, the next press would pass it over.
    StepSeconds(0.3, 0.02);
    EXPECT_TRUE(flipper->HitDuringUp.empty());

    Park(ball, restingSpot);
    // The ball was put back by hand, so the physics needs steps to report the new contact before
    // the press.
    FixedSteps(2);
    drive->pressed = true;
    FixedSteps(1);
    EXPECT_GT(Velocity(ball).y, 40.0f);
}

// Released and pressed again within one physics step: the new press strikes
// the ball again, once, even though the old release's step comes later.
TEST_F(Flipper2dSwingTest, QuickSecondPressStrikesAgainButOnlyOnce) {
    drive->pressed = true;
    FixedSteps(1);
    ASSERT_GT(Velocity(ball).y, 40.0f);

    // The side stays pressed here, so Drive sends FlipDown and FlipUp in one step, and the flipper
    // has to forget the earlier strike at once.
    drive->tapNextStep = true;
    Park(ball, restingSpot);
    FixedSteps(1);
    EXPECT_GT(Velocity(ball).y, 40.0f) << "struck by the second press";
    // Work left over from the first release may still run in these steps. If it cleared the record
    // of the second strike, the ball parked in the zone would be hit again and its velocity would
    // not be zero.
    for (int step = 0; step < 2; ++step) {
        Park(ball, restingSpot);
        FixedSteps(1);
        EXPECT_EQ(Velocity(ball), Vector2(0.0f, 0.0f)) << "struck twice in one press, step " << step;
    }
}

struct ReleaseCase {
    const char* name;
    // Physics steps the side is held; 0 holds it to the end.
    int heldSteps;
    // The angle, in degrees, that both the collider and the picture must reach.
    float expectedAngle;
};
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class Flipper2dReleaseTest : public Flipper2dSwingTest, public testing::WithParamInterface<ReleaseCase> {};

// The strike holds the collider back for 0.05 s; a release inside that time
// must leave the collider down with the picture.
TEST_P(Flipper2dReleaseTest, ColliderEndsWhereThePictureIs) {
    const ReleaseCase c = GetParam();
    drive->pressed = true;
    // A held case has heldSteps 0 but still needs one step for the press to start; its side then
    // stays pressed through the wait below.
    FixedSteps(c.heldSteps > 0 ? c.heldSteps : 1);
    if (c.heldSteps > 0) drive->pressed = false;
    StepSeconds(0.4, 0.02);

    // DeltaAngle takes the short way round the circle, so an angle read back as 330 matches an
    // expected -30. A plain subtraction would give 360.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(ColliderAngle(flipper), c.expectedAngle), 0.0f, 0.5f);
    const float pictureAngle = flipper->FlipperTransformRoot->localEulerAngles().z;
    EXPECT_NEAR(engine::Mathf::DeltaAngle(pictureAngle, c.expectedAngle), 0.0f, 0.5f);
    // This holds in all three cases, even Held, where a ball was struck at the start of the press.
    // The swing without a ball ends with ActiveCollider switched on.
    EXPECT_EQ(flipper->ActiveCollider->activeSelf(), false);
}

INSTANTIATE_TEST_SUITE_P(Cases, Flipper2dReleaseTest,
                         testing::Values(ReleaseCase{"ReleasedWithinTheStrikeDelay", 1,
                                                     content::kFlipperShape.restAngle},
                                         ReleaseCase{"ReleasedAfterTheSwing", 10, content::kFlipperShape.restAngle},
                                         ReleaseCase{"Held", 0, content::kFlipperShape.upAngle}),
                         [](const testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

TEST_F(Flipper2dTest, SwingWithoutABallRaisesTheColliderAndTheActiveOne) {
    Flipper2d* flipper = SpawnFlipper(true);
    Drive* drive = DriveFor(flipper);
    FixedSteps(2);
    drive->pressed = true;
    StepSeconds(0.2, 0.02);
    EXPECT_TRUE(flipper->IsUp());
    // The right flipper turns the other way, so its raised angle is the left one's with the sign
    // changed.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(ColliderAngle(flipper), -content::kFlipperShape.upAngle), 0.0f, 0.5f);
    EXPECT_TRUE(flipper->ActiveCollider->activeSelf());
}

TEST_F(Flipper2dTest, VicinityFlipperStaysStillWithNoBallNear) {
    Flipper2d* flipper = SpawnFlipper(false);
    // The flipper is lowered before the vicinity rule is switched on, so the refused FlipUp has a
    // known pose to leave unchanged. No physics step runs in this test: the picture turns within
    // the FlipUp call itself.
    flipper->FlipDown();
    flipper->IsVicinityEnabled = true;
    flipper->FlipUp();
    EXPECT_FALSE(flipper->IsUp());
    EXPECT_NEAR(engine::Mathf::DeltaAngle(flipper->FlipperTransformRoot->localEulerAngles().z,
                                          content::kFlipperShape.restAngle),
                0.0f, 0.01f);

    flipper->SetBallsInVicinity(true);
    flipper->FlipUp();
    EXPECT_TRUE(flipper->IsUp());
    EXPECT_NEAR(engine::Mathf::DeltaAngle(flipper->FlipperTransformRoot->localEulerAngles().z,
                                          content::kFlipperShape.upAngle),
                0.0f, 0.01f);
}

TEST_F(Flipper2dTest, SwappedSkinsShowThePictureOfTheCurrentPose) {
    Flipper2d* flipper = SpawnFlipper(false);
    engine::Sprite* yellowUp = engine::SpriteLibrary::Get(content::FlipperSkinName(1, true));
    engine::Sprite* yellowDown = engine::SpriteLibrary::Get(content::FlipperSkinName(1, false));
    ASSERT_NE(yellowUp, nullptr);
    // With equal sprites the checks below would pass whichever picture was shown.
    ASSERT_NE(yellowDown, yellowUp);

    flipper->FlipDown();
    flipper->FlipUp();
    // Swapping while raised must change the visible sprite at once, without waiting for the next
    // flip. The lowered sprite is kept for the FlipDown that follows.
    flipper->SwapSprites(yellowUp, yellowDown);
    EXPECT_EQ(flipper->FlipperSprite->sprite(), yellowUp);
    flipper->FlipDown();
    EXPECT_EQ(flipper->FlipperSprite->sprite(), yellowDown);
}

// ---- Rebound cap and post redirect ---------------------------------------------

struct AbsorbCase {
    const char* name;
    bool assigned;
    bool flipperUp;
    bool disable;
    // The factor scales caps of 5 on x and 20 on y. At 0.5 they become 2.5 and 10; at 2 they
    // become 10 and 40, both above the rebound of 8 and 30, which then stays as it is. A cap
    // limits the size of the speed and keeps its direction, so x remains negative.
    Vector3 factor;
    Vector2 expected;
};
void PrintTo(const AbsorbCase& c, std::ostream* os) { *os << c.name; }

class AbsorbImpactTest : public Flipper2dTest, public testing::WithParamInterface<AbsorbCase> {};

// A ball meets a perfectly bouncy floor at (-8, -30) and would rebound at
// (-8, 30).
TEST_P(AbsorbImpactTest, CapsTheReboundOffARaisedFlipper) {
    const AbsorbCase c = GetParam();
    // The flipper stands far from the floor, so only its raised or lowered state can affect the
    // ball. In the unassigned case it exists but is not linked to the floor.
    Flipper2d* flipper = SpawnFlipper(false, {50.0f, 50.0f});
    flipper->FlipDown();
    if (c.flipperUp) flipper->FlipUp();
    GameObject* floor = Wall("Floor", {0.0f, -0.5f}, {20.0f, 1.0f}, 1.0f, 0.0f);
    auto* absorb = floor->AddComponent<orvane::AbsorbImpact>();
    if (c.assigned) absorb->AssignedToFlipper = flipper;
    absorb->Disable = c.disable;
    absorb->MaxAllowedVelocityFactor = c.factor;

    Ball2d* ball = SpawnBall({4.0f, 1.5f}, {-8.0f, -30.0f});
    FixedSteps(20);
    EXPECT_NEAR(Velocity(ball).x, c.expected.x, 0.3f);
    EXPECT_NEAR(Velocity(ball).y, c.expected.y, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AbsorbImpactTest,
    testing::Values(AbsorbCase{"RaisedFlipperCaps", true, true, false, {1, 1, 1}, {-5.0f, 20.0f}},
                    AbsorbCase{"LoweredFlipperLeavesTheRebound", true, false, false, {1, 1, 1}, {-8.0f, 30.0f}},
                    AbsorbCase{"FactorsScaleTheCaps", true, true, false, {0.5f, 0.5f, 1}, {-2.5f, 10.0f}},
                    AbsorbCase{"CapsAboveTheReboundLeaveIt", true, true, false, {2, 2, 1}, {-8.0f, 30.0f}},
                    AbsorbCase{"WithoutAFlipperItAlwaysCaps", false, false, false, {1, 1, 1}, {-5.0f, 20.0f}},
                    AbsorbCase{"DisabledNeverCaps", true, true, true, {1, 1, 1}, {-8.0f, 30.0f}}),
    [](const testing::TestParamInfo<AbsorbCase>& info) { return std::string(info.param.name); });

struct PostCase {
    const char* name;
    // Speeds 9 and 10 lie on either side of the limit for a redirect, and 10 already counts as
    // fast.
    float speed;
    bool struck;
    bool redirected;
};
void PrintTo(const PostCase& c, std::ostream* os) { *os << c.name; }

class PostPassTest : public Flipper2dTest, public testing::WithParamInterface<PostCase> {};

// A ball meets a perfectly bouncy post head-on and rebounds at its own speed.
TEST_P(PostPassTest, RedirectsAFastBallJustStruckByItsFlipper) {
    const PostCase c = GetParam();
    const Vector2 force{-20.0f, 60.0f};
    Flipper2d* flipper = SpawnFlipper(false, {50.0f, 50.0f});
    GameObject* post = Create("Post");
    auto* circle = post->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(0.3f);
    circle->SetSharedMaterial(engine::PhysicsMaterial2D{"Metal", 0.0f, 1.0f});
    auto* pass = post->AddComponent<orvane::PostPass>();
    pass->ForceVector = force;
    pass->AssignedToFlipper = flipper;

    Ball2d* ball = SpawnBall({-3.0f, 0.0f}, {c.speed, 0.0f});
    // The entry is written straight into the list, so the ball counts as struck without a swing
    // that would change its course.
    if (c.struck) flipper->HitDuringUp.emplace_back(ball->gameObject());
    FixedSteps(30);

    // A redirect replaces the rebound: the result is the force divided by the mass, with nothing
    // left of the ball's own speed. Otherwise the post just sends the ball back along x.
    const Vector2 expected = c.redirected ? force / GD::BallMass : Vector2(-c.speed, 0.0f);
    EXPECT_NEAR(Velocity(ball).x, expected.x, 0.05f);
    EXPECT_NEAR(Velocity(ball).y, expected.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PostPassTest,
                         testing::Values(PostCase{"SlowBallPassesOnItsOwnCourse", 9.0f, true, false},
                                         PostCase{"FastStruckBallIsRedirected", 10.0f, true, true},
                                         PostCase{"BallNotStruckByTheFlipperIsLeft", 10.0f, false, false}),
                         [](const testing::TestParamInfo<PostCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace table_test
