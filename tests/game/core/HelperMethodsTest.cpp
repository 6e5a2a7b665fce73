/*
 * Pins down the numeric, text, lookup, shuffle, coroutine and physics helpers of HelperMethods.
 * The first fixture needs no engine and only resets the statics that the helpers read, because
 * tests change the logarithm base, the flipper table and a flipper angle. The second fixture runs
 * on EngineTest's runtime, where Step advances game time for the coroutines and the physics.
 * Expected values are worked out by hand, with exact comparison where the helper promises an exact
 * end value and a tolerance where float rounding comes in.
 */
#include "game/core/HelperMethods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Url.h"
#include "engine/scene/Random.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;
using HM = HelperMethods;

class HelperMethodsTest : public ::testing::Test {
protected:
    // HelperMethods is reset along with the two data classes because Shuffle draws from a sequence
    // that its ResetStatics restarts.
    void SetUp() override {
        GD::ResetStatics();
        GlobalStrings::ResetStatics();
        HM::ResetStatics();
    }
    // Resetting again on the way out means a test that empties FlipperSettings or changes the base
    // leaves the defaults behind.
    void TearDown() override { SetUp(); }
};

TEST_F(HelperMethodsTest, MultiplierStepsFollowTheLogarithmOfTheKills) {
    // With base 2 the step is the whole part of log2(kills), but at least 1: 7 kills give 2, 8
    // give 3, and the largest int, 2^31 - 1, gives 30. Zero and negative counts have no logarithm
    // and take step 1.
    const std::pair<int, int> kills[] = {{-5, 1}, {0, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {15, 3},
                                         {16, 4}, {31, 4}, {32, 5}, {1024, 10}, {std::numeric_limits<int>::max(), 30}};
    for (const auto& [count, step] : kills) EXPECT_EQ(HM::GetMultiplierFromEnemies(count), step) << count;

    // The inverse is the base raised to the step, held within int. Step 30 gives 2^30, while 2^31
    // no longer fits, so steps 31 and 64 both give the largest int. Step -1, where the power is
    // 0.5, gives 0.
    const std::pair<int, int> steps[] = {{0, 1}, {3, 8}, {4, 16}, {30, 1 << 30}, {-1, 0},
                                         {31, std::numeric_limits<int>::max()}, {64, std::numeric_limits<int>::max()}};
    for (const auto& [step, count] : steps) EXPECT_EQ(HM::GetEnemiesForMultiplier(step), count) << step;

    // Every step starts exactly where GetEnemiesForMultiplier says it does.
    for (int step = 2; step <= 20; ++step) {
        // The loop starts at step 2 because the minimum of 1 hides the boundary below it:
        // GetEnemiesForMultiplier(1) is 2, and one kill fewer still gives step 1, not 0.
        EXPECT_EQ(HM::GetMultiplierFromEnemies(HM::GetEnemiesForMultiplier(step)), step);
        EXPECT_EQ(HM::GetMultiplierFromEnemies(HM::GetEnemiesForMultiplier(step) - 1), step - 1);
    }
}

TEST_F(HelperMethodsTest, MultiplierStepsFollowTheConfiguredBase) {
    // Base 3 puts the boundaries at 9, 27, 81 and 243, so 8 kills are still step 1.
    GD::ScoreMultiplierLogarithmicBase = 3;
    EXPECT_EQ(HM::GetMultiplierFromEnemies(8), 1);
    EXPECT_EQ(HM::GetMultiplierFromEnemies(9), 2);
    EXPECT_EQ(HM::GetMultiplierFromEnemies(243), 5);  // 3^5, where a float logarithm slips below 5
    EXPECT_EQ(HM::GetEnemiesForMultiplier(2), 9);
    GD::ScoreMultiplierLogarithmicBase = 1;  // no meaningful logarithm: no steps
    EXPECT_EQ(HM::GetMultiplierFromEnemies(100), 1);
}

TEST_F(HelperMethodsTest, ClampsAndPercentages) {
    struct Case {
        float value, low, high, expected;
    };
    // Both bounds belong to the range, so 0 and 3 come back unchanged.
    for (const Case& c : {Case{5, 0, 3, 3}, Case{-1, 0, 3, 0}, Case{2, 0, 3, 2}, Case{0, 0, 3, 0}, Case{3, 0, 3, 3}})
        EXPECT_EQ(HM::LimitToRange(c.value, c.low, c.high), c.expected) << c.value;

    struct Percent {
        float from, to, current, expected;
    };
    // The result is the distance covered divided by the whole distance, both without sign, and
    // capped at 1. On 0 to 6, a current value of -3 therefore gives 3/6 = 0.5, and the descending
    // 6 to 0 at 4.5 gives 1.5/6 = 0.25.
    const Percent percents[] = {{0, 6, 3, 0.5f}, {0, 6, -3, 0.5f}, {0, 6, 9, 1}, {6, 0, 4.5f, 0.25f}, {0, 6, 0, 0},
                                // No distance to cover: defined as the whole way.
                                {2, 2, 2, 1}, {2, 2, 7, 1}};
    for (const Percent& c : percents)
        EXPECT_FLOAT_EQ(HM::GetInterpolatedPercentage(c.from, c.to, c.current), c.expected)
            << c.from << ".." << c.to << " at " << c.current;

    using V = engine::Vector3;
    EXPECT_FLOAT_EQ(HM::GetInterpolatedPercentage(V(0, 0, 0), V(2, 5, 0), V(1, 9, 0)), 0.5f);  // y and z ignored
    EXPECT_FLOAT_EQ(HM::GetInterpolatedPercentage(V(1, 0, 0), V(1, 5, 0), V(1, 2, 3)), 1.0f);

    // The values follow force / 30, held between 0.35 and 1: 15 gives 0.5, 0 and -10 are lifted to
    // 0.35, and 60 is cut to 1.
    const std::pair<float, float> scales[] = {{0, 0.35f}, {15, 0.5f}, {30, 1}, {60, 1}, {-10, 0.35f}};
    for (const auto& [force, scale] : scales)
        EXPECT_FLOAT_EQ(HM::ConvertForceMagnitudeToScale(force), scale) << force;
    // NaN fails every ordered comparison, so it can slip through a simple clamp. The helper has to
    // give the lower limit here rather than pass NaN on as a scale.
    EXPECT_FLOAT_EQ(HM::ConvertForceMagnitudeToScale(std::numeric_limits<float>::quiet_NaN()), 0.35f);
}

TEST_F(HelperMethodsTest, OutOfBoardPositionsKeepTheFirstBoundAndDropTheSecond) {
    // A fixed seed makes the draws repeatable, so the checks on complete sets below cannot fail by
    // chance on some runs.
    engine::Random::InitState(1234);
    std::set<int> leftXs, rightXs, ys;
    for (int i = 0; i < 4000; ++i) {
        // A positive side argument gives x below zero and a negative one gives the mirrored range
        // above zero. Both overloads are drawn in each round.
        const engine::Vector2 left = HM::GetRandomOutOfBoardPosition(+1);
        const engine::Vector2 right = HM::GetRandomOutOfBoardPosition(7, -1);
        for (const engine::Vector2& p : {left, right}) {
            // Positions are whole numbers stored as floats, which is what makes the casts to int
            // below lossless.
            ASSERT_EQ(p.x, std::floor(p.x));
            ASSERT_EQ(p.y, std::floor(p.y));
            ys.insert(static_cast<int>(p.y));
        }
        leftXs.insert(static_cast<int>(left.x));
        rightXs.insert(static_cast<int>(right.x));
    }
    // The reversed bounds -10 and -15 give -10 to -14; -15 never comes out.
    EXPECT_EQ(leftXs, (std::set<int>{-14, -13, -12, -11, -10}));
    EXPECT_EQ(rightXs, (std::set<int>{10, 11, 12, 13, 14}));
    // From -5 to 19 without a gap makes 25 distinct values. The loop draws 8000 of them, about 320
    // for each value, so a missing one points to a wrong range and not to bad luck.
    EXPECT_EQ(*ys.begin(), -5);
    EXPECT_EQ(*ys.rbegin(), 19);
    EXPECT_EQ(ys.size(), 25u);
}

TEST_F(HelperMethodsTest, RewardTextsAndPlaceholders) {
    EXPECT_EQ(HM::FormatRewardText(500, false), "+500 points");
    EXPECT_EQ(HM::FormatRewardText(1000, true), "+1000 points \noutlane covers restored");
    // The plus sign belongs to the template, so a negative amount shows both signs.
    EXPECT_EQ(HM::FormatRewardText(-7, false), "+-7 points");

    EXPECT_EQ(HM::Format("LEVEL {0} {1}", {"12", "ADMIRAL"}), "LEVEL 12 ADMIRAL");
    // Placeholders are matched by their number, so they may repeat and come in a different order
    // from the arguments.
    EXPECT_EQ(HM::Format("{1}/{0} {0}", {"a", "b"}), "b/a a");
    // Only {0} has an argument. {2} is out of range, {x} is not a number and the last brace is
    // never closed, so all of them stay in the text as written instead of raising an error.
    EXPECT_EQ(HM::Format("{0} and {2} and {x} and {", {"a"}), "a and {2} and {x} and {");
    EXPECT_EQ(HM::Format("no placeholders", {}), "no placeholders");
}

TEST_F(HelperMethodsTest, HitTableLookupInterpolatesBetweenNeighbouringRows) {
    // Exact keys and the ends return the table's own rows.
    EXPECT_EQ(HM::CalculateFlipperSetting(0.48f), GD::FlipperSettings.at(0.48f));
    // Keys below the first row or above the last take that end row as it is, with no
    // extrapolation.
    EXPECT_EQ(HM::CalculateFlipperSetting(-0.5f), GD::FlipperSettings.at(0.0f));
    EXPECT_EQ(HM::CalculateFlipperSetting(1.5f), GD::FlipperSettings.at(1.0f));

    // Halfway between 0.40 (-10, 0.85) and 0.48 (-1, 1).
    const auto between = HM::CalculateFlipperSetting(0.44f);
    // An ASSERT, because dereferencing an empty optional below would be undefined behaviour.
    ASSERT_TRUE(between.has_value());
    // The angle is -10 + 0.5 * 9 = -5.5 and the power 0.85 + 0.5 * 0.15 = 0.925. A tolerance is
    // needed because 0.40, 0.44 and 0.48 have no exact float form, so the fraction is not exactly
    // 0.5.
    EXPECT_NEAR(between->Angle, -5.5f, 1e-4f);
    EXPECT_NEAR(between->Power.x, 0.925f, 1e-4f);
    EXPECT_NEAR(between->Power.y, 0.925f, 1e-4f);
    // The interpolated row carries the fraction, not the key.
    EXPECT_NEAR(between->Percentage, 0.5f, 1e-4f);

    // Two rows with the same key leave no distance to interpolate over. The first row's values
    // come back with fraction 0, so nothing is divided by zero.
    const FlipperSetting same{10, 0.5f, {1, 1}};
    const FlipperSetting interpolated = HM::CalculateInterpolatedSettings(same, FlipperSetting{20, 0.5f, {2, 2}}, 0.5f);
    EXPECT_EQ(interpolated.Angle, 10.0f);
    EXPECT_EQ(interpolated.Percentage, 0.0f);

    // With no rows there is neither an end row nor a pair of neighbours, and the empty optional
    // reports that. The fixture's reset fills the table again.
    GD::FlipperSettings.clear();
    EXPECT_FALSE(HM::CalculateFlipperSetting(0.5f).has_value());
}

TEST_F(HelperMethodsTest, ShuffleKeepsTheElementsAndDrawsNothingForShortLists) {
    const std::vector<int> original{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    // Short lists first, then a real one: the real one must come out as if
    // the short ones had never been shuffled.
    std::vector<int> empty, single{42};
    HM::Shuffle(empty);
    HM::Shuffle(single);
    std::vector<int> afterShortOnes = original;
    HM::Shuffle(afterShortOnes);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(single, std::vector<int>{42});

    // Restarts the random sequence where SetUp left it. Had the empty or the single-element list
    // used up a draw, the two shuffled lists would differ.
    HM::ResetStatics();
    std::vector<int> fresh = original;
    HM::Shuffle(fresh);
    EXPECT_EQ(afterShortOnes, fresh);

    // Sorting takes the order out of the comparison, so it fails only on a lost, repeated or
    // changed element.
    std::vector<int> sorted = fresh;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, original);

    // Over many shuffles every element visits every place.
    std::set<std::pair<int, int>> seen;
    std::vector<std::string> words{"a", "b", "c", "d"};
    for (int i = 0; i < 400; ++i) {
        HM::Shuffle(words);
        // Subtracting 'a' turns a word back into its original index, so a pair says which element
        // stood at which place. Four elements in four places make the 16 pairs expected below.
        for (int place = 0; place < 4; ++place) seen.insert({place, words[place][0] - 'a'});
    }
    EXPECT_EQ(seen.size(), 16u);
}

TEST_F(HelperMethodsTest, UncalledGeometryHelpers) {
    // The angle runs linearly from -15 to 75, so the middle is -15 + 0.5 * 90 = 30.
    EXPECT_FLOAT_EQ(HM::CalculateInterpolationAngle(0), -15);
    EXPECT_FLOAT_EQ(HM::CalculateInterpolationAngle(0.5f), 30);
    EXPECT_FLOAT_EQ(HM::CalculateInterpolationAngle(1), 75);

    // f = 0.4 * 45 / 90 = 0.2; y = (1 - 0.5 * 0.7) * 0.8 * 1.4.
    const engine::Vector3 force = HM::ConvertAngleIntoForceVector(45, 0.5f);
    EXPECT_FLOAT_EQ(force.x, 0.2f);
    EXPECT_FLOAT_EQ(force.y, 0.65f * 0.8f * 1.4f);
    EXPECT_EQ(force.z, 0.0f);
    GD::AngleAtTip = GD::AngleAtTop;  // no sweep: no horizontal part instead of a division by zero
    EXPECT_EQ(HM::ConvertAngleIntoForceVector(45, 1).x, 0.0f);

    struct Angle {
        engine::Vector2 a, b;
        float degrees;
    };
    // The angle is that of the direction from a to b against the positive x axis,
    // counter-clockwise positive. From (1, 1) to (0, 0) the direction is (-1, -1), hence -135. Two
    // equal points have no direction and give 0.
    for (const Angle& c : {Angle{{0, 0}, {1, 0}, 0}, Angle{{0, 0}, {0, 2}, 90}, Angle{{1, 1}, {0, 0}, -135},
                           Angle{{0, 0}, {-1, 0}, 180}, Angle{{0, 0}, {1, -1}, -45}, Angle{{3, 3}, {3, 3}, 0}})
        EXPECT_NEAR(HM::AngleBetweenVector2(c.a, c.b), c.degrees, 1e-4f) << c.b.x << "," << c.b.y;
}

// ---- With a runtime ---------------------------------------------------------

class HelperMethodsRuntimeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        GD::ResetStatics();
        HM::ResetStatics();
    }
    // The opener installed by a test can capture that test's local variables, so it is cleared
    // here before another test could reach it.
    void TearDown() override {
        engine::SetUrlOpener({});
        EngineTest::TearDown();
    }
};

