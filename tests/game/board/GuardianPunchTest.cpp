/*
 * Rolls a ball into a guardian's glove and checks the flight that follows: whether it happens,
 * where the camera looks, how the ball is scaled, and the state it lands in. The ball's collider
 * is the signal used throughout, since it is off during the flight and on again after landing.
 * Build sets up the glove, ball and camera for the first two fixtures, and StepUntilStruck then
 * runs the board up to the blow. The last fixture uses the ball template instead and calls FlyAway
 * directly, because it is concerned with sorting layers and not with the collision.
 */
#include "game/board/GuardianPunch.h"

#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "content/Content.h"
#include "content/templates/TableTemplates.h"
#include "engine/motion/CameraController2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;

// One row of the parameterised test. The value of flies is also the expected result of
// StepUntilStruck, because a glove that cannot send the ball off leaves its collider on.
struct PunchCase {
    const char* name;
    bool withLanding;
    bool multiBall;
    // What the camera follows once the ball is struck: the ball, or still the centre.
    bool cameraOnBall;
    bool flies;
};

// A glove standing at the origin, a ball rolling into it from the left with
// no gravity, a followed main camera (following the board's centre) and a
// landing point straight above the glove.
class GuardianPunchTest : public testing_support::EngineTest, public ::testing::WithParamInterface<PunchCase> {
protected:
    ~GuardianPunchTest() override {
        runtime_.reset();
        game_test::ResetBoardStatics();
    }
    // Leaves the ball already moving, so a caller should go straight on to StepUntilStruck. The
    // velocity is set last, after the camera target and the multiball flag, so both are in place
    // before the ball can reach the glove.
    void Build(bool withLanding, bool multiBall) {
        game_test::ResetBoardStatics();
        rt().BeginBuild();
        engine::GameObject* cameraObject = Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        camera_ = cameraObject->AddComponent<engine::CameraController2D>();
        centre_ = Create("Centre")->transform();

        generator = Create("Balls")->AddComponent<BallGenerator2d>();
        generator->BallPoolSize = 0;

        landing_ = Create("Landing")->transform();
        landing_->SetPosition({0.0f, 5.0f, 0.0f});

        glove_ = Create("Glove");
        glove_->SetLayer(GD::Layers::Bumper);
        auto* gloveBody = glove_->AddComponent<engine::Rigidbody2D>();
        gloveBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
        glove_->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        glove_->AddComponent<engine::SpriteRenderer>();
        punch_ = glove_->AddComponent<GuardianPunch>();
        // With a single entry in the list, the landing point is known however the glove picks one.
        if (withLanding) punch_->LandingDestinations = {landing_};

        engine::GameObject* ball = Create("Ball");
        ball->SetTag(std::string(GD::Tags::Ball));
        ball->SetLayer(GD::Layers::Ball);
        ball->transform()->SetPosition({-2.0f, 0.0f, 0.0f});
        ball->transform()->SetLocalScale(GD::BallScale);
        body_ = ball->AddComponent<engine::Rigidbody2D>();
        body_->SetGravityScale(0.0f);
        ballCollider_ = ball->AddComponent<engine::CircleCollider2D>();
        ballCollider_->SetRadius(0.2f);
        ball_ = ball->AddComponent<Ball2d>();
        rt().EndBuild();
        Step();
        camera_->AddCameraTarget(centre_);
        generator->IsMultiBall = multiBall;
        body_->SetGravityScale(0.0f);  // the ball took the board's gravity when it woke
        body_->SetVelocity({8.0f, 0.0f});
    }

