/*
 * Tests balloons that carry one letter of a word and tell the mission manager when a ball pops
 * them. Tests that count letters build the managers first, then the balloons, and step a frame so
 * that the balloons register. Hit then throws a real ball through the physics, and the test
 * compares the balloon's own state with the manager's counters.
 */
#include "game/board/Dropper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/missions/OrvaneMissionManager.h"
#include "tests/game/board/Bumper2dTestKit.h"

namespace bumper_test {
namespace {

using orvane::Dropper;
using orvane::OrvaneMissionManager;

class DropperTest : public HitTargetTest {
protected:
    // A balloon at x with its label and plate, registered on its first frame.
    Dropper* MakeBalloon(float x, const std::string& letter, bool theater) {
        GameObject* balloon = Create("Balloon" + letter);
        // Kept inactive until the children and fields are in place, so that the balloon wakes with
        // its label, plate and letter already there.
        balloon->SetActive(false);
        balloon->transform()->SetPosition({x, 0.0f, 0.0f});
        balloon->AddComponent<engine::CircleCollider2D>()->SetRadius(0.42f);
        Create("ActivatedCharacter", balloon->transform())->AddComponent<engine::TextMesh>();
        Create("Background", balloon->transform())->AddComponent<engine::SpriteRenderer>();
        Create("DropperGraphics", balloon->transform());
        auto* dropper = balloon->AddComponent<Dropper>();
        dropper->Text = letter;
        dropper->IsTheaterRelated = theater;
        balloon->SetActive(true);
        return dropper;
    }

    // Throws the ball straight down onto the balloon.
    void Hit(Dropper* balloon) {
        // The ball starts 1.2 above the centre of a balloon of radius 0.42 and moves down at 8
        // units a second, so it needs less than 0.1 s to reach it.
        engine::CircleCollider2D* ball = Ball(balloon->transform()->position() + Vector3(0.0f, 1.2f, 0.0f), {0.0f, -8.0f});
        FixedSteps(20);
        engine::Destroy(ball->gameObject());
        Step();
    }

    static bool PlateShown(Dropper* balloon) {
        return balloon->transform()->Find("Background")->gameObject()->activeSelf();
    }
};

TEST_F(DropperTest, WakesWithItsLetterAndHiddenPlate) {
    BuildManagers();
    Dropper* balloon = MakeBalloon(0.0f, "V", false);
    auto* label = balloon->transform()->Find("ActivatedCharacter")->gameObject()->GetComponent<engine::TextMesh>();
    EXPECT_EQ(label->text(), "V");
    EXPECT_FALSE(PlateShown(balloon));
}

TEST_F(DropperTest, TheLastLetterResetsTheWordAndReArmsEveryBalloon) {
    BuildManagers();
    // Three letters, two of them for the theater: the two counters start at 3 and 2, so a mix-up
    // between them would show.
    std::vector<Dropper*> word = {MakeBalloon(-3.0f, "O", true), MakeBalloon(0.0f, "R", false),
                                  MakeBalloon(3.0f, "V", true)};
    Step();
    ASSERT_EQ(missions->TotalLetters(), 3);
    EXPECT_EQ(OrvaneMissionManager::TheaterRelatedDroppers, 2);

    Hit(word[0]);
    Hit(word[1]);
    EXPECT_TRUE(word[0]->IsHit());
    EXPECT_TRUE(PlateShown(word[0]));
    EXPECT_FALSE(word[0]->collider2D()->enabled()) << "a popped balloon takes no more contacts";
    // O and R are popped, and just O belongs to the theater: the letters go from 3 to 1 and the
    // theater count from 2 to 1.
    EXPECT_EQ(missions->CurrentLetters(), 1);
    EXPECT_EQ(OrvaneMissionManager::TheaterRelatedDroppers, 1);

    Hit(word[2]);
    ASSERT_TRUE(word[2]->IsHit());
    // The count rests at 0 while the reset is pending; the balloons are re-armed by the delayed
    // call, not by the hit itself.
    EXPECT_EQ(missions->CurrentLetters(), 0);
    EXPECT_TRUE(missions->IsInvoking("ResetLettersDelayed"));
    StepSeconds(0.8, 0.02);  // the word's reset runs half a second after the last letter
    for (Dropper* balloon : word) {
        EXPECT_FALSE(balloon->IsHit());
        EXPECT_FALSE(PlateShown(balloon));
        EXPECT_TRUE(balloon->collider2D()->enabled());
    }
    EXPECT_EQ(missions->CurrentLetters(), 3);
    EXPECT_EQ(OrvaneMissionManager::TheaterRelatedDroppers, 2) << "re-armed theater balloons count again";

    // And they can be popped again.
    Hit(word[1]);
    EXPECT_TRUE(word[1]->IsHit());
    EXPECT_EQ(missions->CurrentLetters(), 2);
}

TEST_F(DropperTest, LastTheaterBalloonMarksTheSeatsForResetOnlyWhenNoSeatStands) {
    struct Case {
        const char* name;
        int seatsStanding;
        bool pending;
    };
    const Case cases[] = {{"every seat broken", 0, true}, {"seats still standing", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildManagers();
        Dropper* theater = MakeBalloon(0.0f, "O", true);
        // A second letter keeps the word incomplete, 2 down to 1, so the word's reset does not
        // re-arm the theater balloon and raise the counter checked below.
        MakeBalloon(5.0f, "R", false);
        Step();
        OrvaneMissionManager::TheaterSeats = c.seatsStanding;
        // Starts as the opposite of the expected value, so the check passes only if popping the
        // balloon writes the flag in both cases.
        OrvaneMissionManager::IsTheaterPendingReset = !c.pending;
        Hit(theater);
        EXPECT_EQ(OrvaneMissionManager::TheaterRelatedDroppers, 0);
        EXPECT_EQ(OrvaneMissionManager::IsTheaterPendingReset, c.pending);
        engine::Destroy(missions->transform()->root()->gameObject());
        Step();
    }
}

// BuildManagers is left out on purpose: the balloon is a theater one, so a count of 0 shows that
// it skipped registering.
TEST_F(DropperTest, WithoutABoardStateItNeitherRegistersNorCounts) {
    Dropper* balloon = MakeBalloon(0.0f, "O", true);
    Step();
    EXPECT_EQ(OrvaneMissionManager::TheaterRelatedDroppers, 0);
    EXPECT_FALSE(balloon->IsInvoking("InflateBalloon"));
}

TEST_F(DropperTest, MissionChangeHidesThePoppedBalloonsIndicatorOnlyForLetters) {
    BuildManagers();
    Dropper* balloon = MakeBalloon(0.0f, "O", false);
    // One of the two letters stays whole, so popping the first does not complete the word and
    // start its reset.
    MakeBalloon(5.0f, "R", false);
    GameObject* indicator = Create("Indicator");
    balloon->AssociatedIndicator = indicator;
    Step();
    balloon->MissionChanged(BadgeType::ActivateLetters);
    EXPECT_TRUE(indicator->activeSelf()) << "a whole balloon keeps its indicator";
    Hit(balloon);
    EXPECT_FALSE(indicator->activeSelf()) << "popping hides it";
    // Shown again by hand, so that the next two calls tell the badges apart: CollectStars leaves
    // it on, ActivateLetters turns it off.
    indicator->SetActive(true);
    balloon->MissionChanged(BadgeType::CollectStars);
    EXPECT_TRUE(indicator->activeSelf());
    balloon->MissionChanged(BadgeType::ActivateLetters);
    EXPECT_FALSE(indicator->activeSelf());
}

}  // namespace
}  // namespace bumper_test
