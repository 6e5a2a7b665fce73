/*
 * Checks a blinker that shows and hides another object for unequal times. The fixture builds it on
 * an inactive object, so its settings are in place before activation starts the rhythm. Tests then
 * step simulated frames up to chosen moments and compare the light's active state with the
 * expected one. The blinker and the light are separate objects, so hiding the light does not stop
 * the blinker.
 */
#include "game/core/BlinkAsymmetric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 64.0;

class BlinkAsymmetricTest : public testing_support::EngineTest {
protected:
    BlinkAsymmetric* MakeBlink(engine::GameObject* light, bool initialState) {
        engine::GameObject* object = Create("Blinker");
        object->SetActive(false);
        auto* blink = object->AddComponent<BlinkAsymmetric>();
        blink->BlinkDurationOn = 1.0f;
        blink->BlinkDurationOff = 3.0f;
        blink->BlinkingObject = light;
        blink->InitialState = initialState;
        return blink;
    }
    // Takes a moment on the test's own clock, not a duration, so calls must come in ascending
    // order. Adding the frames really stepped keeps rounding from piling up: from 0.5 to 0.9 is
    // 25.6 frames, so 26 are stepped and now_ becomes 0.90625.
    void RunTo(double seconds) {
        const auto frames = static_cast<int>(std::lround((seconds - now_) / kFrame));
        Step(frames, kFrame);
        now_ += frames * kFrame;
    }
    double now_ = 0.0;
};

TEST_F(BlinkAsymmetricTest, ShownForTheOffDurationAndHiddenForTheOnDuration) {
    struct Case {
        bool initialState;
        std::vector<double> switches;  // when the object flips
        engine::GameObject* light;
    };
    // Shown 3 s, hidden 1 s; starting hidden, the first switch comes after 1 s.
    Case cases[] = {{true, {3.0, 4.0, 7.0, 8.0}, nullptr}, {false, {1.0, 4.0, 5.0, 8.0}, nullptr}};
    for (Case& c : cases) {
        c.light = Create("Light");
        c.light->SetActive(!c.initialState);  // the enabling sets it
        MakeBlink(c.light, c.initialState)->gameObject()->SetActive(true);
        EXPECT_EQ(c.light->activeSelf(), c.initialState);
    }
    // Apart from the first, the samples lie 0.1 s either side of a switch, several frames clear of
    // it, so frame rounding cannot change the answer.
    for (const double time : {0.5, 0.9, 1.1, 2.9, 3.1, 3.9, 4.1, 4.9, 5.1, 6.9, 7.1, 7.9, 8.1}) {
        RunTo(time);
        for (const Case& c : cases) {
            // Replays the flips due so far: starting hidden, at 4.1 s the switches at 1 and 4 have
            // passed, and two flips give hidden again.
            bool shown = c.initialState;
            for (const double at : c.switches)
                if (at <= time) shown = !shown;
            EXPECT_EQ(c.light->activeSelf(), shown)
                << (c.initialState ? "starting shown" : "starting hidden") << " at " << time << " s";
        }
    }
}

TEST_F(BlinkAsymmetricTest, DisablingStopsItAndEnablingStartsAgainFromTheInitialState) {
    engine::GameObject* light = Create("Light");
    BlinkAsymmetric* blink = MakeBlink(light, true);
    blink->gameObject()->SetActive(true);
    RunTo(3.5);  // hidden
    ASSERT_FALSE(light->activeSelf());

    blink->SetEnabled(false);
    RunTo(10.0);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_FALSE(blink->IsInvoking("DoBlink"));

    blink->SetEnabled(true);
    EXPECT_TRUE(light->activeSelf());
    // The second enabling came at 10 s, so the 3 s shown last until 13 s.
    RunTo(12.9);
    EXPECT_TRUE(light->activeSelf());
    RunTo(13.1);
    EXPECT_FALSE(light->activeSelf());
}

}  // namespace
}  // namespace orvane