// Something to run the move and scale routines on.
class RoutineHost : public engine::Behaviour {};

// One second in steps of 0.25 moves the target 2.5 units per step. StartCoroutine runs the routine
// up to its first wait straight away, so the start position is already applied before the first
// Step.
TEST_F(HelperMethodsRuntimeTest, MoveRoutineWalksTheLineInGameTimeAndCallsBackOnce) {
    engine::GameObject* target = Create("Target");
    auto* host = Create("Host")->AddComponent<RoutineHost>();
    int finished = 0;
    host->StartCoroutine(HM::CR_DoMove({0, 0, 0}, {10, 0, 0}, 1.0f, target, [&] { ++finished; }));
    EXPECT_EQ(target->transform()->position().x, 0.0f);  // first step at t = 0

    Step(1, 0.25);
    EXPECT_NEAR(target->transform()->position().x, 2.5f, 1e-4f);

    rt().time().timeScale = 0.0;  // frozen: no progress
    Step(3, 0.25);
    EXPECT_NEAR(target->transform()->position().x, 2.5f, 1e-4f);
    rt().time().timeScale = 1.0;

    Step(2, 0.25);
    // Three of the five steps so far counted, hence 7.5. The fourth completes the second and must
    // place the target exactly on the end point, which is why that comparison has no tolerance.
    EXPECT_NEAR(target->transform()->position().x, 7.5f, 1e-4f);
    EXPECT_EQ(finished, 0);
    Step(1, 0.25);
    EXPECT_EQ(target->transform()->position(), engine::Vector3(10, 0, 0));
    EXPECT_EQ(finished, 1);
    // Further frames show that the finished routine does not call back again.
    Step(5, 0.25);
    EXPECT_EQ(finished, 1);
}

