// The targets-then-worm cycle on the real open-ended board: what the board
// carries, the timeline of a finished set and of a beaten worm, the worm
// that a spawn zone brings, and the worm's shape at each targets level.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/CollateralDamageManager.h"
#include "game/enemies/DeformablePiece.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/PiecedEnemyController.h"
#include "game/enemies/SectionedMovementPath.h"
#include "game/enemies/ShootingTarget.h"
#include "game/enemies/ShootingTargetGroup.h"
#include "game/enemies/WormSpawnPoint.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/ScoreManager.h"
#include "game/ui/MenuLogic2d.h"
#include "tests/game/support/BoardFixtures.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;

// Works on the complete level board from LevelBoardTest. The group, the score and the missions are
// reached through their static instances, which are there once the base SetUp has run.
class TargetCycleBoardTest : public game_test::LevelBoardTest {
protected:
    void SetUp() override {
        LevelBoardTest::SetUp();
        group = ShootingTargetGroup::Instance.Get();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use group
        // without checking it again.
        ASSERT_NE(group, nullptr);
        // The first set has risen and taken hits since 0.1 s later.
        StepSeconds(0.8);
    }

    std::vector<ShootingTarget*> Raised() const {
        std::vector<ShootingTarget*> up;
        // Entries are references that can read as null once a target is gone, so each is checked
        // before its collider is asked. The result is a fresh list that stays unchanged while
        // targets fall.
        for (const auto& entry : group->Targets())
            if (ShootingTarget* target = entry.Get(); target && target->collider2D()->enabled()) up.push_back(target);
        return up;
    }

    // Every raised target falls as a hit leaves it.
    void KnockDownTheSet() {
        // No ball is involved: each target is reported to the group, marked as hit and sent down
        // by hand. The report for the last one brings the count to 0 and starts the hand-over, so
        // the time in the tests runs from this call.
        for (ShootingTarget* target : Raised()) {
            group->NotifyTargetDown();
            target->SetIsHit(true);
            target->PlayAnimationDown();
        }
    }

    // A ball drifting slowly up the open right flank, clear of the worm's route.
    Ball2d* FloatingBall() {
        BallGenerator2d* generator = BallGenerator2d::Instance.Get();
        Ball2d* ball = generator->SpawnBall({4.8f, 1.0f, 0.0f}, GD::PowerUps::NormalBall);
        // The position is written again after spawning so that the ball starts exactly here
        // whatever the spawn did with it. At 0.3 units per second without gravity it drifts less
        // than one unit during a hand-over, too little to run into anything that would disturb the
        // checks.
        ball->transform()->SetPosition({4.8f, 1.0f, 0.0f});
        ball->rigidbody2D()->SetGravityScale(0.0f);
        ball->rigidbody2D()->SetVelocity({0.0f, 0.3f});
        return ball;
    }

    // Game seconds of play, the player closing each badge pop-up at once
    // (the pop-up freezes the game while it shows).
    void Play(double seconds) {
        // The end is a point in game time, so frames in which the game stands still don't count as
        // play. The cap of 2000 frames, about 33 s at 60 per second, ends the loop if game time
        // never moves again. The small tolerance avoids an extra frame when the summed float time
        // lands just short of the end.
        const float end = engine::Time::time() + static_cast<float>(seconds);
        for (int frame = 0; frame < 2000 && engine::Time::time() < end - 1e-4f; ++frame) {
            MenuLogic2d* menus = MenuLogic2d::Instance.Get();
            // Closed before the step, so the frame that follows already moves game time on.
            if (menus && menus->IsPanelActive(MenuLogic2d::Panel::BadgeUnlocked)) menus->CloseBadgeUnlockedPopUp();
            Step(1, 1.0 / 60.0);
        }
    }

    int Score() const { return ScoreManager::Instance->GetCurrentScore(); }

    int WormsUnderTheGroup() const {
        int worms = 0;
        // Looks at direct children by name only. A worm placed anywhere else in the scene is not
        // counted.
        for (int i = 0; i < group->transform()->childCount(); ++i)
            worms += group->transform()->GetChild(i)->gameObject()->name() == GD::WormPrefab ? 1 : 0;
        return worms;
    }

    // Not owned: it points to the board's group and is null until SetUp has run.
    ShootingTargetGroup* group = nullptr;
};

