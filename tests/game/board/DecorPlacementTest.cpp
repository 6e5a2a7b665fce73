// The moving and recolouring decor as it stands on the real board: the
// conveyor belts in the orbit lanes and inlanes, the lane lights that take
// the board colour, and the ball's rainbow halo.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/motion/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/ConveyorBeltAnimator.h"
#include "game/board/LaneLights.h"
#include "game/board/RainbowBallAnimation.h"
#include "game/core/GlobalDeclarations.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardStateManager.h"
#include "tests/game/support/BoardFixtures.h"

namespace {

using orvane::BoardStateManager;

class DecorPlacementTest : public game_test::LevelBoardTest {
protected:
    engine::GameObject* Find(const std::string& path) const {
        engine::Transform* found = board->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }

    // Each registered object's current animator state, so a list that the
    // recolouring never reached shows up as a state of the old level.
    static void ExpectLevelClips(const std::vector<engine::Ref<engine::GameObject>>& list, int level,
                                 const char* listName) {
        ASSERT_FALSE(list.empty()) << listName;
        for (const auto& entry : list) {
            engine::GameObject* object = entry.Get();
            ASSERT_NE(object, nullptr) << listName;
            auto* animator = object->GetComponent<engine::Animator>();
            ASSERT_NE(animator, nullptr) << object->name();
            const auto& clips = animator->animationClips();
            ASSERT_GT(clips.size(), static_cast<std::size_t>(level)) << object->name();
            EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name(), clips[static_cast<std::size_t>(level)].name)
                << listName << " " << object->name() << " at level " << level;
        }
    }

};

TEST_F(DecorPlacementTest, EachTargetsMissionRecoloursLaneLightsSirensLightsAndPaths) {
    ASSERT_EQ(state->LaneLightSprites.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j)
            EXPECT_NE(state->LaneLightSprites[i], state->LaneLightSprites[j]) << "levels " << i << " and " << j;

    const char* lights[] = {"Decor/LaneInserts/LeftOutlaneLight", "Decor/LaneInserts/LeftInlaneLight",
                            "Decor/LaneInserts/RightInlaneLight", "Decor/LaneInserts/RightOutlaneLight"};
    std::vector<engine::SpriteRenderer*> renderers;
    for (const char* path : lights) {
        engine::GameObject* light = Find(path);
        ASSERT_NE(light, nullptr) << path;
        ASSERT_NE(light->GetComponent<orvane::LaneLights>(), nullptr) << path;
        bool registered = false;
        for (const auto& entry : state->LaneLights) registered = registered || entry.Get() == light;
        EXPECT_TRUE(registered) << path;
        renderers.push_back(light->GetComponent<engine::SpriteRenderer>());
        ASSERT_NE(renderers.back(), nullptr) << path;
        EXPECT_EQ(renderers.back()->sprite(), state->LaneLightSprites[0]) << path;
    }

    orvane::OrvaneMissionManager* missions = orvane::OrvaneMissionManager::Instance.Get();
    ASSERT_NE(missions, nullptr);
    ASSERT_FALSE(state->NeonPath.empty());
    for (int expected = 1; expected <= 3; ++expected) {
        missions->TargetsComplete();
        Step(2, 1.0 / 30.0);
        const int level = state->GetBaseState();
        ASSERT_EQ(level, expected);
        for (std::size_t i = 0; i < renderers.size(); ++i)
            EXPECT_EQ(renderers[i]->sprite(), state->LaneLightSprites[static_cast<std::size_t>(level)])
                << lights[i] << " at level " << level;
        // The lists the manager reaches after the lane lights.
        ExpectLevelClips(state->Sirens, level, "Sirens");
        ExpectLevelClips(state->ColorChangingLights, level, "ColorChangingLights");
        const engine::LineRenderer* path = state->NeonPath.front().Get();
        ASSERT_NE(path, nullptr);
        ASSERT_NE(path->sharedMaterial(), nullptr);
        EXPECT_EQ(path->sharedMaterial()->mainTexture(), state->NeonSprites[static_cast<std::size_t>(level)])
            << "neon paths at level " << level;
    }
}