TEST_F(HelperMethodsRuntimeTest, ZeroTimeRoutinesFinishInTheirFirstFrame) {
    engine::GameObject* target = Create("Target");
    auto* host = Create("Host")->AddComponent<RoutineHost>();
    int finished = 0;
    // With a duration of zero there is no fraction to compute. The routine sets the end scale and
    // calls back inside StartCoroutine, before a single Step.
    host->StartCoroutine(HM::CR_DoScale({1, 1, 1}, {2, 3, 4}, 0.0f, target, [&] { ++finished; }));
    EXPECT_EQ(target->transform()->localScale(), engine::Vector3(2, 3, 4));
    EXPECT_EQ(finished, 1);

    // No callback given: it just ends.
    host->StartCoroutine(HM::CR_DoMove({0, 0, 0}, {5, 5, 0}, -1.0f, target, nullptr));
    // A negative duration behaves like zero, and the null callback is skipped rather than called.
    EXPECT_EQ(target->transform()->position(), engine::Vector3(5, 5, 0));
}

TEST_F(HelperMethodsRuntimeTest, RoutineWhoseTargetIsDestroyedEndsWithoutTheCall) {
    engine::GameObject* target = Create("Target");
    auto* host = Create("Host")->AddComponent<RoutineHost>();
    int finished = 0;
    host->StartCoroutine(HM::CR_DoMove({0, 0, 0}, {10, 0, 0}, 0.5f, target, [&] { ++finished; }));
    // The target goes away before the move has finished. The routine must notice this, stop
    // writing to the transform and leave the callback uncalled, since its work was not completed.
    engine::Destroy(target);
    Step(60);
    EXPECT_EQ(finished, 0);
}

