// The floors a ball moves between: its layer, drawing and scale on the way up
// a ramp, onto the second floor and back down, the second floor's count of
// balls, and the rainbow road and its ramp.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/Content.h"
#include "content/templates/TableTemplates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Registry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/board/ExitHole.h"
#include "game/board/JumpTrigger.h"
#include "game/board/RainbowRoad.h"
#include "game/board/RainbowRoadEnd.h"
#include "game/board/RainbowRoadRamp.h"
#include "game/board/Ramp.h"
#include "game/board/RampExit.h"
#include "game/board/RampManager.h"
#include "game/board/SecondFloorEntrance.h"
#include "game/board/SecondFloorExit.h"
#include "game/board/SecondFloorObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Ball2d.h"
#include "game/table/BoardStateManager.h"
#include "game/table/ScoreManager.h"
#include "game/table/SetAttachedObjectsStateOnTrigger.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/game/support/BoardFixtures.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;
using engine::GameObject;

// A ball, the board state manager with an empty second floor, a score
// manager, and no gravity.
class FloorTest : public testing_support::EngineTest {
protected:
    FloorTest() {
        game_test::ResetBoardStatics();
        std::vector<std::string> layers(GD::SortingLayerOrder.begin(), GD::SortingLayerOrder.end());
        engine::SortingLayer::SetLayers(layers);
        content::RegisterBallTemplates(rt().registry());
        engine::Physics2D::SetGravity({0.0f, 0.0f});
        GameObject* managers = Create("Managers");
        board = managers->AddComponent<BoardStateManager>();
        managers->AddComponent<ScoreManager>();
        floorRoot = Create("SecondFloor");
        board->SecondFloorRoot = floorRoot;
        floorRoot->SetActive(false);
    }
    ~FloorTest() override {
        runtime_.reset();
        game_test::ResetBoardStatics();
        engine::SortingLayer::SetLayers(std::vector<std::string>{});
    }

    Ball2d* SpawnBall(engine::Vector2 at = {0.0f, 0.0f}) {
        GameObject* object = engine::Instantiate(content::kBallTemplate, {at.x, at.y, 0.0f}, engine::QuaternionIdentity());
        return object->GetComponent<Ball2d>();
    }
    template <class T>
    T* Trigger(const std::string& name, GameObject* parent = nullptr) {
        return Create(name, parent ? parent->transform() : nullptr)->AddComponent<T>();
    }

