// Drop targets and their group on a small table of their own: the kick a
// hit gives, what a hit does and when it is ignored, a set larger than the
// targets standing, and the hand-over on a board that lacks the menus.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/SkeletonData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/ShootingTarget.h"
#include "game/enemies/ShootingTargetGroup.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;

// One contact and the impulse expected from it. The target's own x is fixed at 0 in the test, so
// the sign of contactX alone tells left from right.
struct KickCase {
    const char* name;
    engine::Vector2 normal;
    float contactX;
    engine::Vector2 impulse;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const KickCase& c, std::ostream* os) { *os << c.name; }

class KickTest : public ::testing::TestWithParam<KickCase> {};

// The target stands at x = 0; the normal points from the ball to the target.
TEST_P(KickTest, ThrowsTheBallBackWithASidewaysPushAndAHeldVerticalPart) {
    const KickCase& c = GetParam();
    const engine::Vector2 impulse = ShootingTarget::KickImpulse(c.normal, c.contactX, 0.0f);
    EXPECT_NEAR(impulse.x, c.impulse.x, 1e-4f) << c.name;
    EXPECT_NEAR(impulse.y, c.impulse.y, 1e-4f) << c.name;
}

// A level contact (offset 0) counts as right of centre and gets the +3 push. The two side rows
// both read as -15 with that same push added: -15 - 3 = -18 at offset -0.3, and -15 + 3 = -12 at
// offset 0. The case names become test names, so they must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Kicks, KickTest,
                         ::testing::Values(
                             // From below: thrown down, the -30 held at -20.
                             KickCase{"FromBelowLevel", {0.0f, 1.0f}, 0.0f, {3.0f, -20.0f}},
                             KickCase{"FromBelowLeft", {0.0f, 1.0f}, -0.1f, {-3.0f, -20.0f}},
                             KickCase{"FromBelowRight", {0.0f, 1.0f}, 0.1f, {3.0f, -20.0f}},
                             // From above: thrown up, the 30 held at 15.
                             KickCase{"FromAboveLevel", {0.0f, -1.0f}, 0.0f, {3.0f, 15.0f}},
                             KickCase{"FromAboveLeft", {0.0f, -1.0f}, -0.2f, {-3.0f, 15.0f}},
                             // From the left side: thrown left, the offset against the push.
                             KickCase{"FromTheLeft", {1.0f, 0.0f}, -0.3f, {-18.0f, 0.0f}},
                             KickCase{"FromTheLeftLevel", {1.0f, 0.0f}, 0.0f, {-12.0f, 0.0f}}),
                         [](const ::testing::TestParamInfo<KickCase>& info) { return std::string(info.param.name); });

// A group at the origin with drop targets shaped as the template makes them
// (root, then the target with its collider and its animated graphics).
class ShootingTargetTableTest : public testing_support::EngineTest {
protected:
    ShootingTargetTableTest() { game_test::ResetBoardStatics(); }
    ~ShootingTargetTableTest() override {
        // The runtime is inherited, so without this line it would be destroyed only after this
        // body, when the statics have already been reset. Ending it first means that whatever
        // dying objects leave in the statics is wiped by the reset below.
        runtime_.reset();
        game_test::ResetBoardStatics();
    }

    // Built on the first call and kept for the whole program, because the animation components are
    // handed its address and must not outlive it. Each colour gets two clips, the plain name and
    // the name with "_up", eight in all.
    static const engine::SkeletonData& Skeleton() {
        static const engine::SkeletonData data = [] {
            engine::SkeletonData d;
            for (const char* colour : {"green", "yellow", "pink", "blue"}) {
                d.Add(colour, 0.3f);
                d.Add(std::string(colour) + "_up", 0.3f);
            }
            return d;
        }();
        return data;
    }

    // Sets colour state and targets level before any object exists, so the group and targets start
    // from known values: first colour, level 1. Everything between BeginBuild and EndBuild is
    // assembled as one board, and the final step runs one frame of it. That frame is part of the
    // time the tests measure.
    void Build(int targets, bool withGenerator = false) {
        ShootingTarget::SetAnimationState(0);
        OrvaneMissionManager::CurrentTargetsLevel = 1;
        rt().BeginBuild();
        if (withGenerator) generator_ = Create("Balls")->AddComponent<BallGenerator2d>();
        // The generator exists only when asked for; otherwise the pointer stays null and is
        // skipped here. The pool size is set while the build is still open.
        if (generator_) generator_->BallPoolSize = 0;
        engine::GameObject* groupObject = Create("ShootingTargets");
        group_ = groupObject->AddComponent<ShootingTargetGroup>();
        for (int i = 0; i < targets; ++i) {
            engine::GameObject* root = Create("ShootingTarget", groupObject->transform());
            // Targets stand 1.5 apart from x = -3: index 0 at -3, index 2 at 0, index 6 at 6. With
            // a width of 0.72 neighbours don't touch, so a ball shot straight up meets one target
            // at most.
            root->transform()->SetPosition({-3.0f + 1.5f * static_cast<float>(i), 0.0f, 0.0f});
            engine::GameObject* target = Create("Target", root->transform());
            target->AddComponent<engine::BoxCollider2D>()->SetSize({0.72f, 0.28f});
            targets_.push_back(target->AddComponent<ShootingTarget>());
            Create("Graphics", target->transform())->AddComponent<engine::SkeletonAnimation>()->SetSkeletonData(&Skeleton());
        }
        rt().EndBuild();
        Step();
    }