    // Steps until the glove has struck (the ball's collider goes off) or the
    // ball has come to the glove and gone on; true when it struck.
    bool StepUntilStruck() {
        // The ball's centre has less than 2 - 0.3 = 1.7 units to go before the two colliders meet,
        // which at 8 units a second takes about 0.2 s. The loop stops in the very frame the
        // collider goes off, so the callers' later times count from the strike.
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            if (!ballCollider_->enabled()) return true;
        }
        return false;
    }

    // Exactly one target is required, so a camera that took on the ball while keeping the centre
    // fails for both of them.
    bool CameraFollowsOnly(const engine::Transform* target) const {
        const auto& targets = camera_->cameraTargets();
        return targets.size() == 1 && targets[0].target.Get() == target;
    }

    engine::CameraController2D* camera_ = nullptr;
    engine::Transform* centre_ = nullptr;
    BallGenerator2d* generator = nullptr;
    engine::Transform* landing_ = nullptr;
    engine::GameObject* glove_ = nullptr;
    GuardianPunch* punch_ = nullptr;
    engine::Rigidbody2D* body_ = nullptr;
    engine::CircleCollider2D* ballCollider_ = nullptr;
    Ball2d* ball_ = nullptr;
};

TEST_P(GuardianPunchTest, StrikeSendsTheBallOffOnlyWithSomewhereToLand) {
    const PunchCase& c = GetParam();
    Build(c.withLanding, c.multiBall);
    const bool struck = StepUntilStruck();
    EXPECT_EQ(struck, c.flies) << c.name;
    EXPECT_EQ(CameraFollowsOnly(ball_->transform()), c.cameraOnBall) << c.name;
    // The second check is not redundant: when the camera should be left alone, it proves that the
    // centre is still followed, not merely that the ball is not.
    EXPECT_EQ(CameraFollowsOnly(centre_), !c.cameraOnBall) << c.name;
    if (!c.flies) {
        // Only slowed and bounced: it never got near the landing point.
        StepSeconds(1.2);
        EXPECT_TRUE(ballCollider_->enabled());
        // The landing point is at a height of 5, so staying under 2 after 1.2 s, time enough for a
        // whole flight, rules out a late one.
        EXPECT_LT(ball_->transform()->position().y, 2.0f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Gloves, GuardianPunchTest,
                         ::testing::Values(PunchCase{"single ball", true, false, true, true},
                                           PunchCase{"multiball leaves the camera alone", true, true, false, true},
                                           PunchCase{"no landing points", false, false, false, false}),
                         [](const ::testing::TestParamInfo<PunchCase>& info) { return "Case" + std::to_string(info.index); });

// Reuses Build and the helpers for plain TEST_F tests. These pass their settings to Build
// themselves and must not call GetParam, which has no value outside a TEST_P.
class GuardianFlightTest : public GuardianPunchTest {};

TEST_F(GuardianFlightTest, BallFliesGrownAndLandsPushedAwayFromTheGlove) {
    Build(true, false);
    ASSERT_TRUE(StepUntilStruck());
    const engine::Vector3 struckAt = ball_->transform()->position();
    // The ball comes from the left, so it has to be struck on that side of the glove; the
    // direction of the final push depends on it.
    EXPECT_LT(struckAt.x, 0.0f);

    StepSeconds(0.4);
    EXPECT_NEAR(ball_->transform()->localScale().x, GD::BallScale.x * GuardianPunch::FlightScale, 1e-3f);
    EXPECT_FALSE(ballCollider_->enabled()) << "still in flight";
    ball_->gameObject()->SetLayer(GD::Layers::HigherFloor);  // whatever it met in flight
    // The layer and this sort order are spoiled on purpose in mid-flight. Finding Ball and 0
    // further down then shows that landing puts them back, not that they were never changed.
    ball_->AccumulatedSortOrder = 40;

    // This brings the time since the strike to 0.4 + 0.7 = 1.1 s, by which the ball must be down.
    StepSeconds(0.7);
    EXPECT_TRUE(ballCollider_->enabled());
    EXPECT_EQ(ball_->gameObject()->layer(), GD::Layers::Ball);
    EXPECT_EQ(ball_->AccumulatedSortOrder, 0);
    EXPECT_GT(ball_->transform()->position().y, 4.5f);
    // Pushed on from the landing point, away from where the glove struck: up.
    const engine::Vector2 v = body_->velocity();
    EXPECT_GT(v.y, 10.0f);
    // The strike point lies a little to the left of the glove, so the push may lean sideways
    // slightly; with an upward speed of 12, for example, up to 3.6 is accepted.
    EXPECT_LT(std::abs(v.x), v.y * 0.3f);

    // The size is checked later than the landing itself, which leaves the ball time to shrink
    // back.
    StepSeconds(0.3);
    EXPECT_NEAR(ball_->transform()->localScale().x, GD::BallScale.x, 1e-3f);
}

TEST_F(GuardianFlightTest, BallStillLandsWhenItsGloveIsGone) {
    Build(true, false);
    ASSERT_TRUE(StepUntilStruck());
    // The glove is removed while the ball is in the air, so the landing must not depend on the
    // component that started the flight.
    engine::Destroy(glove_);
    StepSeconds(1.2);
    EXPECT_TRUE(ballCollider_->enabled());
    EXPECT_EQ(ball_->gameObject()->layer(), GD::Layers::Ball);
    EXPECT_GT(ball_->transform()->position().y, 4.5f);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// The table's own ball punched across the board: when it lands, every picture
// of it is back on the layer the ball template draws it on, not under the
// table.
class GuardianLandingTest : public testing_support::EngineTest {
protected:
    GuardianLandingTest() {
        game_test::ResetBoardStatics();
        std::vector<std::string> layers(GlobalDeclarations::SortingLayerOrder.begin(),
                                        GlobalDeclarations::SortingLayerOrder.end());
        // The sorting layers have to be known by name before a ball is made from the template, as
        // the test compares layer names.
        engine::SortingLayer::SetLayers(layers);
        content::RegisterBallTemplates(rt().registry());
        // Gravity itself is zero here, so the gravity scale the ball takes on when it wakes has no
        // effect.
        engine::Physics2D::SetGravity({0.0f, 0.0f});
    }
    ~GuardianLandingTest() override {
        runtime_.reset();
        game_test::ResetBoardStatics();
        // The layer list outlives the runtime, so it is emptied here to keep it from reaching
        // later tests.
        engine::SortingLayer::SetLayers(std::vector<std::string>{});
    }
};

TEST_F(GuardianLandingTest, APunchedBallLandsDrawnOnTheBallLayer) {
    engine::GameObject* ball = engine::Instantiate(content::kBallTemplate, {0.0f, 0.0f, 0.0f}, engine::QuaternionIdentity());
    Step();
    std::vector<std::string> before;
    for (const auto* r : ball->GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (r->sortingOrder() >= GlobalDeclarations::BallSpriteOrder) before.emplace_back(r->sortingLayerName());
    // Without a picture in the list, the loops here and at the end would pass without having
    // compared anything.
    ASSERT_FALSE(before.empty());
    for (const std::string& layer : before) ASSERT_EQ(layer, GlobalDeclarations::SortingLayers::Ball);

    engine::Transform* landing = Create("Landing")->transform();
    landing->SetPosition({0.0f, 4.0f, 0.0f});
    auto* glove = Create("Glove")->AddComponent<GuardianPunch>();
    glove->LandingDestinations = {landing};
    Step();
    // The glove has no collider or body, so nothing but this call can start the flight. The point
    // passed lies half a unit to the left of the glove, as if the ball had been hit there.
    glove->FlyAway(*ball->GetComponent<engine::CircleCollider2D>(), {-0.5f, 0.0f, 0.0f});
    StepSeconds(1.5);

    EXPECT_TRUE(ball->GetComponent<engine::CircleCollider2D>()->enabled()) << "the ball never landed";
    for (const auto* r : ball->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Uses the same limit as the list taken before the flight, so pictures with a lower order
        // are left out both times.
        if (r->sortingOrder() < GlobalDeclarations::BallSpriteOrder) continue;
        EXPECT_EQ(r->sortingLayerName(), GlobalDeclarations::SortingLayers::Ball) << r->gameObject()->name();
    }
}

}  // namespace
}  // namespace orvane