    // Layer and order of every picture of the ball that floors shift.
    static std::vector<std::pair<std::string, int>> Drawing(Ball2d* ball) {
        std::vector<std::pair<std::string, int>> out;
        for (auto* r : ball->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
            out.emplace_back(std::string(r->sortingLayerName()), r->sortingOrder());
        return out;
    }
    static int Layer(Ball2d* ball) { return ball->gameObject()->layer(); }
    static float Scale(Ball2d* ball) { return ball->transform()->localScale().x / GD::BallScale.x; }

    BoardStateManager* board = nullptr;
    GameObject* floorRoot = nullptr;
};

// ---- A run up and down -----------------------------------------------------------

TEST_F(FloorTest, RampRunChangesFloorAndDrawingAndTheWayDownUndoesThem) {
    Ball2d* ball = SpawnBall();
    Step();
    const auto before = Drawing(ball);
    ASSERT_FALSE(before.empty());

    auto* ramp = Trigger<Ramp>("Ramp");
    ramp->SortingLayerOnRamp = "SecondFloor";
    ramp->MoveBallToHigherFloor(ball->gameObject());
    EXPECT_EQ(Layer(ball), GD::Layers::HigherFloor);
    EXPECT_EQ(ball->AccumulatedSortOrder, 200);
    bool shifted = false;
    for (const auto& [layer, order] : Drawing(ball))
        if (order >= 350) shifted = shifted || layer == "SecondFloor";
    EXPECT_TRUE(shifted);
    StepSeconds(0.3);
    EXPECT_NEAR(Scale(ball), 1.15f, 1e-3f);

    auto* exit = Trigger<RampExit>("RampExit");
    exit->SortOrderLayerAfterRamp = "Ball";
    exit->ChangeOrderAndLayer(ball->gameObject());
    EXPECT_EQ(Layer(ball), GD::Layers::Ball);
    EXPECT_EQ(ball->AccumulatedSortOrder, 0);
    StepSeconds(0.3);
    EXPECT_NEAR(Scale(ball), 1.0f, 1e-3f);
    // Ball sprites start on "Ball"; trails stay where they were.
    auto after = Drawing(ball);
    EXPECT_EQ(after, before);

    // Leaving a second time finds the ball already down: nothing moves.
    ball->AccumulatedSortOrder = 50;
    exit->ChangeOrderAndLayer(ball->gameObject());
    EXPECT_EQ(ball->AccumulatedSortOrder, 50);
}

// ---- Size on the way down ------------------------------------------------------

// A ball rolled up through a zone that resizes it and a moment later out
// through a ramp exit: whatever the zone's own tween still had to run, the
// exit's size is the one the ball keeps on the lower floor.
struct ResizeBeforeExitCase {
    const char* name;
    bool jump;  // a jump bump that scales back by itself, else a zone that resizes on exit
};

class ResizeBeforeExitTest : public FloorTest, public testing::WithParamInterface<ResizeBeforeExitCase> {};

TEST_P(ResizeBeforeExitTest, BallComesOffTheRampAtBallScale) {
    Ball2d* ball = SpawnBall({0.0f, 0.0f});
    Step();
    ball->gameObject()->SetLayer(GD::Layers::HigherFloor);

    GameObject* resize = Create("Resize");
    resize->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto* resizeBox = resize->AddComponent<engine::BoxCollider2D>();
    resizeBox->SetSize({2.0f, 0.2f});
    resizeBox->SetIsTrigger(true);
    if (GetParam().jump) {
        auto* jump = resize->AddComponent<JumpTrigger>();
        jump->BallScaleDuringJump = 1.45f;
        jump->AutoScaleback = true;
        jump->BallScaleAfterJump = 1.3f;
        jump->MuteSound = true;
    } else {
        auto* zone = resize->AddComponent<SetAttachedObjectsStateOnTrigger>();
        zone->OnEnter = true;
        zone->OnExit = true;
        zone->BallScaleOnEnter = 1.3f;
        zone->BallScaleOnExit = 1.3f;
    }

    // Just past the zone, more than a ball's width on.
    GameObject* exitObject = Create("RampExit");
    exitObject->transform()->SetPosition({0.0f, 2.4f, 0.0f});
    auto* exitBox = exitObject->AddComponent<engine::BoxCollider2D>();
    exitBox->SetSize({2.0f, 0.2f});
    exitBox->SetIsTrigger(true);
    auto* exit = exitObject->AddComponent<RampExit>();
    exit->OnEnter = true;
    exit->OnExit = false;

    auto* body = ball->gameObject()->GetComponent<engine::Rigidbody2D>();
    body->SetVelocity({0.0f, 12.0f});
    bool crossed = false;
    for (int frame = 0; frame < 20 && !crossed; ++frame) {
        Step(1, 1.0 / 60.0);
        crossed = Layer(ball) == GD::Layers::Ball;
    }
    ASSERT_TRUE(crossed) << "the ball never reached the ramp exit";
    body->SetVelocity({0.0f, 0.0f});
    StepSeconds(1.0, 1.0 / 60.0);
    EXPECT_NEAR(Scale(ball), 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Floors, ResizeBeforeExitTest,
                         testing::Values(ResizeBeforeExitCase{"ZoneResizesOnExit", false},
                                         ResizeBeforeExitCase{"JumpScalesBack", true}),
                         [](const testing::TestParamInfo<ResizeBeforeExitCase>& info) { return info.param.name; });

TEST_F(FloorTest, SecondFloorRunIsUndoneInOneStepAfterTheFall) {
    auto* exit = Trigger<SecondFloorExit>("Exit", floorRoot);
    exit->SortOrderLayerAfterRamp = "Ball";
    floorRoot->SetActive(true);
    Ball2d* ball = SpawnBall();
    Step();
    const auto before = Drawing(ball);

    Trigger<Ramp>("Ramp")->MoveBallToHigherFloor(ball->gameObject());
    auto* entrance = Trigger<SecondFloorEntrance>("Entrance");
    entrance->SortOrderVariation = 30;
    // Entering twice counts once but shifts twice.
    entrance->MoveBallToHigherFloor(ball->gameObject());
    entrance->MoveBallToHigherFloor(ball->gameObject());
    EXPECT_EQ(Layer(ball), GD::Layers::SecondFloorBall);
    EXPECT_EQ(ball->AccumulatedSortOrder, 260);
    ASSERT_TRUE(SecondFloorExit::BallsInSecondFloor);
    EXPECT_EQ(SecondFloorExit::BallsInSecondFloor->size(), 1u);
    EXPECT_TRUE(floorRoot->activeSelf());

    exit->ChangeOrderAndLayer(ball->gameObject());
    EXPECT_EQ(Layer(ball), GD::Layers::Ball);
    // Still drawn above the floor while it falls...
    EXPECT_EQ(ball->AccumulatedSortOrder, 260);
    StepSeconds(0.25);
    // ...then back as before in one step, and the floor fades away.
    EXPECT_EQ(ball->AccumulatedSortOrder, 0);
    EXPECT_EQ(Drawing(ball), before);
    EXPECT_TRUE(floorRoot->activeSelf());
    StepSeconds(1.3);
    EXPECT_FALSE(floorRoot->activeSelf());
}

TEST_F(FloorTest, ExitHoleHoldsTheBallThenDropsItAndPaysTheRampScore) {
    auto* exit = Trigger<SecondFloorExit>("Exit", floorRoot);
    (void)exit;
    GameObject* hole = Create("Hole", floorRoot->transform());
    hole->SetLayer(GD::Layers::SecondFloor);
    hole->transform()->SetPosition({2.0f, 0.0f, 0.0f});
    hole->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    hole->AddComponent<ExitHole>()->SortOrderLayerAfterRamp = "Ball";
    floorRoot->SetActive(true);

    Ball2d* ball = SpawnBall();
    Step();
    const auto before = Drawing(ball);
    Trigger<Ramp>("Ramp")->MoveBallToHigherFloor(ball->gameObject());
    Trigger<SecondFloorEntrance>("Entrance")->MoveBallToHigherFloor(ball->gameObject());
    ball->rigidbody2D()->SetVelocity({20.0f, 0.0f});
    const int scoreBefore = ScoreManager::Instance->GetCurrentScore();

    for (int i = 0; i < 30 && !ball->rigidbody2D()->isKinematic(); ++i) Step(1, 0.02);
    ASSERT_TRUE(ball->rigidbody2D()->isKinematic());
    EXPECT_EQ(Layer(ball), GD::Layers::Ball);
    StepSeconds(0.15, 0.02);
    EXPECT_FALSE(ball->rigidbody2D()->isKinematic());
    EXPECT_EQ(ball->AccumulatedSortOrder, 0);
    EXPECT_EQ(Drawing(ball), before);
    EXPECT_EQ(ScoreManager::Instance->GetCurrentScore() - scoreBefore,
              ScoreManager::ApplyMultipliers(GD::RampScore, GD::BadgeType::None));
    // The ball dropped through the floor: it is no longer counted up there.
    EXPECT_TRUE(SecondFloorExit::BallsInSecondFloor->empty());
    StepSeconds(1.4);
    EXPECT_FALSE(floorRoot->activeSelf());
}

// ---- The count of balls up there --------------------------------------------------

TEST_F(FloorTest, FloorStaysShownUntilTheLastCountedBallLeaves) {
    auto* exit = Trigger<SecondFloorExit>("Exit", floorRoot);
    floorRoot->SetActive(true);
    Ball2d* a = SpawnBall({-3.0f, 0.0f});
    Ball2d* b = SpawnBall({3.0f, 0.0f});
    auto* entrance = Trigger<SecondFloorEntrance>("Entrance");
    entrance->MoveBallToHigherFloor(a->gameObject());
    entrance->MoveBallToHigherFloor(b->gameObject());

    exit->ChangeOrderAndLayer(a->gameObject());
    StepSeconds(2.0);
    EXPECT_TRUE(floorRoot->activeSelf());
    exit->ChangeOrderAndLayer(b->gameObject());
    StepSeconds(0.1);
    EXPECT_TRUE(floorRoot->activeSelf());
    StepSeconds(1.5);
    EXPECT_FALSE(floorRoot->activeSelf());
}

TEST_F(FloorTest, BallThatGoesAnotherWayNoLongerKeepsTheFloorShown) {
    Trigger<SecondFloorExit>("Exit", floorRoot);
    floorRoot->SetActive(true);
    Ball2d* ball = SpawnBall();
    Trigger<SecondFloorEntrance>("Entrance")->MoveBallToHigherFloor(ball->gameObject());
    Step();
    // Lost: the generator destroys it, no exit ever sees it.
    engine::Object::Destroy(ball->gameObject());
    StepSeconds(1.5);
    EXPECT_TRUE(SecondFloorExit::BallsInSecondFloor->empty());
    EXPECT_FALSE(floorRoot->activeSelf());
}

TEST_F(FloorTest, ANewBoardStartsWithNoBallCountedUpstairs) {
    Trigger<SecondFloorExit>("Exit", floorRoot);
    floorRoot->SetActive(true);
    Ball2d* ball = SpawnBall();
    Trigger<SecondFloorEntrance>("Entrance")->MoveBallToHigherFloor(ball->gameObject());
    ASSERT_EQ(SecondFloorExit::BallsInSecondFloor->size(), 1u);

    // The exit of another board wakes: the list left over is not its own.
    GameObject* nextBoard = Create("NextBoard");
    Trigger<SecondFloorExit>("Exit", nextBoard);
    EXPECT_TRUE(SecondFloorExit::BallsInSecondFloor->empty());
    // Another exit of that same board keeps what that board counted.
    Trigger<SecondFloorEntrance>("Entrance2")->MoveBallToHigherFloor(ball->gameObject());
    Trigger<SecondFloorExit>("Exit2", nextBoard);
    EXPECT_EQ(SecondFloorExit::BallsInSecondFloor->size(), 1u);
}

TEST_F(FloorTest, WithoutAnExitTheEntranceLiftsButNeitherCountsNorShows) {
    Ball2d* ball = SpawnBall();
    Trigger<SecondFloorEntrance>("Entrance")->MoveBallToHigherFloor(ball->gameObject());
    EXPECT_EQ(Layer(ball), GD::Layers::SecondFloorBall);
    EXPECT_FALSE(SecondFloorExit::BallsInSecondFloor);
    EXPECT_FALSE(floorRoot->activeSelf());
}

TEST_F(FloorTest, FloorRootHidesOnlyAfterItsObjectsHadTheirFirstFrame) {
    GameObject* root = Create("Floor");
    root->AddComponent<SecondFloorObject>()->IsSecondFloorRoot = true;
    GameObject* seat = Create("Seat", root->transform());
    seat->AddComponent<SecondFloorObject>();
    Step(3);
    EXPECT_EQ(board->SecondFloorRoot.Get(), root);
    ASSERT_EQ(board->SecondFloorObjects.size(), 1u);
    EXPECT_EQ(board->SecondFloorObjects[0].Get(), seat);
    EXPECT_FALSE(root->activeSelf());
    board->FadeInSecondFloor();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(seat->activeSelf());
}

// ---- Which floor meets which -------------------------------------------------------

TEST_F(FloorTest, EachFloorsBallsMeetOnlyThatFloorAndTheSharedTriggers) {
    content::RegisterCollisionMatrix(rt().registry());
    const auto* matrix = rt().registry().Find<engine::CollisionMatrix>(engine::CollisionMatrix::kAssetName);
    ASSERT_NE(matrix, nullptr);
    rt().Module<engine::PhysicsWorld>().ApplyCollisionMatrix(*matrix);
    using L = GD::Layers;
    struct Case { int a; int b; bool meet; };
    const Case cases[] = {
        // The lower floor: flippers, walls, bumpers, default parts and each other.
        {L::Ball, L::Terrain, true}, {L::Ball, L::Flipper, true}, {L::Ball, L::ExtraFlipper, true},
        {L::Ball, L::Bumper, true}, {L::Ball, 0, true}, {L::BallHit, L::Terrain, true}, {L::Ball, L::BallHit, true},
        {L::Ball, L::SecondFloor, false}, {L::Ball, L::Ramp, false}, {L::BallHit, L::Ramp, false},
        // Ramps: their walls, the shared triggers, nothing of the lower floor.
        {L::HigherFloor, L::Ramp, true}, {L::HigherFloor, L::SceneObjects, true},
        {L::HigherFloor, L::Terrain, false}, {L::HigherFloor, 0, false}, {L::HigherFloor, L::SecondFloor, false},
        // The second floor likewise.
        {L::SecondFloorBall, L::SecondFloor, true}, {L::SecondFloorBall, L::SceneObjects, true},
        {L::SecondFloorBall, L::Terrain, false}, {L::SecondFloorBall, L::Ramp, false},
        // Balls on different floors pass through each other.
        {L::Ball, L::HigherFloor, false}, {L::Ball, L::SecondFloorBall, false},
        {L::HigherFloor, L::SecondFloorBall, false}, {L::Ball, L::SceneObjects, true},
        // The engine's own layers are untouched.
        {0, 0, true}, {0, 7, true}, {3, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " vs " + std::to_string(c.b));
        EXPECT_EQ(!engine::Physics2D::GetIgnoreLayerCollision(c.a, c.b), c.meet);
    }
}

// ---- Rainbow road ------------------------------------------------------------------

class RainbowRoadTest : public FloorTest {
protected:
    RainbowRoad* MakeRoad(int steps, std::vector<engine::Color> colors, GameObject* parent = nullptr) {
        GameObject* object = Create("Road", parent ? parent->transform() : nullptr);
        auto* road = object->AddComponent<RainbowRoad>();
        road->ReferenceColors = std::move(colors);
        road->RoadAlpha = engine::Color(1, 1, 1, 0.5f);
        for (int i = 0; i < steps; ++i)
            Create("Step" + std::to_string(i), object->transform())->AddComponent<engine::SpriteRenderer>();
        Create("Rail", object->transform());
        return road;
    }
};

TEST_F(RainbowRoadTest, BandFadesEachGroupTowardsTheNextColour) {
    const engine::Color A(1, 0, 0), B(0, 1, 0), C(0, 0, 1);
    RainbowRoad* road = MakeRoad(10, {A, B, C});
    Step();
    ASSERT_EQ(road->StepQty(), 10);
    EXPECT_EQ(road->StepLength(), 3);
    const auto& colors = road->StepColors();
    ASSERT_EQ(colors.size(), 10u);
    struct Case { int step; engine::Color expected; };
    const Case cases[] = {{0, A.WithAlpha(0.5f)}, {1, {2.0f / 3, 1.0f / 3, 0, 0.5f}}, {3, B.WithAlpha(0.5f)},
                          {5, {0, 1.0f / 3, 2.0f / 3, 0.5f}}, {6, C.WithAlpha(0.5f)},
                          {8, {2.0f / 3, 0, 1.0f / 3, 0.5f}}, {9, A.WithAlpha(0.5f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const engine::Color got = colors[static_cast<std::size_t>(c.step)];
        EXPECT_NEAR(got.r, c.expected.r, 1e-4f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-4f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-4f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-4f);
    }
}

TEST_F(RainbowRoadTest, RoadsWithoutEnoughColoursStillLight) {
    struct Case { int steps; std::vector<engine::Color> colors; };
    const Case cases[] = {{4, {}}, {2, {engine::Color(1, 0, 0), engine::Color(0, 1, 0), engine::Color(0, 0, 1)}}};
    for (const Case& c : cases) {
        RainbowRoad* road = MakeRoad(c.steps, c.colors);
        road->IsOn = true;
        Step();
        EXPECT_EQ(road->StepColors().size(), static_cast<std::size_t>(c.steps));
        StepSeconds(0.5);
        EXPECT_TRUE(road->IsOn);
    }
}

// A ball on the road while it is still lighting up puts it out; the lighting
// run that ends meanwhile starts no colour flow over the dark road.
TEST_F(RainbowRoadTest, RoadPutOutDuringItsLightingRunStaysDark) {
    // 40 steps: the lighting run outlasts the faster switch-off run that
    // overtakes it, and ends before the road is due to relight.
    RainbowRoad* road = MakeRoad(40, {engine::Color(1, 0, 0), engine::Color(0, 0, 1)});
    road->OffColor = engine::Color(0, 0, 0, 1);
    Step();
    road->TurnOn();
    StepSeconds(0.1);  // a few steps lit
    road->TurnOff();
    StepSeconds(1.3);  // both runs have ended; the road is not yet due to relight
    EXPECT_FALSE(road->IsOn);
    EXPECT_FALSE(road->IsInvoking("ChangeColors")) << "the colour flow runs over a dark road";
    // It relights by itself, and then it flows.
    StepSeconds(2.0);
    EXPECT_TRUE(road->IsOn);
    EXPECT_TRUE(road->IsInvoking("ChangeColors"));
}

TEST_F(RainbowRoadTest, BallPutsTheRoadOutAndItRelightsByItself) {
    RainbowRoad* road = MakeRoad(12, {engine::Color(1, 0, 0), engine::Color(0, 0, 1)});
    road->OffColor = engine::Color(0, 0, 0, 1);
    road->IsOn = true;
    Step();
    StepSeconds(0.5);
    Ball2d* ball = SpawnBall({50.0f, 50.0f});
    road->OnTriggerEnter2D(*ball->collider2D());
    EXPECT_FALSE(road->IsOn);
    StepSeconds(0.3);
    for (int i = 0; i < road->StepQty(); ++i) EXPECT_EQ(road->StepRenderer(i)->color(), road->OffColor);
    StepSeconds(0.7);
    EXPECT_TRUE(road->IsOn);
}

TEST_F(RainbowRoadTest, RampMovesOnlyWhenItsStateChanges) {
    // Built out of place: with its road dark the first frame leaves it there.
    GameObject* track = Create("Track");
    track->transform()->SetPosition({7.0f, 0.0f, 0.0f});
    auto* ramp = track->AddComponent<RainbowRoadRamp>();
    ramp->MoveDistanceOnEnable = {-3.0f, 0.0f, 0.0f};
    ramp->StartEnabled = false;
    ramp->RainbowRoad = MakeRoad(9, {engine::Color(1, 0, 0)}, track);
    GameObject* stars = Create("Stars");
    GameObject* star = Create("Star", stars->transform());
    ramp->RampStarsRoot = stars;
    GameObject* managerObject = Create("RainbowRoadRamp");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<RampManager>();
    manager->ManagedRamp = ramp;
    auto* end = Create("End")->AddComponent<RainbowRoadEnd>();
    end->RampManager = manager;
    Ball2d* ball = SpawnBall({50.0f, 50.0f});

    StepSeconds(1.2);
    EXPECT_NEAR(track->transform()->position().x, 7.0f, 1e-3f);
    EXPECT_FALSE(ramp->IsInPlace());
    // Out of place the mouth lifts nobody.
    ramp->OnTriggerEnter2D(*ball->collider2D());
    EXPECT_EQ(Layer(ball), GD::Layers::Ball);

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        managerObject->SetActive(true);
        ramp->EnableRamp();  // a second switch-on while in place
        StepSeconds(1.2);
        EXPECT_NEAR(track->transform()->position().x, 4.0f, 1e-3f);
        star->SetActive(true);
        // The ball runs the road (putting it out) and leaves its end.
        ramp->RainbowRoad->TurnOff();
        end->OnTriggerExit2D(*ball->collider2D());
        end->OnTriggerExit2D(*ball->collider2D());
        EXPECT_FALSE(managerObject->activeSelf());
        EXPECT_FALSE(star->activeSelf());
        StepSeconds(1.2);
        EXPECT_NEAR(track->transform()->position().x, 7.0f, 1e-3f);
    }
}

// ---- The left ramp on the real board ---------------------------------------------

class LeftRampMouthTest : public game_test::RealBoardTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadBoard());
        StepSeconds(0.5, 1.0 / 30.0);
        engine::Time::SetTimeScale(1.0f);
    }
    Ball2d* Drop(engine::Vector2 at, engine::Vector2 velocity) {
        GameObject* object = engine::Instantiate(content::kBallTemplate, {at.x, at.y, 0.0f}, engine::QuaternionIdentity());
        object->GetComponent<engine::Rigidbody2D>()->SetVelocity(velocity);
        return object->GetComponent<Ball2d>();
    }
};