TEST_F(TargetCycleBoardTest, TheBoardCarriesTheGroupItsTargetsAndTheEnemyManagers) {
    ASSERT_NE(EnemyManager::Instance.Get(), nullptr);
    EXPECT_NE(EnemyManager::Instance->ShootingTargetTemplate, nullptr);
    EXPECT_NE(CollateralDamageManager::Instance.Get(), nullptr);
    Ball2d* ball = FloatingBall();
    // The ball fills in its layer mask when it starts, so one frame has to pass before the mask is
    // read.
    Step();
    EXPECT_EQ(ball->InvaderLayerMask(), 1u << GD::Layers::Invader) << "a ball keeps the invaders' layers when it starts";
    EXPECT_EQ(group->transform()->position(), engine::Vector3(0.0f)) << "the worm comes at the group's origin";
    // TotalTargets counts what is registered with the group, standing or not, while CurrentTargets
    // counts what still has to fall. At the start of play the second is only 7.
    EXPECT_EQ(group->TotalTargets(), GD::MaxNumberOfTargets) << "a level-4 set raises every target";
    EXPECT_EQ(Raised().size(), 7u);
    EXPECT_EQ(ShootingTargetGroup::CurrentTargets, 7);
    for (const auto& entry : group->Targets()) {
        ShootingTarget* target = entry.Get();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->Group(), group);
        EXPECT_EQ(target->gameObject()->layer(), 0) << "on the lower floor: ramp balls pass over";
        const auto* skeleton = target->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
        ASSERT_NE(skeleton, nullptr);
        // Clips are chosen by name, colour plus "_up" for the rise, so each colour needs both.
        for (const char* name : {"green", "green_up", "yellow", "yellow_up", "pink", "pink_up", "blue", "blue_up"})
            EXPECT_NE(skeleton->skeletonData()->FindAnimation(name), nullptr) << name;
    }
    EXPECT_EQ(state->ColorChangingTargets.size(), static_cast<std::size_t>(GD::MaxNumberOfTargets));
    EXPECT_EQ(board->transform()->Find("BossHealth"), nullptr) << "the health bar is kept only on the boss level";

    std::vector<WormSpawnPoint*> zones = board->GetComponentsInChildren<WormSpawnPoint>(true);
    EXPECT_EQ(zones.size(), 3u);
    for (const WormSpawnPoint* zone : zones) {
        EXPECT_EQ(zone->AssignedTo.Get(), group);
        EXPECT_TRUE(zone->IsSpawn);
    }
}

// The last target falls at t = 0.
TEST_F(TargetCycleBoardTest, AFinishedSetPausesTheBallsPaysOnceAndBringsTheWorm) {
    Ball2d* ball = FloatingBall();
    KnockDownTheSet();
    EXPECT_EQ(ShootingTargetGroup::CurrentTargets, 0);
    EXPECT_EQ(OrvaneMissionManager::GetTotalTargets(), 7);
    // Stops just short of t = 1 to show that the last hit alone changes nothing yet: no fight, and
    // the balls still move.
    Play(0.95);
    EXPECT_FALSE(ShootingTargetGroup::IsFightingBoss);
    EXPECT_FALSE(ball->rigidbody2D()->isKinematic());
    // Read after the targets have fallen, so the difference measured later holds the payment for
    // the set and nothing earned before it. The expected reward is worked out at the same moment,
    // with the multipliers in force just before the payment.
    const int before = Score();
    const int reward = ScoreManager::ApplyMultipliers(GD::HitTargetsReward, GD::BadgeType::HitTargets);

    Play(0.1);  // t = 1
    EXPECT_TRUE(ShootingTargetGroup::IsFightingBoss);
    EXPECT_TRUE(ball->rigidbody2D()->isKinematic()) << "the balls stand for the hand-over";
    EXPECT_EQ(Score() - before, reward);
    EXPECT_EQ(OrvaneMissionManager::GetHitTargets(), 1);
    // For the second between t = 1 and t = 2 the fight is on but there is no worm, so code that
    // reads the fight flag can't rely on GetCurrentWorm.
    EXPECT_EQ(group->GetCurrentWorm(), nullptr);

    // Runs to t = 1.9, just before the worm arrives. A payment repeated during the wait would show
    // here as twice the reward.
    Play(0.85);
    EXPECT_EQ(Score() - before, reward) << "the set is paid once";
    EXPECT_TRUE(ball->rigidbody2D()->isKinematic());

    Play(0.15);  // t = 2
    engine::GameObject* worm = group->GetCurrentWorm();
    ASSERT_NE(worm, nullptr);
    EXPECT_EQ(worm->transform()->parent(), group->transform());
    EXPECT_EQ(ShootingTargetGroup::CurrentTargets, 1);
    EXPECT_FALSE(ball->rigidbody2D()->isKinematic()) << "moving again";
    // The worm is there and the balls move, but the group is still closed to hits; it opens about
    // half a second later.
    EXPECT_TRUE(group->ActivatingNextGroup);
    engine::Transform* head = worm->transform()->Find("BossController/Head");
    ASSERT_NE(head, nullptr);
    // The head needs this link to report its death to the group, which is how the fight ends.
    EXPECT_EQ(head->gameObject()->GetComponent<DeformablePiece>()->Manager.Get(), group);

    Play(0.55);  // t = 2.5
    EXPECT_FALSE(group->ActivatingNextGroup);
}

