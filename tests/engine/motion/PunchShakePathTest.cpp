#include <cmath>
#include <vector>

#include "engine/motion/MotionPath.h"
#include "engine/motion/ShakeCurve.h"
#include "engine/motion/Tweens.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ---- Punch -----------------------------------------------------------------

TEST(ShakeCurveTest, APunchSwingsVibratoTimesWithElasticityScalingTheBackSwings) {
    struct Case {
        float elasticity;
        float turningPoints[5];  // x at t = 0, 1/4, 1/2, 3/4, 1
    };
    // Punch (6, 0, 0), three swings: amplitudes 6, 4, 2, then back to 0.
    const Case cases[] = {
        {1.0f, {0.0f, 6.0f, -4.0f, 2.0f, 0.0f}},
        {0.5f, {0.0f, 6.0f, -2.0f, 2.0f, 0.0f}},
        {0.0f, {0.0f, 6.0f, 0.0f, 2.0f, 0.0f}},  // forwards only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "elasticity " << c.elasticity);
        for (int i = 0; i <= 4; ++i)
            ExpectNear(ShakeCurve::Punch({6.0f, 0.0f, 0.0f}, 3, c.elasticity, i * 0.25f),
                       {c.turningPoints[i], 0.0f, 0.0f});
        // Half way between turning points the swing is half way too.
        EXPECT_NEAR(ShakeCurve::Punch({6.0f, 0.0f, 0.0f}, 3, c.elasticity, 0.125f).x, 3.0f, 1e-4f);
    }
}

TEST(ShakeCurveTest, APunchWithoutVibratoStillSwingsOnceOutAndBack) {
    ExpectNear(ShakeCurve::Punch({1.2f, 1.6f, 0.0f}, 0, 1.0f, 0.5f), {1.2f, 1.6f, 0.0f});
    ExpectNear(ShakeCurve::Punch({1.2f, 1.6f, 0.0f}, 0, 1.0f, 1.0f), {0.0f, 0.0f, 0.0f});
}

// ---- Shake -----------------------------------------------------------------

TEST(ShakeCurveTest, ShakesTurnAboutHalfACircleEachTimeAndFade) {
    const Vector3 strength(2.0f, 0.0f, 0.0f);
    // Without randomness each point is exactly opposite the last.
    const Vector3 p1 = ShakeCurve::Shake(strength, 3, 0.0f, false, 42, 0.25f);
    const Vector3 p2 = ShakeCurve::Shake(strength, 3, 0.0f, false, 42, 0.5f);
    const Vector3 p3 = ShakeCurve::Shake(strength, 3, 0.0f, false, 42, 0.75f);
    ExpectNear(p2, -p1);
    ExpectNear(p3, p1);
    EXPECT_LE(std::fabs(p1.x), 2.0f);
    EXPECT_EQ(p1.y, 0.0f);  // no strength, no movement on that axis

    // Fading: each point smaller by a third of the first.
    const Vector3 f1 = ShakeCurve::Shake(strength, 3, 0.0f, true, 42, 0.25f);
    const Vector3 f2 = ShakeCurve::Shake(strength, 3, 0.0f, true, 42, 0.5f);
    ExpectNear(f1, p1);
    ExpectNear(f2, p2 * (2.0f / 3.0f));

    // Both ends are the start, and the same seed gives the same shake.
    ExpectNear(ShakeCurve::Shake(strength, 3, 90.0f, true, 7, 0.0f), Vector3(0.0f));
    ExpectNear(ShakeCurve::Shake(strength, 3, 90.0f, true, 7, 1.0f), Vector3(0.0f));
    ExpectNear(ShakeCurve::Shake({1, 1, 1}, 5, 90.0f, true, 7, 0.3f),
               ShakeCurve::Shake({1, 1, 1}, 5, 90.0f, true, 7, 0.3f));
}

TEST(ShakeCurveTest, RandomShakesStayWithinTheirStrength) {
    const Vector3 strength(1.0f, 3.0f, 0.0f);
    for (std::uint64_t seed = 1; seed <= 50; ++seed)
        for (int k = 1; k <= 8; ++k) {
            const Vector3 p = ShakeCurve::Shake(strength, 8, 90.0f, false, seed, k / 9.0f);
            EXPECT_LE(std::fabs(p.x), 1.0f + 1e-5f);
            EXPECT_LE(std::fabs(p.y), 3.0f + 1e-5f);
        }
}

