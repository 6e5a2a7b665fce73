/*
 * Drives stars through placement, collection, mission payout and return by stepping simulated
 * time, then reads the controller's counts, the score and the mission counters after each stretch.
 * Spawn points turn into stars a moment apart, so a test has to step time before it can look for
 * them. Passing a ball collects a star, and collecting the last counted one pays the mission and
 * later brings the stars back. Second-floor stars join the count only once their floor has been
 * shown, so several tests switch that floor through the board state manager. The last test checks
 * the placed stars on the real board instead of a built one.
 */
#include "game/board/StarController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Content.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/BoardStateManager.h"
#include "tests/game/board/StarTestKit.h"
#include "tests/game/support/BoardFixtures.h"

namespace star_test {
namespace {

using orvane::BoardStateManager;
using orvane::OrvaneMissionManager;

class StarControllerTest : public StarBoardTest {
protected:
    // A board state manager that shows and hides `secondFloor_`.
    BoardStateManager* AddBoardState() {
        auto* state = Create("BoardStateManager")->AddComponent<BoardStateManager>();
        state->SecondFloorRoot = secondFloor_;
        return state;
    }
    // Two stars on the lower floor and one on the second floor, all placed.
    void PlaceThreeStars() {
        AddController();
        AddSpawnPoint({-2.0f, 0.0f, 0.0f}, false);
        AddSpawnPoint({2.0f, 0.0f, 0.0f}, false);
        AddSpawnPoint({0.0f, 6.0f, 0.0f}, true);
        // One second is ample for three placements 0.2 s apart. The assertion below returns from
        // this function on failure, which is why the helper has to be void.
        StepSeconds(1.0, 0.02);
        ASSERT_EQ(PlacedStars().size(), 3u);
    }
    // The lower-floor stars first, then the second floor's.
    std::vector<Star2d*> LowerThenUpper() const {
        std::vector<Star2d*> stars = PlacedStars();
        // A stable partition keeps the placement order within each floor. After PlaceThreeStars,
        // indices 0 and 1 are therefore lower stars and index 2 is the upper one.
        std::stable_partition(stars.begin(), stars.end(), [](const Star2d* s) { return !s->IsSecondFloor; });
        return stars;
    }
    // A star counts as back only when its collected flag is cleared and its graphics are active
    // again, so a half-finished return gives false. An empty list gives true.
    static bool AllBack(const std::vector<Star2d*>& stars) {
        for (const Star2d* star : stars)
            if (star->isCollected || !star->StarGraphics->activeSelf()) return false;
        return true;
    }
};

TEST_F(StarControllerTest, SpawnPointsPlaceTheirStarsOneAfterAnotherEvenUnderAHiddenFloor) {
    secondFloor_->SetActive(false);
    StarController* controller = AddController();
    AddSpawnPoint({-3.0f, 0.0f, 0.0f}, false);
    AddSpawnPoint({0.0f, 0.0f, 0.0f}, false);
    AddSpawnPoint({3.0f, 0.0f, 0.0f}, false);
    AddSpawnPoint({-2.0f, 7.0f, 0.0f}, true, {"UpLeft"});
    AddSpawnPoint({2.0f, 7.0f, 0.0f}, true, {"UpRight"});

    // One more star every 0.2 s from the board's first frame.
    const struct {
        // Moments are measured from the start and fall midway between placements, so the rounding
        // of 0.02 s steps cannot shift a count. The entry at 2.0 s shows that no sixth star
        // follows.
        double at;
        std::size_t stars;
    } timeline[] = {{0.1, 0}, {0.3, 1}, {0.5, 2}, {0.7, 3}, {0.9, 4}, {1.1, 5}, {2.0, 5}};
    double now = 0.0;
    for (const auto& moment : timeline) {
        // StepSeconds takes a duration, so the absolute moment is turned into the time still to
        // go: from 0.1 to 0.3 it steps 0.2 s.
        StepSeconds(moment.at - now, 0.02);
        now = moment.at;
        EXPECT_EQ(PlacedStars().size(), moment.stars) << "at " << moment.at << " s";
    }
    // The hidden floor's stars wait to be counted until it first shows.
    EXPECT_EQ(controller->GetCurrentStars(), 3);
    EXPECT_EQ(controller->GetTotalStars(), 3);
    // This counter covers second-floor stars still to be collected and includes them while their
    // floor is hidden, unlike the two totals above.
    EXPECT_EQ(StarController::TheaterRelatedStars, 2);
    EXPECT_TRUE(board_->GetComponentsInChildren<StarSpawnPoint>(true).empty()) << "spawn points stay after placing";

    // Each star took its spawn point's place, layer, drawing and ids.
    const std::vector<Star2d*> stars = PlacedStars();
    int upper = 0;
    for (const Star2d* star : stars) {
        // Stars hang under the controller, not under their floor, so hiding the floor does not
        // hide them through the hierarchy. That is why an upper star must itself be inactive, as
        // checked below.
        EXPECT_EQ(star->transform()->parent(), controller->transform());
        EXPECT_EQ(star->Material, material_);
        if (!star->IsSecondFloor) {
            EXPECT_TRUE(star->gameObject()->activeSelf());
            EXPECT_EQ(star->gameObject()->layer(), GlobalDeclarations::Layers::SceneObjects);
            EXPECT_EQ(star->StarGraphics->GetComponent<engine::MeshRenderer>()->sortingLayerName(),
                      GlobalDeclarations::SortingLayers::BoardElements);
            continue;
        }
        ++upper;
        EXPECT_FALSE(star->gameObject()->activeSelf()) << "a second-floor star shows before its floor";
        EXPECT_EQ(star->gameObject()->layer(), GlobalDeclarations::Layers::SecondFloor);
        EXPECT_EQ(star->StarGraphics->GetComponent<engine::MeshRenderer>()->sortingOrder(), 7);
        // The two upper stars stand at x = -2 and x = 2; the absolute value lets one check fit
        // both, whichever comes first.
        EXPECT_NEAR(std::abs(star->transform()->position().x), 2.0f, 1e-4f);
        EXPECT_NEAR(star->transform()->position().y, 7.0f, 1e-4f);
        ASSERT_EQ(star->MatchingObjectiveIds.size(), 1u);
    }
    // Without this count the upper-floor checks could be skipped unnoticed if no star were marked
    // as second floor.
    EXPECT_EQ(upper, 2);
}

TEST_F(StarControllerTest, TheLastStarCompletesTheMissionAndEveryStarComesBack) {
    BoardStateManager* state = AddBoardState();
    PlaceThreeStars();
    // The floor is shown before the first round so that its star is counted and the mission needs
    // all three.
    state->FadeInSecondFloor();
    Step(1, 0.02);
    const std::vector<Star2d*> stars = LowerThenUpper();
    StarController* controller = StarController::Instance.Get();

    // The second round proves that returned stars can be collected and can complete the mission
    // again. Mission counters accumulate, so round 2 expects 2 completions and 6 stars in total,
    // while the score is compared with its value at the start of the round.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int scoreBefore = Score();
        PassBall(stars[0]);
        PassBall(stars[1]);
        StepSeconds(0.6, 0.02);
        EXPECT_EQ(controller->GetCurrentStars(), 1);
        EXPECT_EQ(Score(), scoreBefore + 2 * StarPoints());

        // The last one pays its points at once and the mission half a second later.
        PassBall(stars[2]);
        EXPECT_EQ(Score(), scoreBefore + 3 * StarPoints());
        EXPECT_EQ(OrvaneMissionManager::GetCollectStars(), round - 1);
        StepSeconds(0.5, 0.02);
        EXPECT_EQ(controller->GetCurrentStars(), 0);
        EXPECT_EQ(OrvaneMissionManager::GetCollectStars(), round);
        EXPECT_EQ(Score(), scoreBefore + 3 * StarPoints() + MissionReward());
        EXPECT_EQ(OrvaneMissionManager::GetTotalStars(), 3 * round);
        for (const Star2d* star : stars) EXPECT_FALSE(star->StarExplosion->activeSelf());

        // Back 3 s after the mission, not before, and a ball takes them again.
        StepSeconds(2.8, 0.02);
        EXPECT_FALSE(AllBack(stars));
        StepSeconds(0.4, 0.02);
        EXPECT_TRUE(AllBack(stars));
        EXPECT_EQ(controller->GetCurrentStars(), 3);
        EXPECT_EQ(StarController::TheaterRelatedStars, 1);
        EXPECT_EQ(Score(), scoreBefore + 3 * StarPoints() + MissionReward()) << "the mission paid twice";
    }
}

TEST_F(StarControllerTest, LowerFloorStarsCompleteTheMissionUntilTheSecondFloorFirstShows) {
    BoardStateManager* state = AddBoardState();
    // Hidden before any star is placed, so the upper star has never been shown when the lower two
    // are collected.
    secondFloor_->SetActive(false);
    PlaceThreeStars();
    StarController* controller = StarController::Instance.Get();
    const std::vector<Star2d*> stars = LowerThenUpper();
    EXPECT_EQ(controller->GetTotalStars(), 2) << "the hidden floor's star counted before its floor showed";

    PassBall(stars[0]);
    PassBall(stars[1]);
    StepSeconds(1.0, 0.02);
    EXPECT_EQ(controller->GetCurrentStars(), 0);
    EXPECT_EQ(OrvaneMissionManager::GetCollectStars(), 1) << "the lower floor's stars could not complete it";

    // The floor shows for the first time: its star joins, once, and the next
    // round needs it too.
    state->FadeInSecondFloor();
    Step(2, 0.02);
    ASSERT_TRUE(stars[2]->gameObject()->activeInHierarchy());
    EXPECT_EQ(controller->GetTotalStars(), 3);
    // Hiding and showing the floor again must not add its star a second time, so the total stays
    // at 3.
    state->DisableSecondFloor();
    state->FadeInSecondFloor();
    Step(2, 0.02);
    EXPECT_EQ(controller->GetTotalStars(), 3);
    // Long enough for the return that follows the first mission; the refilled count then includes
    // the upper star.
    StepSeconds(3.0, 0.02);
    EXPECT_EQ(controller->GetCurrentStars(), 3);
}

TEST_F(StarControllerTest, ACollectedSecondFloorStarStaysHiddenWhenTheFloorShowsAgain) {
    BoardStateManager* state = AddBoardState();
    PlaceThreeStars();
    state->FadeInSecondFloor();
    Step(1, 0.02);
    Star2d* upper = LowerThenUpper()[2];
    ASSERT_TRUE(upper->IsSecondFloor);
    // Only the upper star is taken. Two lower ones remain, so the mission does not complete and no
    // return is due that could bring this star back during the test.
    PassBall(upper);
    StepSeconds(0.6, 0.02);

    ASSERT_TRUE(upper->isCollected);
    // The star is listed among the second floor's objects, which is how switching the floor
    // reaches it although it is not the floor's child.
    ASSERT_EQ(state->SecondFloorObjects.size(), 1u);
    state->DisableSecondFloor();
    EXPECT_FALSE(upper->gameObject()->activeSelf());
    state->FadeInSecondFloor();
    EXPECT_FALSE(upper->gameObject()->activeSelf());
    EXPECT_EQ(StarController::TheaterRelatedStars, 0);
}

TEST_F(StarControllerTest, WithoutAControllerOrTemplateNoStarIsPlaced) {
    // No controller: the spawn point still goes.
    AddSpawnPoint({0.0f, 0.0f, 0.0f}, false);
    StepSeconds(0.5, 0.02);
    EXPECT_TRUE(board_->GetComponentsInChildren<StarSpawnPoint>(true).empty());
    EXPECT_EQ(StarController::Instance.Get(), nullptr);

    // A controller without a template: nothing placed, a warning, no crash.
    StarController* controller = AddController();
    // Cleared before any time is stepped, so the spawn point finds a controller but nothing to
    // copy.
    controller->StarPrefab = nullptr;
    AddSpawnPoint({0.0f, 0.0f, 0.0f}, false);
    StepSeconds(0.5, 0.02);
    EXPECT_TRUE(controller->Stars.empty());
    EXPECT_TRUE(LogContains("no star template"));
    // Reporting a collected star when none are counted must neither take the count below 0 nor
    // complete the mission.
    controller->CollectStar();
    EXPECT_EQ(controller->GetCurrentStars(), 0);
    EXPECT_EQ(OrvaneMissionManager::GetCollectStars(), 0);
}

// The real board: the lower floor's stars count once the table stands; the
// second floor's wait, hidden, for their floor.
class StarBoardSceneTest : public game_test::RealBoardTest {};

TEST_F(StarBoardSceneTest, TheBoardCarriesSixStarsOnTheirFloors) {
    ASSERT_TRUE(LoadBoard());
    StepSeconds(2.0, 1.0 / 30.0);

    StarController* controller = StarController::Instance.Get();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetTotalStars(), 4);
    EXPECT_EQ(controller->GetCurrentStars(), 4);
    // Passing true takes in inactive objects. The two upper stars are still hidden, so the search
    // finds 6 while the controller counts 4.
    const std::vector<Star2d*> placed = controller->gameObject()->GetComponentsInChildren<Star2d>(true);
    EXPECT_EQ(placed.size(), 6u);