// The worm's head reports its death at t = 0.
TEST_F(TargetCycleBoardTest, ABeatenWormPaysRaisesTheLevelAndALargerSetInTheNextColour) {
    KnockDownTheSet();
    // Goes past t = 2.5, so the worm has arrived and the group is open to hits again.
    Play(2.6);
    ASSERT_NE(group->GetCurrentWorm(), nullptr);
    Play(0.5);
    // The same call a fallen target makes. During a fight the count is 1, so a single report ends
    // it, and the group then pays for the worm and not for a set.
    group->NotifyTargetDown();
    Play(0.95);
    const int before = Score();
    const int reward = ScoreManager::ApplyMultipliers(GD::WormReward, GD::BadgeType::DefeatWorm);
    Play(0.1);  // t = 1
    EXPECT_FALSE(ShootingTargetGroup::IsFightingBoss);
    EXPECT_EQ(OrvaneMissionManager::CurrentTargetsLevel, 2);
    EXPECT_EQ(OrvaneMissionManager::GetDefeatWorm(), 1);
    // State 0 is green and state 1 yellow, which is why the next set shows "yellow_up" below.
    EXPECT_EQ(ShootingTarget::GetAnimationState(), 1) << "the board's next colour";
    EXPECT_EQ(Score() - before, reward);
    EXPECT_TRUE(Raised().empty());

    Play(1.0);  // t = 2.05
    const std::vector<ShootingTarget*> up = Raised();
    // The set grows with the targets level: 7 at level 1, 14 at level 2.
    EXPECT_EQ(up.size(), 14u);
    EXPECT_EQ(ShootingTargetGroup::CurrentTargets, 14);
    EXPECT_TRUE(group->ActivatingNextGroup) << "hits wait until 0.1 s after the rise";
    ASSERT_FALSE(up.empty());
    const engine::TrackEntry* shown =
        up.front()->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>()->GetCurrent(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->animationName(), "yellow_up");
    Play(0.1);
    EXPECT_FALSE(group->ActivatingNextGroup);
}

TEST_F(TargetCycleBoardTest, AWormCalledInDuringTheHandOverIsTheFightsOnlyWorm) {
    KnockDownTheSet();
    Play(1.5);  // paid, the worm due in half a second
    ASSERT_TRUE(ShootingTargetGroup::IsFightingBoss);
    // Called at t = 1.5, half a second ahead of the worm the hand-over will bring. When that
    // moment comes, the group must find this worm and keep it instead of making a second one.
    group->SpawnWorm();
    engine::GameObject* worm = group->GetCurrentWorm();
    ASSERT_NE(worm, nullptr);
    StepSeconds(1.0);
    EXPECT_EQ(group->GetCurrentWorm(), worm);
    EXPECT_EQ(WormsUnderTheGroup(), 1);
    // The hand-over is finished by now, so this tests a plain second request while a worm lives.
    group->SpawnWorm();
    StepSeconds(0.1);
    EXPECT_EQ(group->GetCurrentWorm(), worm) << "a second worm is refused while one lives";
    EXPECT_EQ(WormsUnderTheGroup(), 1);
}

