/*
 * Drives two kinds of trail frame by frame: one that leaves copies of an object behind and one
 * that keeps a list of ageing points. The copying trail passes its copies between two lists, Free
 * and InUse, and the tests follow them through placing, reuse and return. Both trails react during
 * a frame, so a test sets the position first and then runs a step. The number of frames times 0.02
 * s decides whether an animation or a point has run out.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"
#include "game/table/AnimatedTrailParticle.h"
#include "game/table/BallCustomTrail.h"
#include "game/table/ParticleBasedTrail.h"
#include "tests/game/table/Ball2dTestKit.h"

namespace {

using namespace table_test;
using orvane::BallCustomTrail;
using orvane::ParticleBasedTrail;

// Sorting order of the moving object itself. Copies are expected below it, the newest at 39 and
// the one before it at 38.
constexpr int kTrailOrder = 40;

class BallTrailTest : public TableTest {
protected:
    BallTrailTest() {
        // A copy that stays shown (nothing hides it) and one that hides
        // itself after its 0.1 s animation.
        rt().registry().AddTemplate("Test/StillCopy", [] {
            GameObject* copy = GameObject::Create("Copy");
            copy->AddComponent<engine::SpriteRenderer>();
            return copy;
        });
        engine::AnimatorController controller;
        controller.name = "Test/Puff";
        controller.Add(engine::AnimationClip("Puff", 0.1f));
        controller.defaultState = "Puff";
        rt().registry().Add<engine::AnimatorController>("Test/Puff", std::move(controller));
        rt().registry().AddTemplate("Test/AnimatedCopy", [] {
            GameObject* copy = GameObject::Create("Copy");
            copy->AddComponent<engine::SpriteRenderer>();
            copy->AddComponent<engine::Animator>()->SetController("Test/Puff");
            copy->AddComponent<orvane::AnimatedTrailParticle>();
            return copy;
        });
    }

    // A trail on a moving object, built the way a template builds it.
    ParticleBasedTrail* Trail(const char* copy, Vector3 at) {
        // The lambda keeps copy as a bare pointer, so callers must pass a string that outlives the
        // registered template; the tests pass literals. The position is held by value.
        rt().registry().AddTemplate("Test/Trail", [this, copy, at] {
            GameObject* object = GameObject::Create("Ball");
            object->transform()->SetPosition(at);
            object->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(kTrailOrder);
            auto* trail = object->AddComponent<ParticleBasedTrail>();
            trail->TrailParticle = rt().registry().FindTemplate(copy);
            trail->TrailColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
            return object;
        });
        return engine::Instantiate("Test/Trail", at, engine::QuaternionIdentity())->GetComponent<ParticleBasedTrail>();
    }

    // Get() is used unchecked here and in OrderOf, so the copy must still be alive.
    static Vector3 PositionOf(const engine::Ref<GameObject>& copy) { return copy.Get()->transform()->position(); }
    static int OrderOf(const engine::Ref<GameObject>& copy) {
        return copy.Get()->GetComponent<engine::SpriteRenderer>()->sortingOrder();
    }
};

TEST_F(BallTrailTest, FirstPlacementIsMeasuredFromTheOriginAndARestingBallPlacesNone) {
    ParticleBasedTrail* trail = Trail("Test/StillCopy", {2.0f, 0.0f, 0.0f});
    ASSERT_EQ(trail->Free().size(), 6u);
    for (const auto& copy : trail->Free()) EXPECT_FALSE(copy.Get()->activeSelf());

    // The object has not moved, but the first travel is measured from the origin, so standing at x
    // = 2 counts as a move of 2 and places a copy in the first frame.
    Step(1, 0.02);
    ASSERT_EQ(trail->InUse().size(), 1u);
    const engine::Ref<GameObject> first = trail->InUse().front();
    EXPECT_EQ(PositionOf(first), Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_TRUE(first.Get()->activeSelf());
    // Travel from the origin is along +x: no turn.
    EXPECT_NEAR(engine::AngleZ(first.Get()->transform()->rotation()), 0.0f, 1e-3f);
    EXPECT_EQ(first.Get()->GetComponent<engine::SpriteRenderer>()->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));

    // Moving less than 0.01 a frame places nothing.
    trail->transform()->SetPosition({2.005f, 0.0f, 0.0f});
    Step(3, 0.02);
    EXPECT_EQ(trail->InUse().size(), 1u);
}

TEST_F(BallTrailTest, CopiesTurnAlongTheTravelAndSinkInOrderAsTheyAge) {
    ParticleBasedTrail* trail = Trail("Test/StillCopy", {0.0f, 0.0f, 0.0f});
    // Starting at the origin gives no first travel, so the two moves make exactly two copies: up
    // turns the first by 90 degrees and left turns the second by 180.
    trail->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    Step(1, 0.02);
    trail->transform()->SetPosition({-1.0f, 1.0f, 0.0f});
    Step(1, 0.02);
    ASSERT_EQ(trail->InUse().size(), 2u);
    EXPECT_NEAR(engine::AngleZ(trail->InUse()[0].Get()->transform()->rotation()), 90.0f, 1e-3f);
    // A half turn may read as 180 or -180, which are the same direction, hence the absolute value.
    EXPECT_NEAR(std::fabs(engine::AngleZ(trail->InUse()[1].Get()->transform()->rotation())), 180.0f, 1e-3f);
    EXPECT_EQ(OrderOf(trail->InUse()[0]), kTrailOrder - 2);
    EXPECT_EQ(OrderOf(trail->InUse()[1]), kTrailOrder - 1);
}

TEST_F(BallTrailTest, WithEveryCopyInUseTheOldestJumpsToTheNewestPosition) {
    ParticleBasedTrail* trail = Trail("Test/StillCopy", {0.0f, 0.0f, 0.0f});
    // Six moves use up the six copies and leave Free empty, so the seventh move has to take one
    // from InUse.
    for (int i = 1; i <= 6; ++i) {
        trail->transform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        Step(1, 0.02);
    }
    ASSERT_EQ(trail->InUse().size(), 6u);
    ASSERT_TRUE(trail->Free().empty());
    // Taken before the seventh move, because that move sends this same object from the front of
    // the list to the back.
    const engine::Ref<GameObject> oldest = trail->InUse().front();

    trail->transform()->SetPosition({7.0f, 0.0f, 0.0f});
    Step(1, 0.02);
    ASSERT_EQ(trail->InUse().size(), 6u);
    EXPECT_EQ(trail->InUse().back().Get(), oldest.Get());
    EXPECT_EQ(PositionOf(oldest), Vector3(7.0f, 0.0f, 0.0f));
    EXPECT_EQ(OrderOf(oldest), kTrailOrder - 1);
}

TEST_F(BallTrailTest, TrailLengthAddsCopiesAndKeepsTheOnesInUse) {
    ParticleBasedTrail* trail = Trail("Test/StillCopy", {0.0f, 0.0f, 0.0f});
    trail->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    Step(1, 0.02);
    // The argument is the number of copies to add. The five free ones and the one in use stay and
    // three join them, so nine exist while TrailLength reports 3.
    trail->SetTrailLength(3);
    EXPECT_EQ(trail->TrailLength(), 3);
    EXPECT_EQ(trail->InUse().size(), 1u);
    EXPECT_EQ(trail->Free().size(), 5u + 3u);
}

TEST_F(BallTrailTest, AnimatedCopiesHideWhenTheirAnimationEndsAndReturnToTheRing) {
    ParticleBasedTrail* trail = Trail("Test/AnimatedCopy", {0.0f, 0.0f, 0.0f});
    trail->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    Step(1, 0.02);
    ASSERT_EQ(trail->InUse().size(), 1u);
    const engine::Ref<GameObject> copy = trail->InUse().front();
    // Two more frames are 0.04 s into a 0.1 s clip, so the copy is still shown; the six after them
    // pass its end. The object stands still meanwhile, so the return to Free needs no new
    // placement.
    Step(2, 0.02);
    EXPECT_TRUE(copy.Get()->activeSelf());
    Step(6, 0.02);
    EXPECT_FALSE(copy.Get()->activeSelf());
    EXPECT_TRUE(trail->InUse().empty());
    EXPECT_EQ(trail->Free().size(), 6u);
}

TEST_F(BallTrailTest, TemplateBallLeavesAnimatedSparksBehindIt) {
    GameObject* object = engine::Instantiate(content::kBallTemplate, {0.0f, 0.0f, 0.0f}, engine::QuaternionIdentity());
    auto* trail = object->transform()->Find("NormalSprite/BallTrail")->gameObject()->GetComponent<ParticleBasedTrail>();
    ASSERT_NE(trail, nullptr);
    // The frame at the origin is run apart, so that the three moves below account for the three
    // copies counted.
    Step(1, 0.02);
    for (int i = 1; i <= 3; ++i) {
        object->transform()->SetPosition({0.0f, 0.3f * static_cast<float>(i), 0.0f});
        Step(1, 0.02);
    }
    EXPECT_TRUE(trail->enabled());
    EXPECT_EQ(trail->InUse().size(), 3u);
    // Each spark hides itself after its animation and returns to the ring.
    Step(30, 0.02);
    EXPECT_TRUE(trail->InUse().empty());
    EXPECT_EQ(trail->Free().size(), 6u);

    // The sparks stay where they were left when the ball goes, then go too.
    const engine::Ref<GameObject> spark = trail->Free().front();
    // The spark being watched is a hidden, free one. It must outlive the ball by at least 0.1 s
    // and be gone after a further 1.2 s.
    engine::Destroy(object);
    Step(5, 0.02);
    EXPECT_TRUE(spark.IsAlive());
    Step(60, 0.02);
    EXPECT_FALSE(spark.IsAlive());
    EXPECT_EQ(GameObject::Find("BallTrail Sprite Trail"), nullptr);
}

// ---- Timed-point trail -----------------------------------------------------------

class BallCustomTrailTest : public TableTest {
protected:
    BallCustomTrail* Trail() {
        GameObject* object = Create("Trail");
        return object->AddComponent<BallCustomTrail>();
    }
};

TEST_F(BallCustomTrailTest, PointsFollowDistanceRulesAndExpire) {
    BallCustomTrail* trail = Trail();
    // The first frame starts the trail with two points. points[0] is the head, which follows the
    // object.
    Step(1, 0.02);
    EXPECT_EQ(trail->pointCnt, 2);

    // A short move drags the head; a long one adds a point.
    trail->transform()->SetPosition({0.5f, 0.0f, 0.0f});
    Step(1, 0.02);
    EXPECT_EQ(trail->pointCnt, 2);
    EXPECT_EQ(trail->points[0].position, Vector3(0.5f, 0.0f, 0.0f));
    trail->transform()->SetPosition({2.0f, 0.0f, 0.0f});
    Step(1, 0.02);
    EXPECT_EQ(trail->pointCnt, 3);
    EXPECT_EQ(trail->points[0].position, Vector3(2.0f, 0.0f, 0.0f));

    // A turn beyond maxAngle adds a point once the move is past the minimum.
    trail->transform()->SetRotation(engine::QuaternionZ(10.0f));
    // A move of 0.2 is shorter than the 0.5 that only dragged the head before, so it is the turn
    // that adds this point.
    trail->transform()->SetPosition({2.2f, 0.0f, 0.0f});
    Step(1, 0.02);
    EXPECT_EQ(trail->pointCnt, 4);

    // Every point expires; still emitting, the trail starts again with two.
    Step(60, 0.02);
    EXPECT_EQ(trail->pointCnt, 2);
}

TEST_F(BallCustomTrailTest, OnceSilencedItStaysSilent) {
    BallCustomTrail* trail = Trail();
    Step(1, 0.02);
    trail->emit = false;
    // The trail has to run a frame with emit off to become silent for good; after that it sets a
    // later true back to false itself.
    Step(1, 0.02);
    trail->emit = true;
    trail->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    Step(1, 0.02);
    EXPECT_FALSE(trail->emit);
    EXPECT_EQ(trail->pointCnt, 2);
    // 1.2 s lets the two remaining points expire, and unlike a trail that still emits, this one
    // does not start again with two.
    Step(60, 0.02);
    EXPECT_EQ(trail->pointCnt, 0);
}

TEST_F(BallCustomTrailTest, ALongTrailLoosensItsThresholdsAndGrowsItsArray) {
    BallCustomTrail* trail = Trail();
    // The 120 frames last 2.4 s, far less than this lifetime, so no point expires while the trail
    // grows.
    trail->lifeTime = 100.0f;
    for (int i = 1; i <= 120; ++i) {
        trail->transform()->SetPosition({static_cast<float>(i) * 2.0f, 0.0f, 0.0f});
        Step(1, 0.02);
    }
    // pointCnt is the part in use and points.size() the room, so the two are checked apart. The
    // limits rise as the trail grows, so not every move need add a point and the checks are lower
    // bounds.
    EXPECT_GT(trail->pointCnt, 100);
    EXPECT_GE(trail->points.size(), 150u);
    EXPECT_GT(trail->maxVertexDistance, 1.0f);
    EXPECT_GT(trail->maxAngle, 2.0f);
    EXPECT_GT(trail->optimizeCount, 30);
}

}  // namespace
