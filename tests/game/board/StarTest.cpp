/*
 * Checks a star's life by moving physics bodies through its trigger and reading back the score,
 * the mission counters and the active state of its child objects. PlaceOneStar goes through the
 * controller and a spawn point, while the last test builds a star by hand with neither. Waits run
 * in steps of 0.02 s, so the tests compare simulated time with the star's delays.
 */
#include "game/board/Star2d.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/TrackEntry.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/missions/OrvaneMissionManager.h"
#include "tests/game/board/StarTestKit.h"

namespace star_test {
namespace {

using orvane::OrvaneMissionManager;

class StarTest : public StarBoardTest {
protected:
    // One lower-floor star, placed by the controller.
    Star2d* PlaceOneStar() {
        AddController();
        AddSpawnPoint({1.0f, 2.0f, 0.0f}, false, {"StarOne"});
        StepSeconds(0.4, 0.02);
        const std::vector<Star2d*> stars = PlacedStars();
        // Null unless exactly one star was placed, so callers assert on the result before they use
        // it.
        return stars.size() == 1 ? stars[0] : nullptr;
    }
    static std::string_view Playing(const Star2d* star) {
        const auto* skeleton = star->StarGraphics->GetComponent<engine::SkeletonAnimation>();
        const engine::TrackEntry* entry = skeleton ? skeleton->GetCurrent(0) : nullptr;
        return entry ? entry->animationName() : "<none>";
    }
};

TEST_F(StarTest, OnlyABallTakesAStarAndOnlyOnce) {
    Star2d* star = PlaceOneStar();
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(Playing(star), Star2d::IdleAnimation);
    EXPECT_FALSE(star->StarExplosion->activeSelf());

    // Something that is not a ball passes through.
    GameObject* rock = Create("Rock");
    rock->transform()->SetPosition(kParking);
    rock->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // Same body type and radius as the test ball, but without its tag and layer.
    rock->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    PassThrough(rock, star);
    EXPECT_FALSE(star->isCollected);
    EXPECT_EQ(Score(), 0);

    // The ball takes it: points at once, body out, burst in.
    PassBall(star);
    EXPECT_TRUE(star->isCollected);
    EXPECT_EQ(Score(), StarPoints());
    EXPECT_EQ(OrvaneMissionManager::GetTotalStars(), 1);
    EXPECT_FALSE(star->StarGraphics->activeSelf());
    EXPECT_TRUE(star->StarExplosion->activeSelf());
    EXPECT_EQ(StarController::Instance->GetCurrentStars(), 1) << "the controller is told 0.5 s later";

    // A second pass before it is back pays nothing.
    PassBall(star);
    EXPECT_EQ(Score(), StarPoints());
    EXPECT_EQ(OrvaneMissionManager::GetTotalStars(), 1);

    // The two passes took 8 steps, 0.16 s, so this ends about 0.66 s after the first touch.
    StepSeconds(0.5, 0.02);
    EXPECT_FALSE(star->StarExplosion->activeSelf());
}

TEST_F(StarTest, AWaitingStarChangesItsLoopButATakenOneStaysStillUntilItIsBack) {
    Star2d* star = PlaceOneStar();
    ASSERT_NE(star, nullptr);
    StepSeconds(10.5, 0.02);
    const std::string_view changed = Playing(star);
    // The choice is random, so either of the two other loops is accepted.
    EXPECT_TRUE(changed == Star2d::Idle2Animation || changed == Star2d::SpinAnimation) << changed;

    // Taken while the next change is pending: the star is the only one, so
    // the mission completes and brings it back 3.5 s after the pass.
    PassBall(star);
    const auto* skeleton = star->StarGraphics->GetComponent<engine::SkeletonAnimation>();
    // Copied into a string because Playing returns a view and the value is kept across many steps.
    const std::string before(Playing(star));
    // 150 steps are 3.0 s. With the 0.08 s of PassBall that is 3.08 s, still short of the 3.5 s
    // return; the 0.6 s below takes it to about 3.68 s.
    for (int i = 0; i < 150; ++i) {
        Step(1, 0.02);
        ASSERT_EQ(Playing(star), before) << "a random change played on a taken star";
    }
    ASSERT_NE(skeleton, nullptr);
    StepSeconds(0.6, 0.02);
    EXPECT_FALSE(star->isCollected);
    EXPECT_EQ(Playing(star), Star2d::IdleAnimation);
}

TEST_F(StarTest, ResetRestoresTheScalesAndReArmsTheStar) {
    Star2d* star = PlaceOneStar();
    ASSERT_NE(star, nullptr);
    PassBall(star);
    star->transform()->SetLocalScale({0.2f, 0.2f, 1.0f});
    star->StarGraphics->transform()->SetLocalScale({0.1f, 0.1f, 1.0f});
    // Both scales were spoiled first, so the 1.0 and 0.8 expected below, the values of the
    // template, can come only from Reset.
    star->Reset();
    EXPECT_FALSE(star->isCollected);
    EXPECT_EQ(star->transform()->localScale(), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(star->StarGraphics->transform()->localScale(), Vector3(0.8f, 0.8f, 1.0f));
    EXPECT_TRUE(star->StarGraphics->activeSelf());
    PassBall(star);
    EXPECT_TRUE(star->isCollected);
}

TEST_F(StarTest, AStarWithoutBodyOrControllerIsStillTakenAndScored) {
    GameObject* object = Create("BareStar");
    object->transform()->SetPosition({3.0f, 3.0f, 0.0f});
    auto* trigger = object->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(0.45f);
    trigger->SetIsTrigger(true);
    Star2d* star = object->AddComponent<Star2d>();
    // Called by hand, since there is no controller here to place the star.
    star->Spawn();  // nothing to show: no body
    Step(1, 0.02);
    PassBall(star);
    EXPECT_TRUE(star->isCollected);
    EXPECT_EQ(Score(), StarPoints());
    // Longer than the 0.5 s after which a taken star reports to its controller.
    StepSeconds(1.0, 0.02);  // the recycle finds no controller
    EXPECT_EQ(OrvaneMissionManager::GetCollectStars(), 0);
}

}  // namespace
}  // namespace star_test