TEST(ShakeCurveTest, VibratoCountsShakePointsPerSecond) {
    EXPECT_EQ(ShakeCurve::ShakeCount(0.1f, 50.0f), 5);
    EXPECT_EQ(ShakeCurve::ShakeCount(0.1f, 100.0f), 10);
    EXPECT_EQ(ShakeCurve::ShakeCount(0.01f, 10.0f), 1);
}

class PunchShakeTweenTest : public testing_support::EngineTest {};

TEST_F(PunchShakeTweenTest, PunchAndShakeTweensFollowTheirCurvesAndEndWhereTheyStarted) {
    GameObject* cannon = Create("Cannon");
    GameObject* arm = Create("Arm");
    cannon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    arm->transform()->SetPosition({0.0f, -5.0f, 0.0f});
    Tweens::PunchScale(cannon->transform(), {6.0f, 0.0f, 0.0f}, 2.0f, 3, 1.0f).SetEase(Ease::Linear);
    // 0.75 s at 4 shakes per second: 3 shake points, then home.
    Tweens::ShakePosition(arm->transform(), 0.75f, Vector3(2.0f, 0.0f, 0.0f), 4, 0.0f, false, false)
        .SetEase(Ease::Linear);

    Step(1, 0.1875);
    const float first = arm->transform()->position().x;
    EXPECT_GT(std::fabs(first), 0.0f);
    EXPECT_LE(std::fabs(first), 2.0f);
    EXPECT_FLOAT_EQ(arm->transform()->position().y, -5.0f);
    Step(1, 0.1875);
    EXPECT_NEAR(arm->transform()->position().x, -first, 1e-4f);  // no randomness: straight back
    Step(5, 0.125);                                              // 1.0 s: the shake is over, the punch swings back
    ExpectNear(arm->transform()->position(), {0.0f, -5.0f, 0.0f});
    EXPECT_FALSE(Tweens::IsTweening(arm->transform()));
    EXPECT_NEAR(cannon->transform()->localScale().x, 1.0f - 4.0f, 1e-4f);
    Step(2, 0.25);
    EXPECT_NEAR(cannon->transform()->localScale().x, 1.0f + 2.0f, 1e-4f);
    Step(2, 0.25);
    ExpectNear(cannon->transform()->localScale(), {1.0f, 1.0f, 1.0f});
}

TEST_F(PunchShakeTweenTest, AnyVectorValueCanBePunchedAndShaken) {
    // A recoil on a UI rectangle's anchored position, as the launcher's cannon takes it.
    GameObject* cannon = Create("Cannon");
    Vector2 anchored{10.0f, 20.0f};
    Tweens::Punch(
        cannon, [&] { return anchored; }, [&](Vector2 v) { anchored = v; }, {0.0f, -200.0f, 0.0f}, 0.3f, 0, 1.0f)
        .SetEase(Ease::Linear);
    float gauge = 0.5f;
    Tweens::Shake(
        cannon, [&] { return gauge; }, [&](float v) { gauge = v; }, 0.2f, {0.1f, 0.0f, 0.0f}, 20, 0.0f);
    Step(1, 0.15);
    EXPECT_NEAR(anchored.x, 10.0f, 1e-4f);
    EXPECT_NEAR(anchored.y, -180.0f, 1e-3f);  // one swing out: the full punch at half time
    EXPECT_LE(std::fabs(gauge - 0.5f), 0.1f + 1e-5f);
    Step(1, 0.15);
    EXPECT_NEAR(anchored.y, 20.0f, 1e-3f);
    EXPECT_NEAR(gauge, 0.5f, 1e-5f);
    EXPECT_EQ(Tweens::KillTarget(cannon), 0);
}

// ---- Paths -----------------------------------------------------------------

