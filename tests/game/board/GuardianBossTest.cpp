// A glove set to drive the worm boss away: when it punches a ball off to a
// landing point during a boss fight, the worm leaves the board.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/GuardianPunch.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/ShootingTargetGroup.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;

struct BossCase {
    const char* name;
    bool despawnBoss;
    bool fightingBoss;
    bool withLanding;
    bool withGroup;
    bool wormLeaves;
};

void PrintTo(const BossCase& c, std::ostream* os) { *os << c.name; }

// A glove at the origin, a ball rolling into it from the left with no
// gravity, a landing point above the glove, and the shooting-target group
// with its worm on the board.
class GuardianBossTest : public testing_support::EngineTest, public ::testing::WithParamInterface<BossCase> {
protected:
    GuardianBossTest() {
        game_test::ResetBoardStatics();
    }
    ~GuardianBossTest() override {
        runtime_.reset();
        game_test::ResetBoardStatics();
    }

    void Build(const BossCase& c) {
        rt().BeginBuild();
        Create("Balls")->AddComponent<BallGenerator2d>()->BallPoolSize = 0;
        engine::Transform* landing = Create("Landing")->transform();
        landing->SetPosition({0.0f, 5.0f, 0.0f});

        if (c.withGroup) group_ = Create("ShootingTargets")->AddComponent<ShootingTargetGroup>();
        worm_ = Create("WormBoss");

        engine::GameObject* glove = Create("Glove");
        glove->SetLayer(GD::Layers::Bumper);
        glove->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        glove->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        glove->AddComponent<engine::SpriteRenderer>();
        auto* punch = glove->AddComponent<GuardianPunch>();
        punch->DespawnBoss = c.despawnBoss;
        if (c.withLanding) punch->LandingDestinations = {landing};

        engine::GameObject* ball = Create("Ball");
        ball->SetTag(std::string(GD::Tags::Ball));
        ball->SetLayer(GD::Layers::Ball);
        ball->transform()->SetPosition({-2.0f, 0.0f, 0.0f});
        ball->transform()->SetLocalScale(GD::BallScale);
        body_ = ball->AddComponent<engine::Rigidbody2D>();
        ballCollider_ = ball->AddComponent<engine::CircleCollider2D>();
        ballCollider_->SetRadius(0.2f);
        ball->AddComponent<Ball2d>();
        rt().EndBuild();
        Step();
        if (group_) group_->SetCurrentWorm(worm_.Get());
        ShootingTargetGroup::IsFightingBoss = c.fightingBoss;
        body_->SetGravityScale(0.0f);  // the ball took the board's gravity when it woke
        body_->SetVelocity({8.0f, 0.0f});
    }

    // Steps until the ball has reached the glove and bounced off or been sent flying.
    void StepThroughThePunch() {
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            if (!ballCollider_->enabled() || body_->velocity().x < 0.0f) break;
        }
        Step();
    }

    ShootingTargetGroup* group_ = nullptr;
    engine::Ref<engine::GameObject> worm_;
    engine::Rigidbody2D* body_ = nullptr;
    engine::CircleCollider2D* ballCollider_ = nullptr;
};

TEST_P(GuardianBossTest, WormLeavesOnlyWhenASetGloveSendsTheBallFlyingInABossFight) {
    const BossCase& c = GetParam();
    Build(c);
    ASSERT_NE(worm_.Get(), nullptr);
    StepThroughThePunch();
    EXPECT_EQ(!ballCollider_->enabled(), c.withLanding) << c.name << ": the ball is in flight";
    EXPECT_EQ(worm_.Get() == nullptr, c.wormLeaves) << c.name;
    if (group_) {
        EXPECT_EQ(group_->GetCurrentWorm() == nullptr, c.wormLeaves) << c.name;
    }
    // The ball still lands as any punched ball does.
    StepSeconds(1.2);
    EXPECT_TRUE(ballCollider_->enabled()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Gloves, GuardianBossTest,
    ::testing::Values(BossCase{"set glove in a boss fight", true, true, true, true, true},
                      BossCase{"plain glove in a boss fight", false, true, true, true, false},
                      BossCase{"set glove with no boss fight", true, false, true, true, false},
                      BossCase{"set glove with nowhere to send the ball", true, true, false, true, false},
                      BossCase{"set glove on a board without targets", true, true, true, false, false}),
    [](const ::testing::TestParamInfo<BossCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace orvane
