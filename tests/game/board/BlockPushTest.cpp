/*
 * Checks the impulse BlockPush returns for a contact point and normal against a table of cases. In
 * the table the sideways part takes its sign from the side of the middle that was hit, and the
 * vertical part runs against the normal's y, held between -10 and 15. A normal y of -0.3 gives 9
 * uncut, while -0.8333 is stopped at 15.
 */
#include "game/board/BlockPush.h"

#include <gtest/gtest.h>

#include "game/core/GlobalDeclarations.h"

namespace {

using engine::Vector2;
using orvane::BlockPush;

struct PushCase {
    const char* name;
    Vector2 point;
    Vector2 normal;
    Vector2 expected;
};

class BlockPushTest : public ::testing::TestWithParam<PushCase> {
protected:
    void SetUp() override { orvane::GlobalDeclarations::ResetStatics(); }
};

TEST_P(BlockPushTest, LeansAwayFromTheMiddleAndCapsTheVerticalPart) {
    const PushCase& c = GetParam();
    // The last argument is the block's position; at the origin, the contact point equals its
    // offset from the middle.
    const Vector2 push = BlockPush::Impulse(c.point, c.normal, {0.0f, 0.0f});
    EXPECT_NEAR(push.x, c.expected.x, 1e-4f) << c.name;
    EXPECT_NEAR(push.y, c.expected.y, 1e-4f) << c.name;
}

// The block stands at the origin; the normal points into the block.
INSTANTIATE_TEST_SUITE_P(
    Contacts, BlockPushTest,
    ::testing::Values(PushCase{"right of the middle leans right", {0.5f, 0.0f}, {-1.0f, 0.0f}, {18.0f, 0.0f}},
                      PushCase{"at the middle counts as right", {0.0f, 0.0f}, {-1.0f, 0.0f}, {18.0f, 0.0f}},
                      PushCase{"left of the middle leans left", {-0.5f, 0.0f}, {1.0f, 0.0f}, {-18.0f, 0.0f}},
                      PushCase{"upward part cut at 15", {0.1f, -0.5f}, {0.0f, -0.8333f}, {3.0f, 15.0f}},
                      PushCase{"downward part cut at -10", {0.1f, 0.5f}, {0.0f, 0.8333f}, {3.0f, -10.0f}},
                      PushCase{"within the bounds left alone", {0.1f, -0.5f}, {0.0f, -0.3f}, {3.0f, 9.0f}}),
    [](const ::testing::TestParamInfo<PushCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
