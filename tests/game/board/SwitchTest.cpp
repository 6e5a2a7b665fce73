/*
 * Drives switches with real ball contacts and follows each press to the score, the gate lamps, the
 * gate and the group reward. Most tests build a small board with BuildBoard and press switches
 * through Hit; the last loads the real board and checks its wiring before playing it through to
 * multiball. On the small board CurrentButtons counts down from 3 with each press, and the gate
 * opens at 0. A press pays 500, or 1000 while multiball is the current mission.
 */
#include "game/board/Switch.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/SwitchGroup.h"
#include "tests/game/board/SwitchTestKit.h"
#include "tests/game/support/BoardFixtures.h"

namespace switch_test {
namespace {

// Three switches in a column on the left, three gate lamps, the gate.
class SwitchTest : public SwitchBoardTest {
protected:
    // The managers come first because ServeBall needs their generator. The step after the build
    // bracket runs before the ball is served and before a test looks at the board.
    void BuildBoard(engine::Transform* switchParent = nullptr) {
        BuildManagers();
        rt().BeginBuild();
        // For i = 0, 1, 2 this puts the switches at x = -4 and y = 2, 0, -2, a gap of 2 between
        // centres that lets the ball hit one at a time.
        for (int i = 0; i < 3; ++i)
            switches[static_cast<std::size_t>(i)] =
                MakeSwitch("Switch" + std::to_string(i), {-4.0f, 2.0f - 2.0f * static_cast<float>(i)}, switchParent);
        for (int i = 0; i < 3; ++i) lamps[static_cast<std::size_t>(i)] = MakeGateLight("Lamp" + std::to_string(i));
        gate = MakeGate({3.0f, 6.0f});
        rt().EndBuild();
        Step();
        // At rest and well to the right of the column, so nothing is pressed until a test calls
        // Hit.
        ball = ServeBall({0.0f, -6.0f});
    }

    // Read in the order the lamps were made, so the last value in an expected list is lamps[2].
    std::vector<bool> LitLamps() const {
        std::vector<bool> lit;
        for (const engine::Animator* lamp : lamps) lit.push_back(LampLit(lamp));
        return lit;
    }

