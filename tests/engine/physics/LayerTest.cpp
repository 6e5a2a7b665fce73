/*
 * Checks that layers decide which 2D colliders meet, and that layer changes reach contacts already
 * under way. The parameterised test parts a ball from a target and joins them again, reading the
 * target's ContactLog for one exit and then a second enter. The plain tests cover falling through
 * an ignored layer, loading a CollisionMatrix, refused layer numbers and LayerMask arithmetic.
 * Ignore rules are set through Physics2D or the world's matrix and read back through Physics2D.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using physics_test::ContactLog;

namespace {

class LayerTest : public physics_test::PhysicsTest {};

constexpr int kBallLayer = 12;
constexpr int kWallLayer = 9;
constexpr int kGhostLayer = 21;

// One way of separating two touching objects and undoing it. The name doubles as the test-name
// suffix, so it must be unique and made of letters, digits or underscores.
struct Separation {
    const char* name;
    bool trigger;
    // Parts the ball from the target, then brings them together again.
    std::function<void(GameObject* ball)> part;
    std::function<void(GameObject* ball)> join;
};
void PrintTo(const Separation& c, std::ostream* os) { *os << c.name; }

// LayerTest already brings a test fixture base, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second testing::Test base.
class SeparationTest : public LayerTest, public testing::WithParamInterface<Separation> {};

TEST_P(SeparationTest, TakesEffectOnTheVeryNextStepBothWays) {
    const Separation c = GetParam();
    Physics2D::SetGravity({0, 0});
    // Sets up the layer-change cases: once the ball moves to kGhostLayer, this rule is what parts
    // it from the target. The IgnoreLayerCollision cases add their own rule for kBallLayer.
    Physics2D::IgnoreLayerCollision(kWallLayer, kGhostLayer);
    // With no gravity the ball stays where it is put. The wall spans y -1.5 to -0.5 and the ball
    // of radius 0.5 at the origin reaches down to -0.5, so they just touch; the zone spans -1 to 1
    // and holds the ball's centre.
    GameObject* target = c.trigger ? Zone("Target", {0, 0}, {2, 2}) : Wall("Target", {0, -1}, {4, 1});
    target->SetLayer(kWallLayer);
    GameObject* ball = Ball("Ball", {0, 0});
    ball->SetLayer(kBallLayer);
    ContactLog* log = Log(target);
    FixedSteps(2);
    const char* enter = c.trigger ? "TriggerEnter" : "CollisionEnter";
    const char* exit = c.trigger ? "TriggerExit" : "CollisionExit";
    ASSERT_EQ(log->Count(enter), 1);

    c.part(ball);
    FixedSteps(1);
    EXPECT_EQ(log->Count(exit), 1);
    // Two more steps while parted must neither repeat the exit nor start a new contact.
    FixedSteps(2);
    EXPECT_EQ(log->Count(exit), 1);
    EXPECT_EQ(log->Count(enter), 1);

    c.join(ball);
    FixedSteps(1);
    EXPECT_EQ(log->Count(enter), 2);
}

// The ignore cases swap the two layer arguments between part and join, so a rule that held in one
// argument order alone would fail here.
INSTANTIATE_TEST_SUITE_P(
    Ways, SeparationTest,
    testing::Values(
        Separation{"LayerChangeCollision", false, [](GameObject* b) { b->SetLayer(kGhostLayer); },
                   [](GameObject* b) { b->SetLayer(kBallLayer); }},
        Separation{"LayerChangeTrigger", true, [](GameObject* b) { b->SetLayer(kGhostLayer); },
                   [](GameObject* b) { b->SetLayer(kBallLayer); }},
        Separation{"IgnoreLayerCollision", false, [](GameObject*) { Physics2D::IgnoreLayerCollision(kWallLayer, kBallLayer); },
                   [](GameObject*) { Physics2D::IgnoreLayerCollision(kBallLayer, kWallLayer, false); }},
        Separation{"IgnoreLayerCollisionTrigger", true,
                   [](GameObject*) { Physics2D::IgnoreLayerCollision(kBallLayer, kWallLayer); },
                   [](GameObject*) { Physics2D::IgnoreLayerCollision(kWallLayer, kBallLayer, false); }}),
    [](const testing::TestParamInfo<Separation>& info) { return std::string(info.param.name); });

TEST_F(LayerTest, IgnoredLayersPassThroughEachOther) {
    Physics2D::IgnoreLayerCollision(kWallLayer, kGhostLayer);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kGhostLayer, kWallLayer));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kGhostLayer, kGhostLayer));
    // In a layer's mask a set bit means the two layers collide, so ignoring the pair clears bit
    // 21.
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(kWallLayer) & (1 << kGhostLayer), 0);
    Wall("Floor", {0, -0.5f}, {10, 1})->SetLayer(kWallLayer);
    GameObject* ghost = Ball("Ghost", {-2, 1});
    ghost->SetLayer(kGhostLayer);
    // Solid is given no layer, so the ignore rule leaves it alone. The floor's top is at -0.5 +
    // 0.5 = 0, and a ball of radius 0.5 rests with its centre at 0.5.
    GameObject* solid = Ball("Solid", {2, 1});
    FixedSteps(50);
    EXPECT_LT(Position(ghost).y, -2.0f);
    EXPECT_NEAR(Position(solid).y, 0.5f, 0.05f);
}

TEST_F(LayerTest, WorldStartsFromTheRegisteredMatrix) {
    // Content registers the table before the world exists.
    rt().registry().Add<CollisionMatrix>(std::string(CollisionMatrix::kAssetName),
                                         CollisionMatrix{{{3, 4}, {7, 7}}});
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(3, 4));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(4, 3));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(7, 7));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 3));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(4, 7));
    // A later table starts from "everything collides" again.
    world().ApplyCollisionMatrix(CollisionMatrix{{{1, 2}}});
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(2, 1));
}

// A bad number must change nothing: a mask of -1 has all 32 bits set, meaning the layer still
// collides with everything. In a table, the bad pair is skipped while the good pair beside it
// still applies.
TEST_F(LayerTest, LayerNumbersOutsideTheRangeAreRefused) {
    Physics2D::IgnoreLayerCollision(3, 32);
    EXPECT_TRUE(LogContains("must be within 0..31"));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(3), -1);
    world().ApplyCollisionMatrix(CollisionMatrix{{{-1, 2}, {5, 6}}});
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(5, 6));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(2), -1);
}

TEST_F(LayerTest, MasksNameLayersByNumber) {
    EXPECT_EQ(LayerMask::GetMask({12, 30}), (1 << 12) | (1 << 30));
    // Bit 31 is the sign bit of a 32-bit int, so the expected value is shifted as unsigned and
    // then cast. In the next check 40 is dropped with a log line and 2 is kept.
    EXPECT_EQ(LayerMask::GetMask({31}), static_cast<int>(1u << 31));
    EXPECT_EQ(LayerMask::GetMask({2, 40}), 1 << 2);
    EXPECT_TRUE(LogContains("outside 0..31"));
    EXPECT_TRUE(LayerMask::Contains(Physics2D::AllLayers, 31));
    EXPECT_FALSE(LayerMask::Contains(Physics2D::DefaultRaycastLayers, 2));
}

}  // namespace