TEST_F(HelperMethodsRuntimeTest, StoredIntegersAndFrameRate) {
    EXPECT_EQ(HM::GetInt("NeverWritten", 17), 17);
    HM::SetInt("CoinAmmount", 250);
    EXPECT_EQ(HM::GetInt("CoinAmmount", 0), 250);

    // Starts from a different rate, so the 30 checked below has to come from the helper.
    rt().SetTargetFrameRate(60);
    HM::SetTargetFramerate();
    EXPECT_EQ(rt().targetFrameRate(), 30);
}

TEST_F(HelperMethodsRuntimeTest, SocialPageFallsBackToTheWebPageOnlyWhenTheAppLinkFails) {
    std::vector<std::string> opened;
    engine::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The app link is not an address this platform opens, so the web page follows.
    HM::OpenFbUrl("1234");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://www.facebook.com/1234");

    // A failing or throwing platform call reaches nobody.
    engine::SetUrlOpener([](const std::string&) -> bool { throw std::runtime_error("no browser"); });
    // No EXPECT is needed here: an exception that escaped from either call would fail the test by
    // itself.
    HM::OpenUrl("https://www.example.com/");
    HM::OpenFbUrl("1234");
}

TEST_F(HelperMethodsRuntimeTest, ExplosionPushesInsideTheRadiusAndPullsBeyondIt) {
    // Gravity is switched off so that the velocity after the step comes from the explosion alone.
    auto body = [&](const char* name, engine::Vector3 at) {
        engine::GameObject* object = Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::CircleCollider2D>();
        auto* rb = object->AddComponent<engine::Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        return rb;
    };
    engine::Rigidbody2D* near = body("Near", {2, 0, 0});     // factor 1 - 2/4 = 0.5
    engine::Rigidbody2D* far = body("Far", {-8, 0, 0});      // factor 1 - 8/4 = -1
    engine::Rigidbody2D* lifted = body("Lifted", {0, 10, 0});  // above: factor 1 - 10/20 = 0.5
    engine::Rigidbody2D* centre = body("Centre", {0, -30, 0});

    // The push is direction * force * (1 - distance / radius), and the factor is not held at zero.
    // Beyond the radius it turns negative, so the body at -8 is driven towards +x with twice the
    // strength that the near one gets.
    HM::AddExplosionForce(near, 10, {0, 0, 0}, 4);
    HM::AddExplosionForce(far, 10, {0, 0, 0}, 4);
    HM::AddExplosionForce(lifted, 10, {0, 0, 0}, 20, /*upliftForce=*/10);
    HM::AddExplosionForce(centre, 10, {0, -30, 0}, 4);  // no direction to push along
    // The near body is used again on purpose: if this call had an effect, the ratios checked below
    // would no longer hold.
    HM::AddExplosionForce(near, 10, {0, 0, 0}, 0);      // no radius: no blast
    Step(1, 0.02);

    // The near body is the yardstick, with a push of 10 * 0.5 = 5 against 10 for the far and the
    // lifted one. Comparing ratios keeps the test independent of mass and step length, and this
    // ASSERT keeps them from passing with all velocities at zero.
    ASSERT_GT(near->velocity().x, 0.0f);
    EXPECT_NEAR(near->velocity().y, 0.0f, 1e-6f);
    EXPECT_NEAR(far->velocity().x, 2.0f * near->velocity().x, 1e-5f);  // pulled back towards the point
    EXPECT_NEAR(lifted->velocity().y, 2.0f * near->velocity().x, 1e-5f);  // push and uplift, both at 0.5
    EXPECT_EQ(centre->velocity(), engine::Vector2(0, 0));
}

}  // namespace
}  // namespace orvane
