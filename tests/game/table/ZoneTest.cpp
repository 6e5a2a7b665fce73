// The ball zones and triggers, the game-over line, the tilt bar and the
// tunnelling guard.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Time.h"
#include "game/table/BallInAreaTrigger.h"
#include "game/table/BallInGameTrigger.h"
#include "game/table/BaseTrigger.h"
#include "game/table/DisableObjectsOnTrigger.h"
#include "game/table/DontGoThroughThings.h"
#include "game/table/GameOverZone.h"
#include "game/table/IgnoreBoxesArea.h"
#include "game/table/InsideRamp.h"
#include "game/table/SetAttachedObjectsStateOnTrigger.h"
#include "game/table/SpeedDampen.h"
#include "game/table/TiltBar.h"
#include "tests/game/table/Ball2dTestKit.h"

namespace table_test {
namespace {

using orvane::Ball2d;
using GD = GlobalDeclarations;
using Layers = GD::Layers;

class ZoneTest : public TableTest {
protected:
    // Away from the balls unless placed: the tests that call a zone's
    // callbacks themselves must not have the physics call them too.
    template <class Zone>
    Zone* MakeZone(const std::string& name, Vector2 at = {100.0f, 100.0f}, Vector2 size = {2.0f, 2.0f}) {
        GameObject* object = Create(name);
        object->transform()->SetPosition({at.x, at.y, 0.0f});
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return object->AddComponent<Zone>();
    }
    static engine::Collider2D& ColliderOf(Ball2d* ball) { return *ball->collider2D(); }
    static bool BoxesIgnored() {
        return engine::Physics2D::GetIgnoreLayerCollision(Layers::SceneObjects, Layers::Ball) &&
               engine::Physics2D::GetIgnoreLayerCollision(Layers::SceneObjects, Layers::BallHit);
    }
};

// ---- Passing through the boxes ----------------------------------------------

TEST_F(ZoneTest, BoxesStayPassableUntilTheLastBallLeaves) {
    auto* first = MakeZone<orvane::IgnoreBoxesArea>("AreaA");
    auto* second = MakeZone<orvane::IgnoreBoxesArea>("AreaB", {120.0f, 100.0f});
    Ball2d* a = SpawnBall({0.0f, 0.0f});
    Ball2d* b = SpawnBall({10.0f, 0.0f});

    first->OnTriggerEnter2D(ColliderOf(a));
    second->OnTriggerEnter2D(ColliderOf(b));
    EXPECT_TRUE(BoxesIgnored());
    first->OnTriggerExit2D(ColliderOf(a));
    EXPECT_TRUE(BoxesIgnored());
    second->OnTriggerExit2D(ColliderOf(b));
    EXPECT_FALSE(BoxesIgnored());
    // A stray exit neither counts below zero nor switches anything.
    first->OnTriggerExit2D(ColliderOf(a));
    first->OnTriggerEnter2D(ColliderOf(a));
    EXPECT_TRUE(BoxesIgnored());
}

// Through the physics: two balls drift through one area over a box; the
// first to leave does not make the box solid under the second.
TEST_F(ZoneTest, SecondBallCrossesTheBoxAfterTheFirstHasLeft) {
    MakeZone<orvane::IgnoreBoxesArea>("Area", {0.0f, 0.0f}, {6.0f, 6.0f});
    GameObject* box = Wall("Box", {0.0f, 0.0f}, {1.0f, 1.0f});
    box->SetLayer(Layers::SceneObjects);
    Ball2d* leader = SpawnBall({-2.5f, 0.0f}, {10.0f, 0.0f});
    Ball2d* follower = SpawnBall({-2.6f, 1.2f}, {4.0f, -1.0f});
    FixedSteps(35);  // the leader is out of the area, the follower over the box
    EXPECT_GT(Position(leader).x, 3.5f);
    EXPECT_TRUE(BoxesIgnored());
    FixedSteps(60);
    EXPECT_GT(Position(follower).x, 3.5f);
    // Nothing touched it on the way.
    EXPECT_NEAR(Velocity(follower).x, 4.0f, 1e-3f);
    EXPECT_NEAR(Velocity(follower).y, -1.0f, 1e-3f);
    EXPECT_FALSE(BoxesIgnored());
}

// ---- Grid areas ----------------------------------------------------------------

TEST_F(ZoneTest, GridStaysOnWhileABallIsInAnyArea) {
    auto* first = MakeZone<orvane::BallInAreaTrigger>("GridA");
    auto* second = MakeZone<orvane::BallInAreaTrigger>("GridB", {120.0f, 100.0f});
    Ball2d* ball = SpawnBall({0.0f, 0.0f});

    first->OnTriggerEnter2D(ColliderOf(ball));
    second->OnTriggerEnter2D(ColliderOf(ball));
    first->OnTriggerExit2D(ColliderOf(ball));
    EXPECT_TRUE(orvane::BallInAreaTrigger::IsBallInArea);
    second->OnTriggerExit2D(ColliderOf(ball));
    EXPECT_FALSE(orvane::BallInAreaTrigger::IsBallInArea);

    // More exits than entries leave the count at 0 and the grid off.
    second->OnTriggerExit2D(ColliderOf(ball));
    EXPECT_EQ(orvane::BallInAreaTrigger::NumberOfBallsInArea, 0);
    EXPECT_FALSE(orvane::BallInAreaTrigger::IsBallInArea);
}

TEST_F(ZoneTest, ZonesIgnoreWhatIsNotABall) {
    auto* grid = MakeZone<orvane::BallInAreaTrigger>("Grid");
    auto* boxes = MakeZone<orvane::IgnoreBoxesArea>("Boxes", {120.0f, 100.0f});
    GameObject* rock = Create("Rock");
    auto* rockCollider = rock->AddComponent<engine::BoxCollider2D>();
    grid->OnTriggerEnter2D(*rockCollider);
    boxes->OnTriggerEnter2D(*rockCollider);
    EXPECT_FALSE(orvane::BallInAreaTrigger::IsBallInArea);
    EXPECT_FALSE(BoxesIgnored());
}

// ---- Speed damping -------------------------------------------------------------

TEST_F(ZoneTest, BallMovingAgainstTheDirectionGainsGravityStepByStep) {
    auto* dampen = MakeZone<orvane::SpeedDampen>("Dampen");
    dampen->DampenDirection = GD::HorizontalDirection::Right;
    Ball2d* ball = SpawnBall({0.0f, 0.0f}, {-10.0f, 0.0f});
    engine::Rigidbody2D* body = ball->rigidbody2D();
    auto stayAt = [&](float x) {
        ball->transform()->SetPosition({x, 0.0f, 0.0f});
        dampen->OnTriggerStay2D(ColliderOf(ball));
        return body->gravityScale();
    };

    dampen->OnTriggerEnter2D(ColliderOf(ball));
    EXPECT_NEAR(stayAt(-0.2f), 1.91f, 1e-5f);
    EXPECT_NEAR(stayAt(-0.4f), 1.92f, 1e-5f);
    // Slower than 8 now, but still going that way with raised gravity.
    body->SetVelocity({-3.0f, 0.0f});
    EXPECT_NEAR(stayAt(-0.5f), 1.93f, 1e-5f);
    // The first step it does not go that way, it is back at normal gravity.
    EXPECT_NEAR(stayAt(-0.5f), GD::BallGravity, 1e-6f);
    // Slow and at normal gravity: nothing builds up.
    EXPECT_NEAR(stayAt(-0.6f), GD::BallGravity, 1e-6f);

    body->SetVelocity({-10.0f, 0.0f});
    stayAt(-0.8f);
    dampen->OnTriggerExit2D(ColliderOf(ball));
    EXPECT_FLOAT_EQ(body->gravityScale(), GD::BallGravity);
}

// ---- Floors, rolling and the launch -------------------------------------------

TEST_F(ZoneTest, RampTakesAJustStruckBallAndGivesItBackToItsFloor) {
    auto* ramp = MakeZone<orvane::InsideRamp>("Ramp");
    Ball2d* ball = SpawnBall({0.0f, 0.0f});
    ball->FastSwapLayers();
    ramp->OnTriggerEnter2D(ColliderOf(ball));
    EXPECT_EQ(Layer(ball), Layers::SecondFloor);
    ramp->OnTriggerExit2D(ColliderOf(ball));
    EXPECT_EQ(Layer(ball), Layers::Ball);
}

TEST_F(ZoneTest, EachBallStopsRollingWithItsOwnLastSurface) {
    auto* surface = MakeZone<orvane::BaseTrigger>("Rolling");
    Ball2d* a = SpawnBall({0.0f, 0.0f});
    Ball2d* b = SpawnBall({0.5f, 0.0f});
    surface->OnTriggerEnter2D(ColliderOf(a));
    surface->OnTriggerEnter2D(ColliderOf(b));
    StepSeconds(0.3, 0.02);
    EXPECT_TRUE(a->IsRolling);
    EXPECT_TRUE(b->IsRolling);

    // Each ball keeps its own count: the one that leaves stops, the other rolls on.
    surface->OnTriggerExit2D(ColliderOf(a));
    EXPECT_FALSE(a->IsRolling);
    EXPECT_TRUE(b->IsRolling);
    surface->OnTriggerExit2D(ColliderOf(b));
    EXPECT_FALSE(b->IsRolling);
    EXPECT_EQ(Ball2d::RollingSurfacesCount, 0);
    surface->OnTriggerExit2D(ColliderOf(b));
    EXPECT_EQ(Ball2d::RollingSurfacesCount, 0);
}

TEST_F(ZoneTest, LaunchedBallTurnsSolidInThePlayfield) {
    auto* entry = MakeZone<orvane::BallInGameTrigger>("InGame");
    Ball2d* ball = SpawnBall({0.0f, 0.0f});
    ball->FastDisableCollider();
    entry->OnTriggerEnter2D(ColliderOf(ball));
    EXPECT_FALSE(ball->collider2D()->isTrigger());
}

// ---- Objects switched by zones ---------------------------------------------

struct SwitchCase {
    const char* name;
    bool onEnter;
    bool onExit;
    // The objects' state before, after the entry and after the exit.
    bool startActive;
    bool afterEnter;
    bool afterExit;
    // The ball's scale after each, as a factor of its normal scale.
    float scaleAfterEnter;
    float scaleAfterExit;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class AttachedObjectsTest : public ZoneTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(AttachedObjectsTest, SwitchesObjectsAndRescalesTheBall) {
    const SwitchCase c = GetParam();
    auto* zone = MakeZone<orvane::SetAttachedObjectsStateOnTrigger>("Floor");
    zone->OnEnter = c.onEnter;
    zone->OnExit = c.onExit;
    zone->StateOnEnter = false;
    zone->StateOnExit = true;
    zone->BallScaleOnEnter = 0.5f;
    zone->BallScaleOnExit = 1.0f;
    GameObject* lamp = Create("Lamp");
    zone->AttachedObjects = {lamp};
    Ball2d* ball = SpawnBall({0.0f, 0.0f});

    lamp->SetActive(c.startActive);
    zone->OnTriggerEnter2D(ColliderOf(ball));
    StepSeconds(0.4);
    EXPECT_EQ(lamp->activeSelf(), c.afterEnter);
    EXPECT_NEAR(ball->transform()->localScale().x, GD::BallScale.x * c.scaleAfterEnter, 1e-4f);

    zone->OnTriggerExit2D(ColliderOf(ball));
    StepSeconds(0.4);
    EXPECT_EQ(lamp->activeSelf(), c.afterExit);
    EXPECT_NEAR(ball->transform()->localScale().x, GD::BallScale.x * c.scaleAfterExit, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AttachedObjectsTest,
    testing::Values(SwitchCase{"BothWays", true, true, true, false, true, 0.5f, 1.0f},
                    SwitchCase{"ExitOnlyIgnoresTheEntry", false, true, false, false, true, 1.0f, 1.0f},
                    SwitchCase{"EntryOnlyIgnoresTheExit", true, false, true, false, false, 0.5f, 0.5f}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(ZoneTest, HiddenCollidersComeBackWhenTheBallLeaves) {
    auto* zone = MakeZone<orvane::DisableObjectsOnTrigger>("Tunnel");
    GameObject* gate = Create("Gate");
    GameObject* gone = Create("Gone");
    zone->CollidersToDisable = {gate, gone};
    engine::Destroy(gone);
    Ball2d* ball = SpawnBall({0.0f, 0.0f});

    zone->OnTriggerEnter2D(ColliderOf(ball));
    EXPECT_FALSE(gate->activeSelf());
    zone->OnTriggerExit2D(ColliderOf(ball));
    EXPECT_TRUE(gate->activeSelf());
}

// ---- The game-over line -----------------------------------------------------

TEST_F(ZoneTest, LastGameOverZoneToStartSetsTheLine) {
    orvane::GameOverZone::ResetStatics();
    EXPECT_EQ(orvane::GameOverZone::GameOverPosition, Vector3(0.0f));
    GameObject* first = Create("LineA");
    first->transform()->SetPosition({0.0f, -12.0f, 0.0f});
    first->AddComponent<orvane::GameOverZone>();
    Step();
    EXPECT_FLOAT_EQ(orvane::GameOverZone::GameOverPosition.y, -12.0f);
    GameObject* second = Create("LineB");
    second->transform()->SetPosition({0.0f, -14.0f, 0.0f});
    second->AddComponent<orvane::GameOverZone>();
    Step();
    engine::Destroy(second);
    Step();
    EXPECT_FLOAT_EQ(orvane::GameOverZone::GameOverPosition.y, -14.0f);
}

// ---- Tilt bar --------------------------------------------------------------------

TEST_F(ZoneTest, TiltIsReadyThreeSecondsOfGameTimeAfterEachUse) {
    auto* bar = Create("TiltBar")->AddComponent<orvane::TiltBar>();
    StepSeconds(0.1);
    EXPECT_FALSE(bar->IsTiltReady());
    StepSeconds(3.0);
    EXPECT_TRUE(bar->IsTiltReady());

    bar->UseTilt();
    EXPECT_FALSE(bar->IsTiltReady());
    StepSeconds(2.9);
    EXPECT_FALSE(bar->IsTiltReady());
    // Paused, the bar does not fill.
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(1.0);
    EXPECT_FALSE(bar->IsTiltReady());
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.2);
    EXPECT_TRUE(bar->IsTiltReady());
}

// ---- Tunnelling guard --------------------------------------------------------

TEST_F(ZoneTest, TunnellingGuardStopsABodyInFrontOfWhatItWentThrough) {
    struct Query {
        Vector3 origin;
        Vector3 direction;
        float distance;
    };
    std::vector<Query> queries;
    std::optional<orvane::DontGoThroughThings::RaycastHit3D> answer;
    orvane::DontGoThroughThings::Raycast3D = [&](Vector3 origin, Vector3 direction, float distance, int) {
        queries.push_back({origin, direction, distance});
        return answer;
    };
    GameObject* body = Create("Body");
    auto* rigidbody = body->AddComponent<engine::Rigidbody2D>();
    body->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
    body->AddComponent<orvane::DontGoThroughThings>();

    FixedSteps(2);
    rigidbody->SetVelocity({10.0f, 0.0f});
    FixedSteps(1);
    EXPECT_TRUE(queries.empty()) << "a body that has not moved is not tested";

    // It moved 0.2 in the last step, through a solid 3D collider at x = 0.3:
    // the guard puts it back there before this step moves it on by 0.2. (The
    // bounds of a 2D collider are flat, so its smallest extent is 0 and it
    // stops right at the hit.)
    answer = orvane::DontGoThroughThings::RaycastHit3D{true, false, {0.3f, 0.0f, 0.0f}};
    FixedSteps(1);
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_NEAR(queries[0].origin.x, 0.0f, 1e-4f);
    EXPECT_NEAR(queries[0].direction.x, 0.2f, 1e-4f);
    EXPECT_NEAR(queries[0].distance, 0.2f, 1e-4f);
    EXPECT_NEAR(rigidbody->position().x, 0.5f, 1e-4f);

    // A hit without a collider leaves the next step starting where this one did.
    answer = orvane::DontGoThroughThings::RaycastHit3D{false, false, {}};
    queries.clear();
    FixedSteps(2);
    ASSERT_EQ(queries.size(), 2u);
    EXPECT_FLOAT_EQ(queries[1].origin.x, queries[0].origin.x);
    EXPECT_NEAR(queries[1].distance, 0.4f, 1e-4f);
}

}  // namespace
}  // namespace table_test
