#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::ScrollDirection;
using engine::Vector2;

class ValueControlsTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        canvas = MakeCanvas();
    }
    // Finger 0 down at `from`, dragged to `to`, lifted.
    void Drag(Vector2 from, Vector2 to) {
        input().InjectTouch(0, engine::TouchPhase::Began, from);
        Step();
        input().InjectTouch(0, engine::TouchPhase::Moved, to);
        Step();
        input().InjectTouch(0, engine::TouchPhase::Ended, to);
        Step();
    }
    engine::Canvas* canvas = nullptr;
};

TEST_F(ValueControlsTest, ScrollbarHandleFollowsTheValueAndTheFinger) {
    // A 1000-unit bar across the middle, its handle a fifth of it.
    engine::RectTransform* bar = Centred("Bar", canvas, {0, 0}, {1000, 40});
    bar->gameObject()->AddComponent<engine::Image>();
    auto* scrollbar = bar->gameObject()->AddComponent<engine::Scrollbar>();
    engine::RectTransform* handle = FullScreen("Handle", bar);
    handle->gameObject()->AddComponent<engine::Image>();
    scrollbar->SetHandleRect(handle);
    scrollbar->SetSize(0.2f);
    std::vector<float> values;
    scrollbar->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    scrollbar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.4f);
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.6f);
    scrollbar->SetDirection(ScrollDirection::RightToLeft);
    scrollbar->SetValue(0.0f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.8f);
    scrollbar->SetDirection(ScrollDirection::LeftToRight);

    // Grab the handle at its centre (value 0: x 40..240 on screen) and drag it
    // 400 pixels: half the free travel of 800.
    Drag({140, 960}, {540, 960});
    EXPECT_NEAR(scrollbar->value(), 0.5f, 1e-4f);
    // A press off the handle centres it under the finger.
    Drag({940, 960}, {940, 960});
    EXPECT_NEAR(scrollbar->value(), 1.0f, 1e-4f);

    // With steps the value snaps; no notification without a change.
    scrollbar->SetNumberOfSteps(5);
    values.clear();
    scrollbar->SetValue(0.3f);
    scrollbar->SetValue(0.26f);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], 0.25f);
    scrollbar->SetValueWithoutNotify(0.75f);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.75f);
}

TEST_F(ValueControlsTest, SliderMapsTheFingerToItsRangeAndShowsItByFillAndHandle) {
    engine::RectTransform* track = Centred("Slider", canvas, {0, 0}, {800, 60});
    track->gameObject()->AddComponent<engine::Image>();
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    engine::RectTransform* fill = FullScreen("Fill", track);
    fill->gameObject()->AddComponent<engine::Image>();
    engine::RectTransform* handleArea = FullScreen("HandleArea", track);
    engine::RectTransform* handle = Centred("Handle", handleArea, {0, 0}, {40, 80});
    handle->gameObject()->AddComponent<engine::Image>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMinValue(10.0f);
    slider->SetMaxValue(20.0f);
    slider->SetWholeNumbers(true);

    // The track spans x 140..940: a finger at 3/4 of it means 17.5, rounded.
    Drag({340, 960}, {740, 960});
    EXPECT_FLOAT_EQ(slider->value(), 18.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.8f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.8f);

    // Out of range from code is clamped; a vertical slider reads y.
    slider->SetValue(99.0f);
    EXPECT_FLOAT_EQ(slider->value(), 20.0f);
    slider->SetDirection(ScrollDirection::BottomToTop);
    track->SetSizeDelta({60, 800});
    slider->SetWholeNumbers(false);
    Drag({540, 560}, {540, 760});
    EXPECT_NEAR(slider->value(), 12.5f, 1e-4f);
    EXPECT_FLOAT_EQ(fill->anchorMax().y, 0.25f);
}

}  // namespace