    // Makes a ball by hand, without the generator, so it is in no list of balls in play unless the
    // test adds it.
    Ball2d* Ball(engine::Vector3 position, engine::Vector2 velocity) {
        engine::GameObject* ball = Create("Ball");
        ball->SetTag(std::string(GD::Tags::Ball));
        ball->SetLayer(GD::Layers::Ball);
        ball->transform()->SetPosition(position);
        ball->transform()->SetLocalScale(GD::BallScale);
        auto* body = ball->AddComponent<engine::Rigidbody2D>();
        ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        auto* model = ball->AddComponent<Ball2d>();
        Step();
        // Gravity and velocity are written after the ball's first frame, so the flight begins with
        // exactly the values the test passed, whatever the components did to the body while
        // starting.
        body->SetGravityScale(0.0f);
        body->SetVelocity(velocity);
        return model;
    }

    // A standing target is recognised by its enabled collider, the same thing that lets a ball
    // touch it, and not by its animation or hit flag.
    int Raised() const {
        int up = 0;
        for (const ShootingTarget* target : targets_) up += target->collider2D()->enabled() ? 1 : 0;
        return up;
    }

    // Gives the first standing target in build order, or null when all are down, so callers check
    // the result before using it.
    ShootingTarget* FirstRaised() const {
        for (ShootingTarget* target : targets_)
            if (target->collider2D()->enabled()) return target;
        return nullptr;
    }

    BallGenerator2d* generator_ = nullptr;
    ShootingTargetGroup* group_ = nullptr;
    std::vector<ShootingTarget*> targets_;
};

