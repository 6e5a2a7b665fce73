/*
 * Checks that a button cannot be clicked until a delay of one second has passed, measured in real
 * time. The tests step frames with the game running and paused, and also hide the button's object
 * partway through the delay. In each case the button must end up clickable.
 */
#include "game/core/EnableButtonDelayed.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 64.0;

class EnableButtonDelayedTest : public testing_support::EngineTest {
protected:
    engine::Button* MakeButton() {
        engine::GameObject* object = Create("Continue");
        auto* button = object->AddComponent<engine::Button>();
        object->AddComponent<EnableButtonDelayed>()->EnableIn = 1.0f;
        return button;
    }
    void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
};

TEST_F(EnableButtonDelayedTest, ClickableOnlyAfterTheDelayInRealTimePausedOrNot) {
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale == 0.0f ? "paused" : "running");
        engine::Time::SetTimeScale(timeScale);
        engine::Button* button = MakeButton();
        // In whole frames the three waits reach 0.094, 0.938 and 1.031 s, so the last two checks
        // stand just before and just after the delay.
        RunFor(0.1);
        EXPECT_FALSE(button->interactable());
        RunFor(0.85);
        EXPECT_FALSE(button->interactable());
        RunFor(0.1);
        EXPECT_TRUE(button->interactable());
    }
}

TEST_F(EnableButtonDelayedTest, APanelHiddenDuringTheDelayStillGetsItsButtonBack) {
    struct Case {
        const char* name;
        double hiddenFor;
    };
    // With 0.2 s the delay is still running when the panel returns, and the button comes back by
    // 1.3 s. With 2.0 s the delay runs out while the panel is hidden, so showing it again has to
    // be enough.
    for (const Case& c : {Case{"shown before the delay ends", 0.2}, Case{"shown after it", 2.0}}) {
        SCOPED_TRACE(c.name);
        engine::Button* button = MakeButton();
        RunFor(0.5);
        button->gameObject()->SetActive(false);
        RunFor(c.hiddenFor);
        button->gameObject()->SetActive(true);
        RunFor(0.6);
        EXPECT_TRUE(button->interactable());
    }
}

}  // namespace
}  // namespace orvane