TEST_F(TargetCycleBoardTest, AWormSentAwayComesBackFreshThroughASpawnZone) {
    KnockDownTheSet();
    Play(2.1);
    engine::GameObject* first = group->GetCurrentWorm();
    ASSERT_NE(first, nullptr);
    // Sending the worm away is not a defeat: the count stays at 1 and the fight is still open, so
    // a new worm can be asked for at once. The pointer first is not read after this.
    group->DespawnWorm();
    EXPECT_EQ(group->GetCurrentWorm(), nullptr);
    EXPECT_EQ(ShootingTargetGroup::CurrentTargets, 1);
    group->SpawnWorm();
    EXPECT_NE(group->GetCurrentWorm(), nullptr);
    // Gives the old worm time to leave the scene, so the count of 1 covers the new worm alone.
    StepSeconds(0.1);
    EXPECT_EQ(WormsUnderTheGroup(), 1);
}

// The segments kept at a targets level. The rows follow level + 1 up to 7: level 6 gives 7, and
// level 9 gives 7 as well.
struct WormLevelCase {
    int targetsLevel;
    int kept;
};

class WormLevelTest : public game_test::LevelBoardTest, public ::testing::WithParamInterface<WormLevelCase> {};

// At targets level L the worm keeps L + 1 segments; only the tail-most kept
// one (the head, when it is alone) has lost its shield.
TEST_P(WormLevelTest, TheWormKeepsOneSegmentMoreThanTheLevelTailFirstOpen) {
    const WormLevelCase& c = GetParam();
    // Set before the worm is made, since the worm sizes itself by this level when it starts.
    OrvaneMissionManager::CurrentTargetsLevel = c.targetsLevel;
    const engine::Template* source = engine::Resources::Load(GD::WormPrefab);
    ASSERT_NE(source, nullptr);
    engine::GameObject* worm = engine::Instantiate(*source);
    // Two frames pass before the segments are looked at, so that the trimming has happened and the
    // references to dropped segments read as null.
    Step();
    Step();
    auto* controller = worm->GetComponentInChildren<PiecedEnemyController>(true);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->InitialPieces(), c.kept);
    std::vector<DeformablePiece*> alive;
    for (const auto& entry : controller->EnemyPieces)
        if (DeformablePiece* piece = entry.Get()) alive.push_back(piece);
    ASSERT_EQ(static_cast<int>(alive.size()), c.kept);
    EXPECT_TRUE(alive.front()->IsHeadPiece);
    // Pieces are listed from the head to the tail. With four kept, only index 3 is open and 0 to 2
    // are shielded.
    for (std::size_t i = 0; i < alive.size(); ++i)
        EXPECT_EQ(alive[i]->IsVulnerable, i + 1 == alive.size() && alive.size() > 1) << "segment " << i;
    EXPECT_TRUE(controller->IsLoadingBar()) << "held until the health bar has filled";
    StepSeconds(2.0);
    EXPECT_FALSE(controller->IsLoadingBar()) << "the fill clip's end runs FillComplete";
    ASSERT_NE(controller->PathController.Get(), nullptr);
    // With no segment lost the worm moves at its base speed; the fight test below sees this drop.
    EXPECT_FLOAT_EQ(controller->PathController->SpeedMultiplier, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, WormLevelTest,
                         ::testing::Values(WormLevelCase{1, 2}, WormLevelCase{3, 4}, WormLevelCase{6, 7},
                                           WormLevelCase{9, 7}),
                         [](const ::testing::TestParamInfo<WormLevelCase>& info) {
                             // The level is unique in each row, which keeps the generated test
                             // names distinct.
                             return "Level" + std::to_string(info.param.targetsLevel);
                         });

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// The real worm at targets level 1 (head and one body segment) beaten by
// balls on the real board.
class WormFightTest : public game_test::LevelBoardTest {
protected:
    void SetUp() override {
        LevelBoardTest::SetUp();
        // Set after the board is up, replacing whatever level it began with, and before the worm
        // is instantiated, which reads it.
        OrvaneMissionManager::CurrentTargetsLevel = 1;
        worm = engine::Instantiate(*engine::Resources::Load(GD::WormPrefab));
        controller = worm->GetComponentInChildren<PiecedEnemyController>(true);
        ASSERT_NE(controller, nullptr);
        StepSeconds(2.0);  // the health bar fills
        ASSERT_FALSE(controller->IsLoadingBar());
        head = worm->transform()->Find("BossController/Head")->gameObject()->GetComponent<DeformablePiece>();
        body = worm->transform()->Find("BossController/Segment1")->gameObject()->GetComponent<DeformablePiece>();
        ASSERT_NE(head, nullptr);
        ASSERT_NE(body, nullptr);
        // This worm is made directly and not by the group, so the link the group would set is set
        // by hand. Without it the head's death would not reach the group and the last test could
        // not see a target counted.
        head->Manager = ShootingTargetGroup::Instance.Get();
    }