TEST_F(DecorPlacementTest, BeltsRunTheWayOfTheirLanesAndLeaveTheMiddleClear) {
    engine::GameObject* belts = Find("Decor/ConveyorBelts");
    ASSERT_NE(belts, nullptr);
    auto* animator = belts->GetComponent<orvane::ConveyorBeltAnimator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->VerticalConveyorBeltMaterial, nullptr);
    ASSERT_NE(animator->HorizontalConveyorBeltMaterial, nullptr);
    EXPECT_TRUE(belts->GetComponentsInChildren<engine::Collider2D>(true).empty());
    engine::GameObject* lights = Find("Decor/LaneInserts");
    ASSERT_NE(lights, nullptr);
    EXPECT_TRUE(lights->GetComponentsInChildren<engine::Collider2D>(true).empty());

    // Where each belt's chevrons travel on the table: the texture offset
    // falls, so the pattern moves along the belt's local +x (horizontal
    // belts) or +y (vertical ones).
    struct Case {
        const char* name;
        bool vertical;
        engine::Vector2 travel;  // signs of the world direction the chevrons move
    };
    const Case cases[] = {
        {"LeftOrbitBelt", true, {0.0f, 1.0f}},
        {"RightOrbitBelt", true, {0.0f, 1.0f}},
        {"LeftInlaneBelt", false, {1.0f, -1.0f}},   // down and in, to the left flipper
        {"RightInlaneBelt", false, {-1.0f, -1.0f}},  // down and in, to the right flipper
    };
    for (const Case& c : cases) {
        engine::GameObject* belt = Find(std::string("Decor/ConveyorBelts/") + c.name);
        ASSERT_NE(belt, nullptr) << c.name;
        auto* quad = belt->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(quad, nullptr) << c.name;
        const auto& expected =
            c.vertical ? animator->VerticalConveyorBeltMaterial : animator->HorizontalConveyorBeltMaterial;
        EXPECT_EQ(quad->sharedMaterial(), expected.get()) << c.name;
        EXPECT_FALSE(quad->hasOwnMaterial()) << c.name;

        const engine::Vector3 way =
            belt->transform()->TransformDirection(c.vertical ? engine::Vector3(0, 1, 0) : engine::Vector3(1, 0, 0));
        for (int axis = 0; axis < 2; ++axis) {
            const float component = axis == 0 ? way.x : way.y;
            const float sign = axis == 0 ? c.travel.x : c.travel.y;
            if (sign == 0.0f) EXPECT_NEAR(component, 0.0f, 1e-3f) << c.name;
            else EXPECT_GT(component * sign, 0.2f) << c.name << " axis " << axis;
        }
        // Out of the playfield's middle: in the orbit lanes or down by the flippers.
        const engine::Vector3 at = belt->transform()->position();
        EXPECT_TRUE(std::fabs(at.x) > 5.95f || at.y < -7.5f) << c.name << " at " << at.x << ", " << at.y;
    }

    // The step is per frame: the same frames at half the frame time move the belts as far.
    const engine::Vector2 v0 = animator->VerticalConveyorBeltMaterial->mainTextureOffset();
    const engine::Vector2 h0 = animator->HorizontalConveyorBeltMaterial->mainTextureOffset();
    Step(10, 1.0 / 30.0);
    const engine::Vector2 v1 = animator->VerticalConveyorBeltMaterial->mainTextureOffset();
    const engine::Vector2 h1 = animator->HorizontalConveyorBeltMaterial->mainTextureOffset();
    EXPECT_LT(v1.y, v0.y);
    EXPECT_FLOAT_EQ(v1.x, v0.x);
    EXPECT_LT(h1.x, h0.x);
    EXPECT_FLOAT_EQ(h1.y, h0.y);
    Step(10, 1.0 / 60.0);
    const engine::Vector2 v2 = animator->VerticalConveyorBeltMaterial->mainTextureOffset();
    EXPECT_NEAR(v2.y - v1.y, v1.y - v0.y, 1e-4f);
}

TEST_F(DecorPlacementTest, TheRainbowHaloShowsOnlyWhileTheBallsAreRainbow) {
    orvane::BallGenerator2d* generator = orvane::BallGenerator2d::Instance.Get();
    ASSERT_NE(generator, nullptr);
    orvane::Ball2d* ball = generator->SpawnBall({0.0f, 6.0f, 0.0f}, orvane::GlobalDeclarations::PowerUps::NormalBall);
    ASSERT_NE(ball, nullptr);
    Step(2, 1.0 / 30.0);
    engine::Transform* haloTransform = ball->transform()->Find("RainbowHalo");
    engine::Transform* trailTransform = ball->transform()->Find("NormalSprite/RainbowTrail");
    ASSERT_NE(haloTransform, nullptr);
    ASSERT_NE(trailTransform, nullptr);
    // The ball may drain once it rolls again; only handles are kept across frames.
    const engine::Ref<engine::GameObject> halo(haloTransform->gameObject());
    auto* mirror = trailTransform->gameObject()->GetComponent<orvane::RainbowBallAnimation>();
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->RainbowAnimation.Get(), halo.Get());
    EXPECT_FALSE(halo->activeInHierarchy()) << "a fresh ball";

    // The transformation holds the balls still, so the ball is surely there.
    generator->TransformRainbowBalls();
    Step(2, 1.0 / 30.0);
    ASSERT_TRUE(halo);
    EXPECT_TRUE(halo->activeInHierarchy()) << "during the transformation";
    StepSeconds(0.5, 1.0 / 30.0);
    ASSERT_TRUE(generator->IsRainbowBalls());

    generator->RestoreNormalBalls();
    Step(2, 1.0 / 30.0);
    ASSERT_TRUE(halo);
    EXPECT_FALSE(halo->activeInHierarchy()) << "back to normal";
}

}  // namespace