    const struct {
        float x, y;
        bool secondFloor;
    } expected[] = {{0.0f, 4.4f, false},   {-4.3f, -2.9f, false}, {4.3f, -2.9f, false},
                    {-6.75f, 5.0f, false}, {-2.3f, 7.6f, true},   {2.3f, 7.6f, true}};
    for (const auto& place : expected) {
        SCOPED_TRACE(std::to_string(place.x) + ", " + std::to_string(place.y));
        const Star2d* found = nullptr;
        for (const Star2d* star : placed) {
            const Vector3 at = star->transform()->position();
            // Stars are matched by position within 0.01 rather than by index, so the test does not
            // depend on the order of placement.
            if (std::abs(at.x - place.x) < 0.01f && std::abs(at.y - place.y) < 0.01f) found = star;
        }
        // Stops here if no star stands at this spot, because the checks below dereference the
        // pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->IsSecondFloor, place.secondFloor);
        EXPECT_EQ(found->gameObject()->layer(), place.secondFloor ? GlobalDeclarations::Layers::SecondFloor
                                                                  : GlobalDeclarations::Layers::SceneObjects);
        EXPECT_EQ(found->StarGraphics->GetComponent<engine::MeshRenderer>()->sortingLayerName(),
                  place.secondFloor ? GlobalDeclarations::SortingLayers::SecondFloor
                                    : GlobalDeclarations::SortingLayers::BoardElements);
        EXPECT_NE(found->Material, nullptr);
    }
}

}  // namespace
}  // namespace star_test
