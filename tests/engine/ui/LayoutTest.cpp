/*
 * Checks where rectangles land in screen pixels, with y running upwards from the bottom, as the
 * window size, canvas scale and transforms change. Rectangles are given in canvas units relative
 * to their parent's anchors, then compared after conversion to pixels. The same geometry is also
 * checked through touch raycasts, which depend on the module's own layout pass.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// Takes the smallest and largest of the four corners, so a turned rectangle gives its upright
// bounding box. The corners' order therefore doesn't matter.
Rect ScreenRect(const RectTransform* r) {
    Vector2 c[4];
    r->GetScreenCorners(c);
    const Vector2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    const Vector2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

class LayoutTest : public ui_test::UiTest {};

TEST_F(LayoutTest, AnchoredRectsFollowTheWindowAtTwoSizes) {
    engine::Canvas* canvas = MakeCanvas();
    // Pinned to the top-left corner.
    RectTransform* corner = Element("Corner", canvas, {0, 1}, {0, 1}, {0, 1}, {40, -60}, {200, 100});
    // A bar stretched along the bottom, 50 units in from each side.
    RectTransform* bar = Element("Bar", canvas, {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-100, 150});
    // A panel over the whole canvas, 10 units in on every side.
    RectTransform* panel = FullScreen("Panel", canvas);
    panel->SetOffsetMin({10, 10});
    // The maximum offset is negative because it is measured from the top-right anchor, so moving
    // inwards means going down and left.
    panel->SetOffsetMax({-10, -10});
    // Inside the panel: one in its centre, one pinned to its top-right corner.
    RectTransform* centre = Centred("Centre", panel, {0, 0}, {300, 300});
    RectTransform* badge = Element("Badge", panel, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50});

    struct Size {
        int width, height;
        Rect corner, bar, panel, centre, badge;
    };
    // Worked for the badge at 540 x 960, scale 0.5: the panel's top-right corner is at (535, 955),
    // the offset of -20 units moves it to (525, 945), and taking off 50 x 25 pixels gives (475,
    // 920).
    const Size sizes[] = {
        // Half the reference: every canvas unit is half a pixel.
        {540, 960, {20, 880, 100, 50}, {25, 10, 490, 75}, {5, 5, 530, 950}, {195, 405, 150, 150}, {475, 920, 50, 25}},
        // The reference width on a taller phone: the canvas grows to 2400 units high.
        {1080,
         2400,
         {40, 2240, 200, 100},
         {50, 20, 980, 150},
         {10, 10, 1060, 2380},
         {390, 1050, 300, 300},
         {950, 2320, 100, 50}},
    };
    for (const Size& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.width << " x " << s.height);
        engine::Screen::SetSize(s.width, s.height);
        // These run straight after the resize, with no frame between, so the corners must be
        // worked out from the current screen size.
        ExpectRect(ScreenRect(corner), s.corner);
        ExpectRect(ScreenRect(bar), s.bar);
        ExpectRect(ScreenRect(panel), s.panel);
        ExpectRect(ScreenRect(centre), s.centre);
        ExpectRect(ScreenRect(badge), s.badge);
        // What the module lays out for touches is the same.
        Step();
        engine::Vector2 inside = ScreenCentre(badge);
        // The badge needs a graphic before a raycast can hit it. Layout is then run by hand so the
        // new image is known without another frame, and the image is destroyed at the end so the
        // next size starts with a bare badge.
        badge->gameObject()->AddComponent<engine::Image>();
        ui().Layout();
        EXPECT_EQ(ui().Raycast(inside), badge->gameObject()->GetComponent<engine::Graphic>());
        rt().DestroyImmediate(badge->gameObject()->GetComponent<engine::Image>());
    }
}

TEST_F(LayoutTest, CanvasScaleFollowsTheMatchBetweenWidthAndHeight) {
    engine::Canvas* canvas = MakeCanvas();
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio and 1 the height ratio, against 1080 x 1920. In between they
    // blend as a geometric mean: at 0.5, the square root of 1.0 x 1.25 is 1.118, not the average
    // 1.125.
    const Case cases[] = {{540, 960, 0.0f, 0.5f},
                          {1080, 2400, 0.0f, 1.0f},
                          {1080, 2400, 1.0f, 1.25f},
                          {1080, 2400, 0.5f, 1.118034f},
                          {720, 1280, 1.0f, 0.6666667f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " match " << c.match);
        engine::Screen::SetSize(c.width, c.height);
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas->size().x * c.scale, float(c.width), 0.01f);
        EXPECT_NEAR(canvas->size().y * c.scale, float(c.height), 0.01f);
        // The point has a negative part and fractional scales apply, so a wrong sign, origin or
        // scale in either direction would show in the round trip.
        const Vector2 p{123.0f, -456.0f};
        const Vector2 back = canvas->ScreenToCanvas(canvas->CanvasToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

TEST_F(LayoutTest, TransformMovesScalesAndTurnsAboutThePivotAndChildrenFollow) {
    engine::Screen::SetSize(1080, 1920);
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* box = Centred("Box", canvas, {0, 0}, {200, 100});
    RectTransform* child = Element("Child", box, {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {20, 20});

    // The box doubles about its centre (540, 960). Its top-right corner moves to (740, 1060), and
    // the child centred there doubles to 40 x 40, hence (720, 1040).
    box->transform()->SetLocalScale({2, 2, 1});
    ExpectRect(ScreenRect(box), {340, 860, 400, 200});
    ExpectRect(ScreenRect(child), {720, 1040, 40, 40});

    box->transform()->SetLocalScale({1, 1, 1});
    box->transform()->SetLocalPosition({100, 0, 0});
    // The centre is now (640, 960). A quarter turn anticlockwise takes the corner offset (100, 50)
    // to (-50, 100), which puts the child's centre at (590, 1060).
    box->transform()->SetLocalRotation(engine::QuaternionZ(90.0f));
    ExpectRect(ScreenRect(box), {590, 860, 100, 200});
    // The corner that was top-right is now top-left.
    ExpectRect(ScreenRect(child), {580, 1050, 20, 20});

    // Size changes keep the anchors.
    box->transform()->SetLocalRotation(engine::QuaternionIdentity());
    box->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 500.0f);
    EXPECT_FLOAT_EQ(box->rect().width, 500.0f);
    RectTransform* stretched = FullScreen("Stretched", canvas);
    stretched->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, 1000.0f);
    // The anchors already span 1920 units, so a height of 1000 is stored as 1000 - 1920 = -920.
    EXPECT_FLOAT_EQ(stretched->sizeDelta().y, -920.0f);
    EXPECT_FLOAT_EQ(stretched->rect().height, 1000.0f);
}

}  // namespace
