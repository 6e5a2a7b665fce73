#include "game/board/SeatController.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/board/Seat.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/core/HelperMethods.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardStateManager.h"
#include "game/table/GameLogic2d.h"
#include "game/table/ScoreManager.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/MissionOverlay.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"
#include "tests/game/support/BoardFixtures.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;
using BadgeType = GD::BadgeType;

// A board's theater: the scoring web (the mission manager with the theater as
// its one mission, menus and banner, ball generator, board state with the
// three seat sprites, effect pool), a second floor with a row of seats, the
// seat controller beside it on the board, and one ball to throw at them.
class SeatControllerTest : public testing_support::EngineTest {
protected:
    SeatControllerTest() {
        ResetAll();
        GD::ValidMissionTypes = {BadgeType::ClearTheater};
        content::RegisterEffects(rt().registry());
        engine::Physics2D::SetGravity({0.0f, 0.0f});
    }
    ~SeatControllerTest() override {
        runtime_.reset();
        ResetAll();
    }
    static void ResetAll() {
        game_test::ResetBoardStatics();
    }

    // `seats` seats on a second floor shown or hidden from the start.
    void BuildTheater(int seats, bool floorShown = true) {
        rt().BeginBuild();
        engine::Instantiate(*rt().registry().FindTemplate("Managers/PoolManager"));
        engine::GameObject* managers = Create("Managers");
        menus = managers->AddComponent<MenuLogic2d>();
        game_test::AddBadgePopUp(*menus);
        overlay = managers->AddComponent<MissionOverlay>();
        missions = managers->AddComponent<OrvaneMissionManager>();
        level = managers->AddComponent<SceneLevelManager>();
        managers->AddComponent<GameLogic2d>();
        managers->AddComponent<BallGenerator2d>();
        board = managers->AddComponent<BoardStateManager>();
        board->RedSeatSprite = &red;
        board->GoldenSeatSprite = &golden;
        board->BrokenSeatSprite = &broken;
        score = managers->AddComponent<ScoreManager>();

        floor = Create("SecondFloor");
        floor->SetActive(floorShown);
        engine::GameObject* row = Create("Seats", floor->transform());
        for (int i = 0; i < seats; ++i) {
            engine::GameObject* object = Create("Seat" + std::to_string(i), row->transform());
            object->transform()->SetPosition({2.0f * static_cast<float>(i), 0.0f, 0.0f});
            object->AddComponent<engine::SpriteRenderer>();
            object->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.6f});
            row_.push_back(object->AddComponent<Seat>());
        }
        controller = Create("SeatController")->AddComponent<SeatController>();
        controller->SeatsRoot = row->transform();

        ball = Create("Ball");
        ball->SetTag(std::string(GD::Tags::Ball));
        ball->transform()->SetPosition({0.0f, -50.0f, 0.0f});
        ball->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
        ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        rt().EndBuild();
        level->levelNumber = 10000;
        Step();
        engine::Time::SetTimeScale(1.0f);
    }

    Seat* SeatAt(int i) { return row_.at(static_cast<std::size_t>(i)); }

    // Every seat ordinary, whatever the draw gave.
    void MakeOrdinary() {
        for (Seat* seat : row_) {
            seat->IsGold = false;
            seat->spriteRenderer()->SetSprite(&red);
        }
    }

    // Throws the ball up into the seat and steps until the contact is
    // reported; true when the seat took the hit.
    bool Hit(Seat* seat) {
        const int before = seat->TimesHit();
        const engine::Vector3 at = seat->transform()->position();
        auto* body = ball->GetComponent<engine::Rigidbody2D>();
        body->SetPosition({at.x + 0.1f, at.y - 0.9f});
        body->SetVelocity({0.0f, 12.0f});
        for (int i = 0; i < 10 && seat->TimesHit() == before; ++i) Step(1, 0.02);
        // Out of the way until the next throw.
        body->SetPosition({0.0f, -50.0f});
        body->SetVelocity({0.0f, 0.0f});
        return seat->TimesHit() > before;
    }

    engine::Sprite* Shown(Seat* seat) { return seat->spriteRenderer()->sprite(); }
    bool Solid(Seat* seat) { return seat->collider2D()->enabled(); }

    engine::Sprite red{"RedSeat", 1, 1};
    engine::Sprite golden{"GoldenSeat", 1, 1};
    engine::Sprite broken{"BrokenSeat", 1, 1};
    MenuLogic2d* menus = nullptr;
    MissionOverlay* overlay = nullptr;
    OrvaneMissionManager* missions = nullptr;
    SceneLevelManager* level = nullptr;
    BoardStateManager* board = nullptr;
    ScoreManager* score = nullptr;
    SeatController* controller = nullptr;
    engine::GameObject* floor = nullptr;
    engine::GameObject* ball = nullptr;
    std::vector<Seat*> row_;
};

