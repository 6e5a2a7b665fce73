/*
 * Checks a blinker that toggles another object at one even interval of 0.5 s. The fixture starts
 * with the light hidden and activates the blinker last, so the first beat is the one that shows
 * the light. Each test first moves a quarter second in, then checks the rhythm, a disabling or a
 * pause from there.
 */
#include "game/core/Blink.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 64.0;

class BlinkTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        light = Create("Light");
        light->SetActive(false);
        engine::GameObject* object = Create("Blinker");
        object->SetActive(false);
        blink = object->AddComponent<Blink>();
        blink->BlinkDuration = 0.5f;
        blink->BlinkingObject = light;
        object->SetActive(true);
    }
    void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

    engine::GameObject* light = nullptr;
    Blink* blink = nullptr;
};

TEST_F(BlinkTest, ShowsAndHidesAtAnEvenRhythmFromTheFirstFrame) {
    // Puts every later sample halfway between two beats, where a frame of delay cannot matter.
    RunFor(0.25);
    // Shown at once, then hidden and shown every half second.
    for (const bool shown : {true, false, true, false, true}) {
        EXPECT_EQ(light->activeSelf(), shown);
        RunFor(0.5);
    }
}

TEST_F(BlinkTest, StopsWhenDisabledAndGoesOnFromItsPhaseWhenEnabledAgain) {
    RunFor(0.25);  // shown; the next beat would hide it
    blink->SetEnabled(false);
    RunFor(2.0);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_FALSE(blink->IsInvoking("DoBlink"));

    blink->SetEnabled(true);
    RunFor(0.25);  // the phase carried over: this beat hides
    EXPECT_FALSE(light->activeSelf());
    RunFor(0.5);
    EXPECT_TRUE(light->activeSelf());
}

TEST_F(BlinkTest, StandsStillWhileTheGameIsPaused) {
    RunFor(0.25);
    engine::Time::SetTimeScale(0.0f);
    RunFor(2.0);
    EXPECT_TRUE(light->activeSelf());
    engine::Time::SetTimeScale(1.0f);
    // The pause added no game time, so this reaches 0.75 s, past the hiding beat at 0.5 s.
    RunFor(0.5);
    EXPECT_FALSE(light->activeSelf());
}

}  // namespace
}  // namespace orvane
