/*
 * Steps a growing button through its start delay, its growth from ScaleFrom to its own scale, and
 * what follows: a single run stays there, a looping one starts over. MakeLerp builds both kinds
 * with the same values, and RunTo takes absolute test times, which have to rise from call to call
 * because the engine can only be stepped forward.
 */
#include "game/core/ScaleLerp.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 256.0;

class ScaleLerpTest : public testing_support::EngineTest {
protected:
    ScaleLerp* MakeLerp(bool loop) {
        engine::GameObject* object = Create("Button");
        object->transform()->SetLocalScale(engine::Vector3(2.0f));
        auto* lerp = object->AddComponent<ScaleLerp>();
        lerp->ScaleFrom = engine::Vector3(0.5f);
        lerp->LerpDuration = 1.0f;
        lerp->DelayStartSeconds = 0.5f;
        lerp->Loop = loop;
        return lerp;
    }
    void RunTo(double seconds) {
        // Counts from the time really stepped so far, so rounding errors do not add up: from 0.25
        // to 0.52 it is 69.12 frames, stepped as 69, and now_ becomes about 0.5195.
        const auto frames = static_cast<int>(std::lround((seconds - now_) / kFrame));
        Step(frames, kFrame);
        now_ += frames * kFrame;
    }
    double now_ = 0.0;
};

TEST_F(ScaleLerpTest, GrowsFromScaleFromToItsOwnScaleOnceOrOverAndOver) {
    engine::Transform* once = MakeLerp(false)->gameObject()->transform();
    engine::Transform* looping = MakeLerp(true)->gameObject()->transform();

    RunTo(0.25);  // still waiting
    EXPECT_FLOAT_EQ(once->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(looping->localScale().x, 2.0f);
    RunTo(0.52);  // just started from ScaleFrom
    for (engine::Transform* t : {once, looping}) {
        EXPECT_GT(t->localScale().x, 0.5f);
        EXPECT_LT(t->localScale().x, 0.7f);
    }
    RunTo(1.49);
    EXPECT_NEAR(once->localScale().x, 2.0f, 0.01f);
    EXPECT_NEAR(looping->localScale().x, 2.0f, 0.01f);
    RunTo(1.6);  // the loop starts again from ScaleFrom; the single run stays
    EXPECT_FLOAT_EQ(once->localScale().x, 2.0f);
    EXPECT_LT(looping->localScale().x, 1.0f);

    // Many loops later each one still ends at the object's own scale.
    RunTo(10.49);
    // The delay is not repeated between loops: ten runs of one second fill 0.5 to 10.5, so 10.49
    // lies just before the end of the tenth.
    EXPECT_NEAR(looping->localScale().x, 2.0f, 0.01f);
    EXPECT_FLOAT_EQ(looping->localScale().y, looping->localScale().x);
    EXPECT_FLOAT_EQ(once->localScale().x, 2.0f);
}

}  // namespace
}  // namespace orvane
