// The canvas drawn for real, into a software renderer.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/Surface.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using ui_test::Surface;

class UiDrawTest : public ui_test::UiTest {};

TEST_F(UiDrawTest, CanvasDrawsImagesFillsGroupsAndTextWhereTheyAreLaidOut) {
    engine::Screen::SetSize(540, 960);
    Surface surface(540, 960);
    ASSERT_NE(surface.renderer(), nullptr);
    engine::Canvas* canvas = MakeCanvas();

    // A blue backdrop, and over it a red bar filled halfway from the left.
    FullScreen("Backdrop", canvas)->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 1, 1});
    engine::RectTransform* barRect = Element("Bar", canvas, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 400});
    auto* bar = barRect->gameObject()->AddComponent<engine::Image>();
    bar->SetColor({1, 0, 0, 1});
    bar->SetType(engine::ImageType::Filled);
    bar->SetFillMethod(engine::FillMethod::Horizontal);
    bar->SetFillAmount(0.5f);
    // A green square at the top, half see-through by its canvas group.
    engine::RectTransform* square = Element("Square", canvas, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 400});
    square->gameObject()->AddComponent<engine::Image>()->SetColor({0, 1, 0, 1});
    square->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    // A white label in the middle.
    engine::RectTransform* labelRect = Centred("Label", canvas, {0, 0}, {800, 200});
    auto* label = labelRect->gameObject()->AddComponent<engine::Text>();
    label->SetText("MMMM");
    label->SetFontSize(150);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);

    ui().Layout();
    surface.Clear();
    ui().Draw(surface.renderer());
    SDL_RenderFlush(surface.renderer());

    // The bar covers the bottom 200 pixels, red on the left half only.
    EXPECT_GT(surface.Pixel(100, 100).r, 0.9f);
    EXPECT_GT(surface.Pixel(400, 100).b, 0.9f);
    EXPECT_LT(surface.Pixel(400, 100).r, 0.1f);
    EXPECT_GT(surface.Pixel(400, 300).b, 0.9f);
    // Half green over blue.
    const engine::Color top = surface.Pixel(270, 900);
    EXPECT_NEAR(top.g, 0.5f, 0.03f);
    EXPECT_NEAR(top.b, 0.5f, 0.03f);
    // Some of the label's strokes are white in its box.
    int white = 0;
    for (int x = 170; x < 370; ++x)
        for (int y = 440; y < 520; ++y) {
            const engine::Color c = surface.Pixel(x, y);
            white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
        }
    EXPECT_GT(white, 100);
    ASSERT_NE(label->rasterised(), nullptr);
    // Rasterised at its size on screen (150 units at half scale).
    EXPECT_NEAR(label->rasterised()->height(), 75, 25);
}

}  // namespace