TEST_F(ShootingTargetTableTest, TargetsRegisterDownAndTheFirstSetRisesASecondLater) {
    Build(7);
    EXPECT_EQ(group_->TotalTargets(), 7);
    EXPECT_EQ(Raised(), 0) << "every target starts down";
    // With the 0.2 s below, this brackets the rise: nothing stands at 0.9 s and all seven stand at
    // 1.1 s.
    StepSeconds(0.9);
    EXPECT_EQ(Raised(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(Raised(), 7);
    EXPECT_EQ(ShootingTargetGroup::CurrentTargets, 7);
    const engine::TrackEntry* shown = targets_[0]->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>()->GetCurrent(0);
    ASSERT_NE(shown, nullptr);
    // Colour state 0, set in Build, selects "green", and a rising target plays the "_up" clip of
    // its colour.
    EXPECT_EQ(shown->animationName(), "green_up");
}

TEST_F(ShootingTargetTableTest, ASetLargerThanTheTargetsStandingRaisesThemAllAndCanEnd) {
    Build(5);
    StepSeconds(1.2);
    EXPECT_EQ(Raised(), 5);
    EXPECT_EQ(ShootingTargetGroup::CurrentTargets, 5);
    EXPECT_TRUE(LogContains("7 targets wanted, only 5")) << "the shortfall is written down";
    // Level 1 wants seven targets but five stand, and the counter holds five. Had it been set to
    // seven, five hits would leave two that nothing could knock down, and the set would never end.
    for (int i = 0; i < 5; ++i) group_->NotifyTargetDown();
    EXPECT_EQ(ShootingTargetGroup::CurrentTargets, 0);
    EXPECT_TRUE(group_->ActivatingNextGroup);
    EXPECT_TRUE(group_->IsInvoking("FinishGroup")) << "the fifth hit ends the set";
}

TEST_F(ShootingTargetTableTest, ABallHitKnocksTheTargetDownAndKicksTheBallBack) {
    Build(1);
    StepSeconds(1.2);
    ShootingTarget* target = FirstRaised();
    ASSERT_NE(target, nullptr);
    const engine::Vector3 at = target->transform()->position();
    // The ball starts 1.5 below the target at 8 units per second without gravity, so it arrives in
    // under 0.2 s. The 0.5 s that follow cover the hit and the kick.
    Ball2d* ball = Ball({at.x, at.y - 1.5f, 0.0f}, {0.0f, 8.0f});
    StepSeconds(0.5);
    EXPECT_TRUE(target->IsHit());
    EXPECT_FALSE(target->collider2D()->enabled()) << "a fallen target lets balls through";
    EXPECT_EQ(ShootingTargetGroup::CurrentTargets, 0);
    EXPECT_LT(ball->rigidbody2D()->velocity().y, 0.0f) << "the kick throws the ball back down";
}

TEST_F(ShootingTargetTableTest, HitsAreIgnoredBetweenSets) {
    Build(1);
    StepSeconds(1.2);
    ShootingTarget* target = FirstRaised();
    ASSERT_NE(target, nullptr);
    // Raising the flag by hand stands in for the pause between sets. The shot is the one from the
    // previous test, so the flag alone makes the difference: the target stays up and the count
    // stays at 1.
    group_->ActivatingNextGroup = true;
    const engine::Vector3 at = target->transform()->position();
    Ball({at.x, at.y - 1.5f, 0.0f}, {0.0f, 8.0f});
    StepSeconds(0.5);
    EXPECT_FALSE(target->IsHit());
    EXPECT_TRUE(target->collider2D()->enabled());
    EXPECT_EQ(ShootingTargetGroup::CurrentTargets, 1);
}

TEST_F(ShootingTargetTableTest, AFallenTargetCountsOnceWhateverHitsItAgain) {
    // Two targets are needed here: with one down the count is 1 and the set goes on, so a hit
    // counted twice would show as 0.
    Build(2);
    StepSeconds(1.2);
    ShootingTarget* target = FirstRaised();
    ASSERT_NE(target, nullptr);
    const engine::Vector3 at = target->transform()->position();
    Ball({at.x, at.y - 1.5f, 0.0f}, {0.0f, 8.0f});
    // Twice as far away at the same speed, this ball trails the first by about 0.19 s (1.5 / 8).
    Ball({at.x, at.y - 3.0f, 0.0f}, {0.0f, 8.0f});
    StepSeconds(1.0);
    EXPECT_EQ(ShootingTargetGroup::CurrentTargets, 1) << "one of two targets down";
    EXPECT_EQ(OrvaneMissionManager::GetTotalTargets(), 1);
}

// Without menus, banner or mission manager the hand-over still lets the
// balls go and the worm fight begins.
TEST_F(ShootingTargetTableTest, TheHandOverLetsTheBallsGoOnABoardWithoutMenus) {
    Build(1, true);
    StepSeconds(1.2);
    Ball2d* ball = Ball({0.0f, 5.0f, 0.0f}, {1.0f, 0.0f});
    // The ball was made by hand, so it has to be entered in the generator's list of balls in play
    // as a spawned one would be.
    generator_->ballInGameList.emplace_back(ball);
    // The only target goes down, which ends the set. The checks then fall at 1.05 s, with the ball
    // held, and at 2.05 s, with it released.
    group_->NotifyTargetDown();
    StepSeconds(1.05);
    EXPECT_TRUE(ball->rigidbody2D()->isKinematic()) << "paused for the hand-over";
    EXPECT_TRUE(ShootingTargetGroup::IsFightingBoss);
    // The missing manager ends up as a log entry and does not stop the sequence: the fight flag is
    // set and the balls are released a second later.
    EXPECT_TRUE(LogContains("Exception: no OrvaneMissionManager"));
    StepSeconds(1.0);
    EXPECT_FALSE(ball->rigidbody2D()->isKinematic()) << "moving again";
    EXPECT_NEAR(ball->rigidbody2D()->velocity().x, 1.0f, 1e-3f);
    EXPECT_EQ(ShootingTargetGroup::CurrentTargets, 1) << "the worm fight counts one";
}

TEST_F(ShootingTargetTableTest, ABallPausedTwiceGetsItsOwnVelocityBack) {
    Build(0);
    Ball2d* ball = Ball({0.0f, 5.0f, 0.0f}, {2.0f, -1.0f});
    ball->PauseBall();
    // The second pause finds the ball already held. If it stored the velocity again, it would
    // replace (2, -1) with that of a halted body, and the resume would give the wrong one back.
    ball->PauseBall();
    Step();
    ball->ResumeBall();
    EXPECT_FALSE(ball->rigidbody2D()->isKinematic());
    EXPECT_NEAR(ball->rigidbody2D()->velocity().x, 2.0f, 1e-3f);
    EXPECT_NEAR(ball->rigidbody2D()->velocity().y, -1.0f, 1e-3f);
}

TEST_F(ShootingTargetTableTest, ResumingABallThatWasNeverPausedKeepsItsVelocity) {
    Build(0);
    Ball2d* ball = Ball({0.0f, 5.0f, 0.0f}, {2.0f, -1.0f});
    ball->PauseBall();
    // This pair leaves the ball with a finished pause behind it, made at (2, -1). The later resume
    // has no pause to end, so it must leave the new velocity (-4, 3) alone.
    ball->ResumeBall();
    Step();
    ball->rigidbody2D()->SetVelocity({-4.0f, 3.0f});
    ball->ResumeBall();
    EXPECT_NEAR(ball->rigidbody2D()->velocity().x, -4.0f, 1e-3f) << "not the velocity of the old pause";
    EXPECT_NEAR(ball->rigidbody2D()->velocity().y, 3.0f, 1e-3f);
}

}  // namespace
}  // namespace orvane
