/*
 * Checks every listed easing curve at its start, midpoint and end against a table of values, then
 * the handling of progress outside 0 to 1 and the default ease. A new curve is covered by adding a
 * row to the table.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/motion/Easing.h"

namespace {

using engine::Ease;
using engine::Easing;

struct EaseCase {
    Ease ease;
    const char* name;
    // Not confined to 0 to 1: InBack dips to about -0.088 here and OutElastic overshoots to
    // 1.015625.
    float atHalf;
};

// Values at the midpoint from the curves' definitions (back: overshoot
// 1.70158; elastic: period 0.3; bounce: the usual four arcs).
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 1.0f - std::cos(0.25f * 3.14159265f)},
    {Ease::OutSine, "OutSine", std::sin(0.25f * 3.14159265f)},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 1.0f - std::sqrt(0.75f)},
    {Ease::OutCirc, "OutCirc", std::sqrt(0.75f)},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},
    {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBack, "InBack", 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {Ease::OutBack, "OutBack", 1.0f - 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(EasingTest, EveryCurveStartsAtZeroPassesItsMidpointAndEndsAtOne) {
    for (const EaseCase& c : kCases) {
        // All curves share the same assertions, so the name tells which one failed.
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, without a tolerance, so that a finished motion lands on
        // its target with no rounding left over. The midpoint allows for float error.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
    }
}

TEST(EasingTest, ProgressOutsideTheTweenIsClamped) {
    EXPECT_EQ(Easing::Evaluate(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(Ease::InElastic, 2.0f), 1.0f);
    // NaN compares false with everything, so a clamp built on comparisons may let it through. It
    // has to come out as the start of the curve.
    EXPECT_EQ(Easing::Evaluate(Ease::Linear, std::nanf("")), 0.0f);
}

// OutQuad starts fast and slows down, with 0.75 of the way covered at half time.
TEST(EasingTest, TheDefaultEaseIsOutQuadratic) { EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad); }

}  // namespace