struct CompletionCase {
    const char* name;
    int balloonsUp;
    bool pendingReset;
    friend void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }
};

class SeatCompletionTest : public SeatControllerTest, public ::testing::WithParamInterface<CompletionCase> {};

// The last seat counted completes the mission: the reward through the
// multipliers, the stored mission counter, the banner with the theater's
// icon and the lanes line (it is the current mission), and the reset mark
// only when no theater balloon is left.
TEST_P(SeatCompletionTest, TheLastBrokenSeatCompletesTheTheater) {
    const CompletionCase& c = GetParam();
    BuildTheater(2);
    MakeOrdinary();
    ASSERT_EQ(missions->GetCurrentMission(), BadgeType::ClearTheater);
    ASSERT_EQ(OrvaneMissionManager::TheaterSeats, 2);
    OrvaneMissionManager::TheaterRelatedDroppers = c.balloonsUp;
    const int seatsBefore = OrvaneMissionManager::GetTotalSeats();
    const int theatersBefore = OrvaneMissionManager::GetClearTheater();
    const int hitPoints = ScoreManager::ApplyMultipliers(GD::BaseEnemyScore, BadgeType::ClearTheater);
    const int reward = ScoreManager::ApplyMultipliers(GD::TheatreReward, BadgeType::ClearTheater);

    ASSERT_TRUE(Hit(SeatAt(0)));
    StepSeconds(0.6);
    EXPECT_EQ(OrvaneMissionManager::TheaterSeats, 1);
    EXPECT_EQ(score->GetCurrentScore(), hitPoints);
    EXPECT_EQ(OrvaneMissionManager::GetClearTheater(), theatersBefore);

    ASSERT_TRUE(Hit(SeatAt(1)));
    // Broken at once, counted half a second later.
    EXPECT_EQ(Shown(SeatAt(1)), &broken);
    EXPECT_FALSE(Solid(SeatAt(1)));
    StepSeconds(0.4);
    EXPECT_EQ(OrvaneMissionManager::TheaterSeats, 1);
    StepSeconds(0.2);
    EXPECT_EQ(OrvaneMissionManager::TheaterSeats, 0);
    EXPECT_EQ(score->GetCurrentScore(), 2 * hitPoints + reward);
    EXPECT_EQ(OrvaneMissionManager::GetClearTheater(), theatersBefore + 1);
    EXPECT_EQ(OrvaneMissionManager::GetTotalSeats(), seatsBefore + 2);
    EXPECT_EQ(OrvaneMissionManager::IsTheaterPendingReset, c.pendingReset);

    // The first theater raises the badge: its pop-up stops the game half a
    // second later; the banner comes a second after the completion.
    const int bannersBefore = overlay->ShowCount();
    StepSeconds(0.6);
    EXPECT_EQ(menus->BadgeUnlockedPopUpType(), BadgeType::ClearTheater);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.3);
    EXPECT_EQ(overlay->ShowCount(), bannersBefore);
    for (int i = 0; i < 20 && overlay->ShowCount() == bannersBefore; ++i) Step(1, 0.02);
    ASSERT_EQ(overlay->ShowCount(), bannersBefore + 1);
    EXPECT_EQ(overlay->ShownText(), GlobalStrings::MissionCompleteTexts[static_cast<std::size_t>(BadgeType::ClearTheater)]);
    EXPECT_EQ(overlay->ShownIcon(), missions->GetTheatreIcon());
    EXPECT_EQ(overlay->ShownRewardText(), HelperMethods::FormatRewardText(reward, true));

    // A stray report with nothing left standing pays nothing more.
    controller->HitSeat();
    EXPECT_EQ(OrvaneMissionManager::TheaterSeats, 0);
    EXPECT_EQ(score->GetCurrentScore(), 2 * hitPoints + reward);
    EXPECT_EQ(OrvaneMissionManager::GetClearTheater(), theatersBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Balloons, SeatCompletionTest,
                         ::testing::Values(CompletionCase{"NoBalloonLeft", 0, true},
                                           CompletionCase{"ABalloonStillUp", 1, false}),
                         [](const ::testing::TestParamInfo<CompletionCase>& info) { return info.param.name; });