    // Indexed in the order of creation; null until BuildBoard has run.
    std::array<orvane::Switch*, 3> switches{};
    std::array<engine::Animator*, 3> lamps{};
    orvane::MultiBallGate* gate = nullptr;
    orvane::Ball2d* ball = nullptr;
};

using PressOrder = std::array<int, 3>;
// The values of a PressOrder are indexes into switches, not lamp numbers.
class SwitchOrderTest : public SwitchTest, public ::testing::WithParamInterface<PressOrder> {};

// Which lamp lights depends on how many switches are down, not on which one was hit. With {0, 1,
// 2} the first press is on switches[0], yet lamps[2] lights.
TEST_P(SwitchOrderTest, PressesLightTheLampsFromTheLastWhateverTheOrder) {
    const PressOrder& order = GetParam();
    BuildBoard();
    // Registration is asserted first, so a switch or lamp that did not sign up is reported here
    // and not as a wrong lamp later.
    ASSERT_EQ(missions->Switches.size(), 3u);
    ASSERT_EQ(missions->MultiBallGateLights.size(), 3u);
    ASSERT_EQ(orvane::OrvaneMissionManager::MultiBallGate.Get(), gate);
    EXPECT_EQ(LitLamps(), (std::vector<bool>{false, false, false}));

    ASSERT_TRUE(Hit(ball, switches[static_cast<std::size_t>(order[0])]));
    EXPECT_EQ(LitLamps(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(gate->IsOpen());
    ASSERT_TRUE(Hit(ball, switches[static_cast<std::size_t>(order[1])]));
    EXPECT_EQ(LitLamps(), (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(gate->IsOpen());
    // The arrow must still be off with two of three switches down; it comes on together with the
    // gate.
    EXPECT_FALSE(arrow->activeSelf());
    ASSERT_TRUE(Hit(ball, switches[static_cast<std::size_t>(order[2])]));
    EXPECT_EQ(LitLamps(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_EQ(missions->CurrentButtons(), 0);
}

// Across the three orders each switch is pressed once first, once second and once last.
INSTANTIATE_TEST_SUITE_P(Orders, SwitchOrderTest,
                         ::testing::Values(PressOrder{0, 1, 2}, PressOrder{2, 0, 1}, PressOrder{1, 2, 0}));

TEST_F(SwitchTest, APressedSwitchGoesDownOnceAndPushesTheBallBack) {
    BuildBoard();
    orvane::Switch* target = switches[0];
    // Kept before the hit, so that Reset can be checked to bring back this very sprite.
    const engine::Sprite* upSprite = target->spriteRenderer()->sprite();
    ASSERT_TRUE(Hit(ball, target, 1.0f));

    EXPECT_EQ(target->spriteRenderer()->sprite(), engine::SpriteLibrary::Get("RoundedBoxOutline"));
    EXPECT_FALSE(target->collider2D()->enabled());
    // Hit square on from the right, it is stopped and sent straight back to
    // the right with the block push (18, 0).
    const float mass = ball->rigidbody2D()->mass();
    // Hit stops on the step of the press, so this is the speed right after the push. An impulse of
    // 18 gives 18 / mass; a mass of 2 would give 9. With gravity off, y stays at 0.
    EXPECT_NEAR(ball->rigidbody2D()->velocity().x, 18.0f / mass, 0.05f);
    EXPECT_NEAR(ball->rigidbody2D()->velocity().y, 0.0f, 0.05f);
    const int paid = score->GetCurrentScore();
    EXPECT_EQ(paid, 500);
    // Counts the switches still up: 3 - 1 = 2.
    EXPECT_EQ(missions->CurrentButtons(), 2);

    // Down, it no longer stands in the way and pays nothing more.
    const Vector3 at = target->transform()->position();
    // Same start and speed as Hit, without its early stop. In 0.4 s at speed 8 the ball covers
    // 3.2, so from 1.2 on the right it ends about 2 on the left if nothing stops it.
    ball->transform()->SetPosition({at.x + 1.2f, at.y, 0.0f});
    ball->rigidbody2D()->SetVelocity({-8.0f, 0.0f});
    StepSeconds(0.4, 0.02);
    EXPECT_LT(ball->transform()->position().x, at.x);
    EXPECT_EQ(score->GetCurrentScore(), paid);
    EXPECT_EQ(missions->CurrentButtons(), 2);

    target->Reset();
    EXPECT_EQ(target->spriteRenderer()->sprite(), upSprite);
    EXPECT_TRUE(target->collider2D()->enabled());
    EXPECT_FALSE(target->GetIsPressed());
}

TEST_F(SwitchTest, OnlyABallPressesASwitch) {
    BuildBoard();
    GameObject* rock = Create("Rock");
    rock->SetTag("BOUNDARY");
    // The switch is at x = -4, so this is the 1.2 from which Hit starts the ball. At speed 8 the
    // rock would cover 4 in 0.5 s, more than enough to reach the switch.
    rock->transform()->SetPosition({-2.8f, 2.0f, 0.0f});
    auto* body = rock->AddComponent<engine::Rigidbody2D>();
    rock->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    body->SetVelocity({-8.0f, 0.0f});
    StepSeconds(0.5, 0.02);
    EXPECT_FALSE(switches[0]->GetIsPressed());
    EXPECT_TRUE(switches[0]->collider2D()->enabled());
    EXPECT_EQ(score->GetCurrentScore(), 0);
    EXPECT_EQ(missions->CurrentButtons(), 3);
}

TEST_F(SwitchTest, PaysUnderTheMultiballMission) {
    // Doubled while multiball is the current mission: the points are counted under that kind.
    GlobalDeclarations::ValidMissionTypes = {BadgeType::ActivateMultiball};
    // The mission types are set before this call because the mission manager, made inside it,
    // draws its first mission from them. This replaces the CollectStars that the fixture chose.
    BuildBoard();
    ASSERT_EQ(missions->GetCurrentMission(), BadgeType::ActivateMultiball);
    ASSERT_TRUE(Hit(ball, switches[1]));
    // Twice the 500 that the same press pays under another mission.
    EXPECT_EQ(score->GetCurrentScore(), 1000);
}

TEST_F(SwitchTest, TheEndOfMultiballPutsEverySwitchBackUpAndTheLampsOut) {
    BuildBoard();
    GameObject* onDeath = Create("OnDeath");
    // One object starts off and the other on, so both changes are visible when the switch goes
    // down and again when it comes back up.
    onDeath->SetActive(false);
    GameObject* offDeath = Create("OffDeath");
    switches[2]->EnableOnDeath = onDeath;
    switches[2]->DisableOnDeath = offDeath;
    // The linked switch, switches[2], is the last to be hit, and the third press also opens the
    // gate.
    for (orvane::Switch* s : switches) ASSERT_TRUE(Hit(ball, s));
    // The ball rolls clear before the switches stand up again.
    StepSeconds(0.3, 0.02);
    EXPECT_TRUE(onDeath->activeSelf());
    EXPECT_FALSE(offDeath->activeSelf());
    ASSERT_TRUE(gate->IsOpen());

    missions->ResetMultiBall();
    Step();
    for (orvane::Switch* s : switches) {
        EXPECT_FALSE(s->GetIsPressed());
        EXPECT_TRUE(s->collider2D()->enabled());
    }
    EXPECT_EQ(LitLamps(), (std::vector<bool>{false, false, false}));
    // The lamps went back to their dark first frame.
    for (const engine::Animator* lamp : lamps)
        EXPECT_NEAR(lamp->GetComponent<engine::SpriteRenderer>()->color().a, 0.2f, 1e-4f);
    EXPECT_FALSE(onDeath->activeSelf());
    EXPECT_TRUE(offDeath->activeSelf());
    // The count starts again from the full number of switches.
    EXPECT_EQ(missions->CurrentButtons(), 3);

    // A second round lights them again from the last.
    ASSERT_TRUE(Hit(ball, switches[0]));
    // Lighting lamps[2] again shows that the place in the lamp row was reset too, not just the
    // lamps.
    EXPECT_EQ(LitLamps(), (std::vector<bool>{false, false, true}));
}

// The switches of a group are the switches below it.
class SwitchGroupTest : public SwitchTest {
protected:
    // The group object is made first, as the switches need its transform as parent, and the
    // SwitchGroup is added once its children exist. The reward object is made in both cases but
    // linked only when asked for, so the other case can show that it stays off.
    void BuildGroup(bool withReward) {
        groupObject = Create("RightSwitches");
        reward = Create("Reward");
        reward->SetActive(false);
        BuildBoard(groupObject->transform());
        // A child that is no switch does not hold the group back.
        rt().BeginBuild();
        Create("Decor", groupObject->transform());
        group = groupObject->AddComponent<orvane::SwitchGroup>();
        if (withReward) group->EnableOnDeath = reward;
        rt().EndBuild();
        Step();
    }
    GameObject* groupObject = nullptr;
    GameObject* reward = nullptr;
    orvane::SwitchGroup* group = nullptr;
};

// The parameter says whether the group has a reward linked.
class SwitchGroupRewardTest : public SwitchGroupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SwitchGroupRewardTest, AFullGroupPaysOnceMoreAndSwitchesItsRewardOn) {
    const bool withReward = GetParam();
    BuildGroup(withReward);
    for (orvane::Switch* s : switches) EXPECT_EQ(s->MyManager.Get(), group);
    ASSERT_TRUE(Hit(ball, switches[1]));
    // Two of three are down, and the group has neither paid nor shown its reward.
    ASSERT_TRUE(Hit(ball, switches[0]));
    EXPECT_FALSE(reward->activeSelf());
    EXPECT_EQ(score->GetCurrentScore(), 2 * 500);
    ASSERT_TRUE(Hit(ball, switches[2]));
    EXPECT_EQ(reward->activeSelf(), withReward);
    // Without a reward the full group pays nothing of its own.
    EXPECT_EQ(score->GetCurrentScore(), withReward ? 4 * 500 : 3 * 500);

    // Brings the switches back up but leaves the score, so the second round adds to the first.
    group->ResetGroup();
    for (orvane::Switch* s : switches) {
        EXPECT_FALSE(s->GetIsPressed());
        EXPECT_TRUE(s->collider2D()->enabled());
    }
    // Back up, the group pays again when it is full again.
    for (orvane::Switch* s : switches) ASSERT_TRUE(Hit(ball, s));
    // Two equal rounds: with a reward 2 x (3 presses + 1 group payment) = 8 payments, 4000 points;
    // without one 2 x 3 = 6, 3000 points.
    EXPECT_EQ(score->GetCurrentScore(), withReward ? 8 * 500 : 6 * 500);
}

INSTANTIATE_TEST_SUITE_P(Rewards, SwitchGroupRewardTest, ::testing::Bool());

// The real board: its switches, lamps and gate are wired to the mission
// manager, and pressing every switch opens the gate to multiball.
class SwitchBoardContentTest : public game_test::RealBoardTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadBoard());
        StepSeconds(0.5, 1.0 / 30.0);
        // Set after the first half second, so the test runs at normal speed whatever the board's
        // start did to the time scale.
        engine::Time::SetTimeScale(1.0f);
    }
};

TEST_F(SwitchBoardContentTest, EverySwitchDownOpensTheGateAndTheGateStartsMultiball) {
    orvane::OrvaneMissionManager* missions = orvane::OrvaneMissionManager::Instance.Get();
    orvane::BallGenerator2d* generator = orvane::BallGenerator2d::Instance.Get();
    ASSERT_TRUE(missions && generator);
    // As many lamps as switches, so each press has a lamp to light.
    ASSERT_EQ(missions->Switches.size(), 6u);
    ASSERT_EQ(missions->MultiBallGateLights.size(), 6u);
    orvane::MultiBallGate* gate = orvane::OrvaneMissionManager::MultiBallGate.Get();
    ASSERT_NE(gate, nullptr);
    // The gate expects at least four clips, with Close first and Open fourth.
    EXPECT_GE(gate->GetComponent<engine::Animator>()->animationClips().size(), 4u);
    EXPECT_EQ(gate->gameObject()->layer(), GlobalDeclarations::Layers::SceneObjects);
    for (const auto& lamp : missions->MultiBallGateLights) {
        ASSERT_TRUE(lamp);
        // A dark lamp is one whose animator is disabled, the same rule as LampLit.
        EXPECT_FALSE(lamp->enabled());
    }

    // The lead links the right column's reward by this name.
    engine::GameObject* right = engine::GameObject::Find("RightSwitches");
    ASSERT_NE(right, nullptr);
    ASSERT_NE(right->GetComponent<orvane::SwitchGroup>(), nullptr);
    // Counts the switches that report to the right column's group; the other three must not.
    int grouped = 0;
    for (const auto& entry : missions->Switches) {
        orvane::Switch* sw = entry.Get();
        ASSERT_NE(sw, nullptr);
        EXPECT_EQ(sw->gameObject()->layer(), GlobalDeclarations::Layers::Bumper);
        EXPECT_FALSE(sw->MatchingObjectiveIds.empty());
        if (sw->MyManager.Get() == right->GetComponent<orvane::SwitchGroup>()) ++grouped;
    }
    EXPECT_EQ(grouped, 3);

    orvane::Ball2d* ball = generator->SpawnBall({0.0f, -6.0f, 0.0f}, GlobalDeclarations::PowerUps::NormalBall);
    ASSERT_NE(ball, nullptr);
    // Without gravity the ball flies level at each switch, even on the real board.
    ball->rigidbody2D()->SetGravityScale(0.0f);
    for (const auto& entry : missions->Switches) {
        orvane::Switch* sw = entry.Get();
        const Vector3 at = sw->transform()->position();
        // Points from the switch towards the middle of the table, so the ball comes from the open
        // side. A switch at x = -4 gives +1: the ball starts at x = -3 and moves at -8.
        const float inward = at.x < 0.0f ? 1.0f : -1.0f;
        ball->transform()->SetPosition({at.x + inward * 1.0f, at.y, 0.0f});
        ball->rigidbody2D()->SetVelocity({-inward * 8.0f, 0.0f});
        for (int i = 0; i < 30 && !sw->GetIsPressed(); ++i) Step(1, 0.02);
        // An expectation, not an assertion, so the loop goes on and names each switch that failed.
        EXPECT_TRUE(sw->GetIsPressed()) << sw->gameObject()->name();
        // Gives the ball a moment to bounce away before it is moved to the next switch.
        StepSeconds(0.1, 0.02);
    }
    ASSERT_TRUE(gate->IsOpen());
    for (const auto& lamp : missions->MultiBallGateLights) EXPECT_TRUE(lamp->enabled());
    // The right column, all down, has brought in the rainbow road ramp.
    const engine::GameObject* rainbowRamp = engine::GameObject::Find("RainbowRoadRamp");
    ASSERT_NE(rainbowRamp, nullptr);
    EXPECT_TRUE(rainbowRamp->activeInHierarchy());

    const Vector3 centre = gate->transform()->position();
    // From 1.5 below at speed 6 the ball reaches the gate's centre in about 0.25 s; the loop
    // allows 50 steps, 1 s, for the gate to close on it.
    ball->transform()->SetPosition({centre.x, centre.y - 1.5f, 0.0f});
    ball->rigidbody2D()->SetVelocity({0.0f, 6.0f});
    for (int i = 0; i < 50 && gate->IsOpen(); ++i) Step(1, 0.02);
    ASSERT_FALSE(gate->IsOpen());
    // Multiball does not begin at the moment the gate closes, so its start is waited for.
    StepSeconds(3.5, 0.02);
    EXPECT_TRUE(generator->IsMultiBall);
    EXPECT_EQ(orvane::OrvaneMissionManager::GetActivateMultiball(), 1);
    EXPECT_GE(generator->GetNumActiveBalls(), 2);
}

}  // namespace
}  // namespace switch_test