TEST_F(LeftRampMouthTest, OnlyABallInsideTheGuidesGoesUpTheRamp) {
    // Against the inner guide from outside, the ball stays on the lower floor
    // all the way down.
    Ball2d* outside = Drop({-3.76f, 2.0f}, {0.0f, 0.0f});
    for (int i = 0; i < 45; ++i) {
        Step(1, 1.0 / 30.0);
        ASSERT_EQ(outside->gameObject()->layer(), GD::Layers::Ball) << "frame " << i;
    }
    // Out of the way first: a ball resting in the launch area would switch the
    // scene objects, the ramp mouth among them, off for every ball.
    engine::Destroy(outside->gameObject());
    Step(1, 1.0 / 30.0);
    // Shot up the lane between the guides, it is lifted onto the ramp.
    Ball2d* inside = Drop({-4.9f, 0.9f}, {0.0f, 14.0f});
    bool lifted = false;
    for (int i = 0; i < 30 && !lifted; ++i) {
        Step(1, 1.0 / 30.0);
        lifted = inside->gameObject()->layer() == GD::Layers::HigherFloor;
    }
    EXPECT_TRUE(lifted);
}

TEST_F(LeftRampMouthTest, AShotUpTheRampReachesTheSecondFloorWhichShowsWhileTheBallIsThere) {
    BoardStateManager* board = BoardStateManager::Instance.Get();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->SecondFloorRoot);
    EXPECT_FALSE(board->SecondFloorRoot->activeInHierarchy());

    Ball2d* ball = Drop({-4.9f, 0.9f}, {0.0f, 24.0f});
    bool upstairs = false;
    for (int i = 0; i < 90 && !upstairs; ++i) {
        Step(1, 1.0 / 30.0);
        upstairs = ball->gameObject()->layer() == GD::Layers::SecondFloorBall;
    }
    ASSERT_TRUE(upstairs);
    StepSeconds(0.2, 1.0 / 30.0);
    EXPECT_TRUE(board->SecondFloorRoot->activeInHierarchy());
}

}  // namespace
}  // namespace orvane
