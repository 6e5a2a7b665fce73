/*
 * Checks that AlphaLerp carries a sprite's colour from one end of its range to the other and back,
 * one fade per LerpDuration, beginning towards MinColor. The test steps simulated time and samples
 * the sprite near the end of four fades in a row.
 */
#include "game/core/AlphaLerp.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 256.0;

class AlphaLerpTest : public testing_support::EngineTest {
protected:
    // Takes an absolute time, so calls must go forward. From 0.5 to 0.95 s, 115.2 frames round to
    // 115, and now_ records the 0.94921875 s really stepped, which keeps rounding from adding up.
    void RunTo(double seconds) {
        const auto frames = static_cast<int>(std::lround((seconds - now_) / kFrame));
        Step(frames, kFrame);
        now_ += frames * kFrame;
    }
    double now_ = 0.0;
};

TEST_F(AlphaLerpTest, FadesTowardsMinColorFirstThenBackAndForth) {
    engine::GameObject* object = Create("Glow");
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    auto* lerp = object->AddComponent<AlphaLerp>();
    lerp->LerpDuration = 1.0f;
    lerp->MinColor = {1.0f, 0.5f, 0.0f, 0.2f};
    lerp->MaxColor = {1.0f, 1.0f, 1.0f, 1.0f};

    RunTo(0.5);  // on the way down
    EXPECT_LT(sprite->color().a, 0.8f);
    EXPECT_GT(sprite->color().a, 0.2f);
    struct Sample {
        double time;  // near the end of a fade
        float alpha, green;
    };
    const Sample samples[] = {{0.95, 0.2f, 0.5f}, {1.95, 1.0f, 1.0f}, {2.95, 0.2f, 0.5f}, {3.95, 1.0f, 1.0f}};
    for (const Sample& sample : samples) {
        RunTo(sample.time);
        EXPECT_NEAR(sprite->color().a, sample.alpha, 0.01f) << sample.time;
        EXPECT_NEAR(sprite->color().g, sample.green, 0.01f) << sample.time;
    }
}

}  // namespace
}  // namespace orvane