TEST(MotionPathTest, CatmullRomPathsRunThroughTheirPointsAtConstantSpeed) {
    const MotionPath path({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}}, PathType::CatmullRom, 7);
    ExpectNear(path.Evaluate(0.0f), {0, 0, 0});
    ExpectNear(path.Evaluate(0.5f), {2, 2, 0});  // two mirror-image segments of equal length
    ExpectNear(path.Evaluate(1.0f), {4, 0, 0});
    // The curve bows outward beyond the straight chords.
    EXPECT_GT(path.Evaluate(0.25f).y, 1.0f);
    // Every evaluated point lies on the curve: a parameter of some segment gives it.
    const Vector3 quarter = path.Evaluate(0.25f);
    float best = 1e9f;
    for (int i = 0; i <= 1000; ++i) best = std::min(best, glm::length(path.SegmentPoint(0, i / 1000.0f) - quarter));
    EXPECT_LT(best, 1e-2f);
    // Constant speed: equal shares of time cover (nearly) equal lengths.
    const float firstHalf = glm::length(path.Evaluate(0.1f) - path.Evaluate(0.0f));
    const float later = glm::length(path.Evaluate(0.4f) - path.Evaluate(0.3f));
    EXPECT_NEAR(firstHalf, later, 0.05f * firstHalf);
}

TEST(MotionPathTest, TheCurveFormulaPassesItsInnerControlPoints) {
    const Vector3 p0(-1, 3, 0), p1(0, 0, 0), p2(5, 1, 0), p3(6, 4, 0);
    ExpectNear(MotionPath::CatmullRom(p0, p1, p2, p3, 0.0f), p1);
    ExpectNear(MotionPath::CatmullRom(p0, p1, p2, p3, 1.0f), p2);
    // At the middle: (-p0 + 9 p1 + 9 p2 - p3) / 16.
    ExpectNear(MotionPath::CatmullRom(p0, p1, p2, p3, 0.5f), (-p0 + 9.0f * p1 + 9.0f * p2 - p3) / 16.0f);
}

TEST(MotionPathTest, LinearPathsAndDegenerateOnes) {
    const MotionPath line({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, PathType::Linear);
    ExpectNear(line.Evaluate(0.75f), {3, 0, 0});
    ExpectNear(line.Evaluate(0.875f), {3, 0.5f, 0});
    EXPECT_FLOAT_EQ(line.Length(), 4.0f);
    ExpectNear(MotionPath({{1, 2, 3}}).Evaluate(0.5f), {1, 2, 3});
    ExpectNear(MotionPath().Evaluate(0.5f), {0, 0, 0});
}

class PathTweenTest : public testing_support::EngineTest {};

TEST_F(PathTweenTest, APathTweenIsWhereItsPathSaysAtEveryTime) {
    GameObject* walker = Create("Walker");
    const std::vector<Vector3> points{{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 3, 0}};
    int done = 0;
    Tweens::Path(walker->transform(), points, 2.0f, PathType::CatmullRom, 7)
        .SetEase(Ease::Linear)
        .SetId(walker->InstanceIdText() + "move")
        .OnComplete([&] { ++done; });
    const MotionPath expected(points, PathType::CatmullRom, 7);

    Step(2, 0.25);
    ExpectNear(walker->transform()->position(), expected.Evaluate(0.25f));
    Step(2, 0.25);
    ExpectNear(walker->transform()->position(), expected.Evaluate(0.5f));
    Step(4, 0.25);
    ExpectNear(walker->transform()->position(), {6, 3, 0});
    EXPECT_EQ(done, 1);
}

TEST_F(PathTweenTest, HalfWayAlongAMirroredPathIsTheMiddleSegmentsCatmullRomMidpoint) {
    // Mirrored about x = 2, so half the length is half of the middle segment:
    // (-p0 + 9 p1 + 9 p2 - p3) / 16 = (2, 2.25).
    GameObject* walker = Create("Walker");
    Tweens::Path(walker->transform(), {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}}, 1.0f, PathType::CatmullRom, 7)
        .SetEase(Ease::Linear);
    Step(2, 0.25);
    ExpectNear(walker->transform()->position(), {2.0f, 2.25f, 0.0f});
}

TEST_F(PathTweenTest, APathStartsFromTheWalkerAndLoopsEndlessly) {
    GameObject* walker = Create("Walker");
    walker->transform()->SetPosition({-2, 0, 0});
    Tween t = Tweens::Path(walker->transform(), {{0, 0, 0}, {2, 0, 0}}, 1.0f, PathType::Linear)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1);
    Step(2, 0.25);
    ExpectNear(walker->transform()->position(), {0, 0, 0});  // half of the way from -2 to 2
    Step(4, 0.25);
    ExpectNear(walker->transform()->position(), {0, 0, 0});
    EXPECT_TRUE(t.IsPlaying());
    t.Kill();
}

}  // namespace