TEST_F(SeatControllerTest, AGoldenSeatTakesTwoHits) {
    BuildTheater(1);
    Seat* seat = SeatAt(0);
    seat->IsGold = true;
    const int hitPoints = ScoreManager::ApplyMultipliers(GD::BaseEnemyScore, BadgeType::ClearTheater);
    const int reward = ScoreManager::ApplyMultipliers(GD::TheatreReward, BadgeType::ClearTheater);

    ASSERT_TRUE(Hit(seat));
    EXPECT_EQ(Shown(seat), &red);
    EXPECT_TRUE(Solid(seat));
    EXPECT_TRUE(seat->IsHit);
    // For a moment it ignores hits.
    EXPECT_FALSE(Hit(seat));
    StepSeconds(0.3);
    EXPECT_EQ(score->GetCurrentScore(), hitPoints);
    EXPECT_FALSE(seat->IsHit);

    ASSERT_TRUE(Hit(seat));
    EXPECT_EQ(Shown(seat), &broken);
    EXPECT_FALSE(Solid(seat));
    EXPECT_EQ(OrvaneMissionManager::TheaterSeats, 1);
    StepSeconds(0.6);
    EXPECT_EQ(OrvaneMissionManager::TheaterSeats, 0);
    EXPECT_EQ(score->GetCurrentScore(), 2 * hitPoints + reward);
}

TEST_F(SeatControllerTest, OnlyABallWithAContactBreaksASeat) {
    BuildTheater(1);
    MakeOrdinary();
    ball->SetTag("ASTEROID");
    EXPECT_FALSE(Hit(SeatAt(0)));
    EXPECT_TRUE(Solid(SeatAt(0)));
    EXPECT_EQ(score->GetCurrentScore(), 0);
}

// The second floor is hidden when the board is built: its seats do not wake
// until it is shown, yet the theater counts them from the first frame, and
// once shown they are not counted a second time.
TEST_F(SeatControllerTest, SeatsOnAHiddenFloorAreCountedOnce) {
    BuildTheater(3, false);
    EXPECT_EQ(controller->TotalSeats(), 3);
    EXPECT_EQ(OrvaneMissionManager::TheaterSeats, 3);

    board->SecondFloorRoot = floor;
    board->FadeInSecondFloor();
    Step(2);
    EXPECT_EQ(controller->TotalSeats(), 3);
    EXPECT_EQ(controller->Seats.size(), 3u);
    EXPECT_EQ(OrvaneMissionManager::TheaterSeats, 3);
    for (Seat* seat : row_) EXPECT_TRUE(Solid(seat));
}

// Showing the second floor brings the seats back only while the theater is
// marked for a reset, and clears the mark.
TEST_F(SeatControllerTest, ShowingTheFloorResetsTheTheaterOnlyWhenMarked) {
    BuildTheater(2);
    board->SecondFloorRoot = floor;
    MakeOrdinary();
    OrvaneMissionManager::TheaterRelatedDroppers = 1;
    ASSERT_TRUE(Hit(SeatAt(0)));
    ASSERT_TRUE(Hit(SeatAt(1)));
    StepSeconds(0.6);
    ASSERT_EQ(OrvaneMissionManager::TheaterSeats, 0);
    ASSERT_FALSE(OrvaneMissionManager::IsTheaterPendingReset);

    board->EnableSecondFloorRoot();
    EXPECT_FALSE(Solid(SeatAt(0)));
    EXPECT_EQ(OrvaneMissionManager::TheaterSeats, 0);

    // The last theater balloon pops: the balloons mark the reset.
    OrvaneMissionManager::IsTheaterPendingReset = true;
    board->EnableSecondFloorRoot();
    EXPECT_FALSE(OrvaneMissionManager::IsTheaterPendingReset);
    EXPECT_EQ(OrvaneMissionManager::TheaterSeats, 2);
    EXPECT_EQ(controller->CurrentSeats(), 2);
    for (Seat* seat : row_) {
        EXPECT_TRUE(Solid(seat));
        EXPECT_FALSE(seat->IsHit);
        EXPECT_EQ(seat->TimesHit(), 0);
        EXPECT_EQ(Shown(seat), seat->IsGold ? &golden : &red);
    }
}

TEST(SeatDrawTest, GoldenSeatsGrowWithTheBoardLevel) {
    struct Case {
        int draw;
        int baseState;
        bool golden;
    } cases[] = {{80, 0, false}, {81, 0, true}, {99, 0, true}, {60, 1, false}, {61, 1, true},
                 {40, 2, false}, {41, 2, true}, {20, 3, false}, {21, 3, true},  {0, 3, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Seat::IsGoldenDraw(c.draw, c.baseState), c.golden) << c.draw << " at state " << c.baseState;
}

}  // namespace
}  // namespace orvane
