#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/Surface.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Vector2;

// A 600 x 400 window in the middle of a 1080 x 1920 screen over a list of six
// 200-unit rows (1200 units, so 800 hidden), each row a button.
class ScrollViewTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        canvas = MakeCanvas();
        viewport = Centred("Viewport", canvas, {0, 0}, {600, 400});
        viewport->gameObject()->AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.1f, 1});
        viewport->gameObject()->AddComponent<engine::RectMask2D>();
        scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
        content = Element("Content", viewport, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200});
        scroll->SetContent(content);
        for (int i = 0; i < 6; ++i) {
            engine::RectTransform* row =
                Element("Row", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, -200.0f * i}, {-20, 190});
            MakeButton(row, &clicks[i]);
            rows.push_back(row);
        }
        Step();
    }
    // Finger 0 down at `from` and up `steps` moves later at from + offset.
    void Swipe(Vector2 from, Vector2 offset, int steps = 6) {
        input().InjectTouch(0, engine::TouchPhase::Began, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            input().InjectTouch(0, engine::TouchPhase::Moved, from + offset * (float(i) / steps));
            Step();
        }
        input().InjectTouch(0, engine::TouchPhase::Ended, from + offset);
        Step();
    }
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    std::vector<engine::RectTransform*> rows;
    int clicks[6] = {};
    const Vector2 middle{540, 960};
};

TEST_F(ScrollViewTest, DraggingScrollsTheListWithinItsEndsAndLetsGoOfTheButtonPressed) {
    scroll->SetInertia(false);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // Up 300: lower rows come into view; the row pressed does not click.
    Swipe(middle, {0, 300});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.625f, 1e-4f);
    for (int c : clicks) EXPECT_EQ(c, 0);
    // Far past the end: held at the bottom.
    Swipe(middle, {0, 2000});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition().y, 800.0f, 1e-3f);

    // A tap is still a tap: the bottom row fills the lower half of the window.
    Tap({540, 800});
    EXPECT_EQ(clicks[5], 1);
    // The top row lies above the window now: masked out, it takes no touch,
    // and what is under it (nothing here) gets the tap.
    const Vector2 aboveWindow = ScreenCentre(rows[0]);
    EXPECT_GT(aboveWindow.y, 1160.0f);
    Tap(aboveWindow);
    EXPECT_EQ(clicks[0], 0);
    EXPECT_EQ(ui().Raycast(aboveWindow), nullptr);
}

TEST_F(ScrollViewTest, LinkedScrollbarShowsThePositionAndScrollsTheList) {
    engine::RectTransform* barRect = Element("Bar", canvas, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {40, 400});
    auto* bar = barRect->gameObject()->AddComponent<engine::Scrollbar>();
    bar->SetDirection(engine::ScrollDirection::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    EXPECT_NEAR(bar->size(), 400.0f / 1200.0f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);

    bar->SetValue(0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(bar->value(), 0.25f, 1e-4f);
}

TEST_F(ScrollViewTest, FlickGlidesOnAndSlowsToAStop) {
    Swipe(middle, {0, 150}, 3);
    // It glides from the frame the finger lifts.
    const float released = content->anchoredPosition().y;
    EXPECT_GT(released, 150.0f);
    StepSeconds(0.1);
    const float gliding = content->anchoredPosition().y;
    EXPECT_GT(gliding, released);
    StepSeconds(5.0);
    // Stopped: at the end, or where the glide ran out.
    EXPECT_EQ(scroll->velocity(), Vector2(0.0f));
    const float rest = content->anchoredPosition().y;
    StepSeconds(0.5);
    EXPECT_EQ(content->anchoredPosition().y, rest);
    EXPECT_LE(rest, 800.0f + 1e-3f);
}

TEST_F(ScrollViewTest, MaskClipsWhatIsDrawnToTheWindow) {
    ui_test::Surface surface(1080, 1920);
    for (engine::RectTransform* row : rows) row->gameObject()->GetComponent<engine::Image>()->SetColor({1, 0, 0, 1});
    ui().Layout();
    surface.Clear();
    ui().Draw(surface.renderer());
    SDL_RenderFlush(surface.renderer());
    // The window spans y 760..1160: rows 0 and 1 show in it; rows 2 to 5
    // hang below it and are cut off.
    EXPECT_GT(surface.Pixel(540, 1100).r, 0.9f);
    EXPECT_GT(surface.Pixel(540, 800).r, 0.9f);
    EXPECT_LT(surface.Pixel(540, 700).r, 0.1f);
    EXPECT_LT(surface.Pixel(540, 300).r, 0.1f);
}

}  // namespace
