/*
 * Watches the scale of an object with AppearWithPunch frame by frame: at rest during the delay,
 * swinging during the punch, then at rest again where it began.
 */
#include "game/core/AppearWithPunch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 256.0;

class AppearWithPunchTest : public testing_support::EngineTest {};

TEST_F(AppearWithPunchTest, PunchesTheScaleOnceAfterTheDelayAndEndsWhereItStarted) {
    engine::GameObject* object = Create("Title");
    auto* punch = object->AddComponent<AppearWithPunch>();
    punch->PunchAmount = 0.5f;
    punch->LerpDuration = 1.0f;
    punch->DelayStartSeconds = 0.5f;
    engine::Transform* transform = object->transform();

    // Largest departure from the resting scale over each stretch of time.
    const auto maxDeparture = [&](double seconds) {
        // Keeps the peak, since a swinging scale may be close to 1 on the frame where a stretch
        // happens to end.
        float largest = 0.0f;
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            Step(1, kFrame);
            const engine::Vector3 s = transform->localScale();
            EXPECT_FLOAT_EQ(s.x, s.y);
            largest = std::max(largest, std::fabs(s.x - 1.0f));
        }
        return largest;
    };
    // Frame counts are cut down: 125 frames end at 0.488 s, before the delay is over, and 261 more
    // end at 1.508 s, just past the punch's end at 1.5 s.
    EXPECT_FLOAT_EQ(maxDeparture(0.49), 0.0f);  // the delay
    EXPECT_GT(maxDeparture(1.02), 0.2f);        // the punch
    EXPECT_FLOAT_EQ(maxDeparture(2.0), 0.0f);   // over, and never again
    EXPECT_FLOAT_EQ(transform->localScale().x, 1.0f);
}

}  // namespace
}  // namespace orvane