    // A fast ball without gravity, from the side of the segment away from
    // the head (or from below, at the head), straight at it.
    void Shoot(DeformablePiece* piece) {
        const engine::Vector3 at = piece->transform()->position();
        engine::Vector3 away{0.0f, -1.0f, 0.0f};
        if (piece != head) {
            // Coming from the side away from the head keeps the head out of the ball's way. If
            // both are at almost the same place there is no direction to normalize, and the
            // default from below is kept.
            const engine::Vector3 fromHead = at - head->transform()->position();
            if (glm::length(fromHead) > 1e-3f) away = glm::normalize(fromHead);
        }
        const engine::Vector3 start = at + away * 1.2f;
        Ball2d* ball = BallGenerator2d::Instance->SpawnBall(start, GD::PowerUps::NormalBall);
        ball->transform()->SetPosition(start);
        ball->rigidbody2D()->SetGravityScale(0.0f);
        ball->rigidbody2D()->SetVelocity({-away.x * 25.0f, -away.y * 25.0f});
        // Ends as soon as the hit shows, or after 20 frames if the ball misses. A segment still
        // playing an earlier hit would end the loop before the ball had moved, which is why the
        // test waits 0.6 s between shots.
        for (int frame = 0; frame < 20 && !piece->IsPlayingHit(); ++frame) Step();
        // Taken out of play at once, so a rebound can't hit the worm again and each call gives one
        // hit at most.
        ball->gameObject()->SetActive(false);
    }

    engine::GameObject* worm = nullptr;
    PiecedEnemyController* controller = nullptr;
    DeformablePiece* head = nullptr;
    DeformablePiece* body = nullptr;
};

TEST_F(WormFightTest, TheWormLosesItsTailThenItsHeadAndCountsAsATargetDown) {
    // The tail is destroyed during the test. The reference then reads as null, while the plain
    // pointer body must not be used any more.
    engine::Ref<DeformablePiece> bodyRef(body);
    EXPECT_TRUE(body->IsVulnerable);
    EXPECT_FALSE(head->IsVulnerable);

    // A shielded head shrugs the ball off.
    Shoot(head);
    EXPECT_TRUE(head->IsPlayingHit());
    // The hit animation plays even on a shielded head, so only the unchanged life shows that the
    // shield held.
    EXPECT_EQ(head->Life, 3);
    StepSeconds(0.6);

    Shoot(body);
    ASSERT_TRUE(body->IsPlayingHit()) << "the ball met the tail";
    EXPECT_EQ(body->Life, 0);
    EXPECT_EQ(body->gameObject()->layer(), 27) << "a dying segment falls through everything";
    StepSeconds(1.6);
    EXPECT_EQ(bodyRef.Get(), nullptr) << "the tail is gone";
    EXPECT_FLOAT_EQ(controller->PathController->SpeedMultiplier, 0.9f) << "one segment lost";
    EXPECT_TRUE(head->IsVulnerable) << "its death opened the head's shield";

    // Taken after the tail has gone, so the rise by one can only come from the head.
    const int targetsBefore = OrvaneMissionManager::GetTotalTargets();
    // Three shots for the head's life of 3, now that its shield is open. The wait before each lets
    // the previous hit animation end.
    for (int hit = 0; hit < 3; ++hit) {
        StepSeconds(0.6);
        Shoot(head);
    }
    EXPECT_EQ(head->Life, 0);
    EXPECT_TRUE(PiecedEnemyController::IsDying);
    // Taken while the worm still exists, so its removal can be checked without touching the plain
    // pointer.
    engine::Ref<engine::GameObject> root(worm);
    StepSeconds(2.5);
    EXPECT_EQ(OrvaneMissionManager::GetTotalTargets(), targetsBefore + 1) << "the head's death is a target down";
    EXPECT_EQ(root.Get(), nullptr) << "the whole worm goes with its head";
}

}  // namespace
}  // namespace orvane
