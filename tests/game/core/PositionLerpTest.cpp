#include "game/core/PositionLerp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 256.0;

// Reads the base's handle list, which only subclasses may see.
class PositionLerpProbe : public PositionLerp {
public:
    std::size_t handleCount() const { return _coroutineHandles ? _coroutineHandles->size() : 0; }
};

class PositionLerpTest : public testing_support::EngineTest {
protected:
    PositionLerpProbe* MakeLerp() {
        engine::GameObject* object = Create("Planet");
        object->transform()->SetPosition({1.0f, 2.0f, 0.0f});
        auto* lerp = object->AddComponent<PositionLerpProbe>();
        lerp->StartVariation = {0.0f, 1.0f, 0.0f};
        lerp->EndVariation = {0.0f, -1.0f, 0.0f};
        lerp->LerpDuration = 1.0f;
        lerp->DelayStartSeconds = 0.5f;
        return lerp;
    }
    // Real seconds since the test began; game time too while the scale is 1.
    void RunTo(double seconds, double frame = kFrame) {
        const auto frames = static_cast<int>(std::lround((seconds - now_) / frame));
        Step(frames, frame);
        now_ += frames * frame;
    }
    double now_ = 0.0;
};

TEST_F(PositionLerpTest, WaitsThenHoldsAtTheStartOffsetThenSwingsBetweenTheOffsets) {
    PositionLerpProbe* lerp = MakeLerp();
    engine::Transform* transform = lerp->gameObject()->transform();
    struct Sample {
        double time;
        float y;
    };
    // Rest at y 2 until the delay ends, jump to the start offset (3) and hold
    // half a swing, then a linear swing to the end offset (1) and back every
    // LerpDuration. Tweens run a frame ahead of the waits, hence the margin.
    const Sample samples[] = {{0.25, 2.0f}, {0.75, 3.0f}, {0.99, 3.0f}, {1.25, 2.0f}, {1.5, 1.0f},
                              {1.75, 2.0f}, {2.0, 3.0f},  {2.25, 2.0f}, {2.5, 1.0f},  {3.0, 3.0f}};
    for (const Sample& sample : samples) {
        RunTo(sample.time);
        EXPECT_NEAR(transform->position().y, sample.y, 0.02f) << "at " << sample.time << " s";
        EXPECT_FLOAT_EQ(transform->position().x, 1.0f) << "at " << sample.time << " s";
    }
}

TEST_F(PositionLerpTest, StandsStillWhileTheGameIsPaused) {
    PositionLerpProbe* lerp = MakeLerp();
    engine::Transform* transform = lerp->gameObject()->transform();
    RunTo(1.25);
    const float paused = transform->position().y;
    engine::Time::SetTimeScale(0.0f);
    RunTo(3.25);
    EXPECT_FLOAT_EQ(transform->position().y, paused);
    engine::Time::SetTimeScale(1.0f);
    RunTo(3.5);  // the swing goes on where it stopped: 1.5 s of game time
    EXPECT_NEAR(transform->position().y, 1.0f, 0.02f);
}

TEST_F(PositionLerpTest, SwingsForeverOnOneRoutineWithoutFallingBehindTheFrames) {
    PositionLerpProbe* lerp = MakeLerp();
    // At an uneven frame length every wait overshoots a little; the swings
    // keep their period all the same (within two frames of travel): at the last
    // frame of each half swing the object stands at the offset.
    constexpr double kOddFrame = 1.0 / 37.0;
    RunTo(20.0 - kOddFrame, kOddFrame);
    EXPECT_NEAR(lerp->gameObject()->transform()->position().y, 3.0f, 0.22f);
    RunTo(20.5 - kOddFrame, kOddFrame);
    EXPECT_NEAR(lerp->gameObject()->transform()->position().y, 1.0f, 0.22f);
    EXPECT_EQ(lerp->handleCount(), 1u);
}

}  // namespace
}  // namespace orvane
