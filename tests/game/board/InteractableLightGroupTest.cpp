#include "game/board/InteractableLightGroup.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/Content.h"
#include "engine/motion/SpawnPool.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/board/InteractableLight.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/TapInput.h"
#include "game/core/VantorPoolManager.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/ScoreManager.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;
using Lit = std::array<bool, 3>;  // left, centre, right

// Three lane lights in a group, told of presses by the touch input, paying
// through the score manager (which needs the ball generator and the mission
// manager), with the effect pool for their bursts.
class InteractableLightGroupTest : public testing_support::EngineTest {
protected:
    InteractableLightGroupTest() {
        ResetAll();
        content::RegisterEffects(rt().registry());
        rt().BeginBuild();
        engine::Instantiate(*rt().registry().FindTemplate("Managers/PoolManager"));
        engine::GameObject* managers = Create("Managers");
        managers->AddComponent<BallGenerator2d>();
        managers->AddComponent<OrvaneMissionManager>();
        score = managers->AddComponent<ScoreManager>();
        input = managers->AddComponent<TapInput>();
        engine::GameObject* lanes = Create("LaneLights");
        group = lanes->AddComponent<InteractableLightGroup>();
        const float xs[] = {-1.8f, 0.0f, 1.8f};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* light = Create("Light" + std::to_string(i), lanes->transform());
            light->transform()->SetPosition({xs[i], 10.1f, 0.0f});
            lights[static_cast<std::size_t>(i)] = light->AddComponent<InteractableLight>();
        }
        group->LightLeft = lights[0];
        group->LightCenter = lights[1];
        group->LightRight = lights[2];
        engine::GameObject* ball = Create("Ball");
        ball->SetTag(std::string(GD::Tags::Ball));
        ballCollider = ball->AddComponent<engine::CircleCollider2D>();
        rt().EndBuild();
        Step();
        engine::Time::SetTimeScale(1.0f);
    }
    ~InteractableLightGroupTest() override {
        runtime_.reset();
        ResetAll();
    }
    static void ResetAll() { game_test::ResetBoardStatics(); }

    Lit State() const { return {lights[0]->IsActive(), lights[1]->IsActive(), lights[2]->IsActive()}; }
    void SetState(Lit lit) {
        for (std::size_t i = 0; i < 3; ++i) lights[i]->SetActive(lit[i]);
    }
    engine::SpawnPool* pool() const { return VantorPoolManager::Instance->MainSpawnPool.Get(); }
    void Touch(int light) { lights[static_cast<std::size_t>(light)]->OnTriggerEnter2D(*ballCollider); }

    ScoreManager* score = nullptr;
    TapInput* input = nullptr;
    InteractableLightGroup* group = nullptr;
    std::array<InteractableLight*, 3> lights{};
    engine::CircleCollider2D* ballCollider = nullptr;
};

TEST_F(InteractableLightGroupTest, EveryLightStartsUnlit) { EXPECT_EQ(State(), (Lit{false, false, false})); }

// Each first finger on a half shifts the pattern one place towards it,
// cyclically; a shift never pays, and a press that does not interact (a
// second finger) leaves the lights alone.
TEST_F(InteractableLightGroupTest, FlipperPressesShiftThePattern) {
    enum Press { Right, Left, SecondFingerRight };
    struct Case {
        const char* name;
        Lit before;
        Press press;
        Lit after;
    } cases[] = {
        {"left lit, right press", {true, false, false}, Right, {false, true, false}},
        {"left lit, left press wraps", {true, false, false}, Left, {false, false, true}},
        {"right lit, right press wraps", {false, false, true}, Right, {true, false, false}},
        {"two lit, right press", {true, true, false}, Right, {false, true, true}},
        {"two lit, left press", {false, true, true}, Left, {true, true, false}},
        {"outer two lit, left press", {true, false, true}, Left, {false, true, true}},
        {"none lit", {false, false, false}, Left, {false, false, false}},
        {"second finger", {true, false, false}, SecondFingerRight, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetState(c.before);
        switch (c.press) {
            case Right: input->RightFlipperPressed(true); break;
            case Left: input->LeftFlipperPressed(true); break;
            case SecondFingerRight: input->RightFlipperPressed(false); break;
        }
        EXPECT_EQ(State(), c.after);
        EXPECT_EQ(score->GetCurrentScore(), 0);
    }
}

// The third light pays through the multipliers and puts all three out; the
// bursts are taken from the pool at that moment, so they show even long
// after the group's first frame (the pool takes a burst back after 1 s).
TEST_F(InteractableLightGroupTest, TheThirdLightPaysAndShowsABurstAtEachLight) {
    StepSeconds(5.0);
    const int points = ScoreManager::ApplyMultipliers(GD::InteractableGroupScore, GD::BadgeType::None);
    ASSERT_GT(points, 0);
    Touch(0);
    Touch(2);
    EXPECT_EQ(State(), (Lit{true, false, true}));
    EXPECT_EQ(score->GetCurrentScore(), 0);

    Touch(1);
    EXPECT_EQ(State(), (Lit{false, false, false}));
    EXPECT_EQ(score->GetCurrentScore(), points);
    const engine::Ref<engine::GameObject> bursts[] = {group->LeftCollectedEffect, group->CenterCollectedEffect,
                                                      group->RightCollectedEffect};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::GameObject* burst = bursts[i].Get();
        ASSERT_NE(burst, nullptr);
        EXPECT_TRUE(burst->activeInHierarchy());
        // Handed out by the pool now, so the pool will take it back, and
        // nobody else holds it meanwhile.
        EXPECT_TRUE(pool()->IsSpawned(burst));
        EXPECT_EQ(burst->transform()->position(), lights[i]->transform()->position());
    }
    EXPECT_NE(bursts[0].Get(), bursts[1].Get());
    EXPECT_NE(bursts[1].Get(), bursts[2].Get());
    StepSeconds(1.2);
    for (const auto& burst : bursts) EXPECT_FALSE(pool()->IsSpawned(burst.Get()));
}

TEST_F(InteractableLightGroupTest, TouchingALitLightOfAPartlyLitGroupChangesNothing) {
    Touch(1);
    Touch(1);
    EXPECT_EQ(State(), (Lit{false, true, false}));
    EXPECT_EQ(score->GetCurrentScore(), 0);
}

// Without its group a light still lights; a group that went away is not
// told of touches, and the touch input skips it.
TEST_F(InteractableLightGroupTest, ALightOutlivesItsGroup) {
    engine::GameObject* loose = Create("LooseLight");
    auto* light = loose->AddComponent<InteractableLight>();
    light->OnTriggerEnter2D(*ballCollider);
    EXPECT_TRUE(light->IsActive());

    Touch(0);
    Touch(1);
    engine::Destroy(group);
    Step();
    Touch(2);
    input->RightFlipperPressed(true);
    EXPECT_EQ(State(), (Lit{true, true, true}));
    EXPECT_EQ(score->GetCurrentScore(), 0);
}

}  // namespace
}  // namespace orvane
