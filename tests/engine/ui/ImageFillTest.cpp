#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::FillMethod;
using engine::Image;
using engine::Vector2;

// Area and centroid of a fan drawn from its first point.
struct Coverage {
    float area = 0.0f;
    Vector2 centroid{0.0f};
    Vector2 min{1e9f}, max{-1e9f};
};

Coverage Measure(const std::vector<Vector2>& fan) {
    Coverage c;
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[0], b = fan[i], d = fan[i + 1];
        const float area = std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        c.area += area;
        c.centroid += (a + b + d) / 3.0f * area;
    }
    if (c.area > 0.0f) c.centroid /= c.area;
    for (const Vector2& p : fan) {
        c.min = glm::min(c.min, p);
        c.max = glm::max(c.max, p);
    }
    return c;
}

TEST(ImageFill, RadialFillsCoverTheirAngleAndLinearFillsTheirLength) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
    };
    const Case cases[] = {
        // A clock face: by angle, so a quarter turn covers a quarter from any side.
        {FillMethod::Radial360, 0, true, 0.25f, 0.25f},
        {FillMethod::Radial360, 1, true, 0.25f, 0.25f},
        {FillMethod::Radial360, 2, false, 0.25f, 0.25f},
        {FillMethod::Radial360, 3, false, 0.25f, 0.25f},
        {FillMethod::Radial360, 0, true, 0.125f, 0.125f},
        {FillMethod::Radial360, 0, true, 0.5f, 0.5f},
        {FillMethod::Radial360, 2, true, 0.75f, 0.75f},
        {FillMethod::Radial360, 0, true, 1.0f, 1.0f},
        {FillMethod::Radial360, 0, true, 0.0f, 0.0f},
        // A half-dial from an edge's middle: half of it is half the rectangle.
        {FillMethod::Radial180, 0, true, 0.5f, 0.5f},
        {FillMethod::Radial180, 1, false, 0.5f, 0.5f},
        {FillMethod::Radial180, 0, true, 0.25f, 0.125f},
        {FillMethod::Radial180, 3, true, 1.0f, 1.0f},
        // A quarter-dial from a corner: the diagonal halves it.
        {FillMethod::Radial90, 0, true, 0.5f, 0.5f},
        {FillMethod::Radial90, 2, false, 0.5f, 0.5f},
        {FillMethod::Radial90, 1, true, 1.0f, 1.0f},
        {FillMethod::Horizontal, 0, true, 0.3f, 0.3f},
        {FillMethod::Vertical, 1, true, 0.7f, 0.7f},
        {FillMethod::Horizontal, 1, true, 1.4f, 1.0f},
    };
    std::vector<Vector2> fan;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " origin " << c.origin << " clockwise "
                                        << c.clockwise << " amount " << c.amount);
        Image::FillShape(c.method, c.origin, c.clockwise, c.amount, fan);
        EXPECT_NEAR(Measure(fan).area, c.area, 1e-4f);
    }
}

TEST(ImageFill, FillsStartFromTheirOriginAndTurnTheirWay) {
    std::vector<Vector2> fan;
    // From the bottom, clockwise: the lower-left quarter.
    Image::FillShape(FillMethod::Radial360, int(engine::Origin360::Bottom), true, 0.25f, fan);
    Coverage c = Measure(fan);
    EXPECT_LT(c.centroid.x, 0.5f);
    EXPECT_LT(c.centroid.y, 0.5f);
    EXPECT_FLOAT_EQ(c.max.x, 0.5f);
    // Anticlockwise from the top: the upper-left quarter.
    Image::FillShape(FillMethod::Radial360, int(engine::Origin360::Top), false, 0.25f, fan);
    c = Measure(fan);
    EXPECT_LT(c.centroid.x, 0.5f);
    EXPECT_GT(c.centroid.y, 0.5f);
    // From the right edge: the rightmost 30%.
    Image::FillShape(FillMethod::Horizontal, int(engine::OriginHorizontal::Right), true, 0.3f, fan);
    c = Measure(fan);
    EXPECT_NEAR(c.min.x, 0.7f, 1e-6f);
    EXPECT_FLOAT_EQ(c.max.x, 1.0f);
    // A quarter-dial from the bottom-left corner, clockwise, starts up the left edge.
    Image::FillShape(FillMethod::Radial90, int(engine::Origin90::BottomLeft), true, 0.5f, fan);
    c = Measure(fan);
    EXPECT_LT(c.centroid.x, c.centroid.y);
}

class ImageMesh : public ui_test::UiTest {};

TEST_F(ImageMesh, FilledImageDrawsItsShareOfItsRectangleWithMatchingTextureCoordinates) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* rect = Centred("Dial", canvas, {0, 0}, {200, 100});
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetType(engine::ImageType::Filled);
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillAmount(0.25f);
    image->SetColor(engine::Color(1, 0, 0, 0.5f));
    engine::UiMesh mesh;
    image->Populate(mesh, rect->rect(), 1.0f);
    EXPECT_NEAR(mesh.Area(), 0.25f * 200 * 100, 0.5f);
    for (const engine::UiVertex& v : mesh.vertices) {
        // The texture follows the shape: u across, v down from the top.
        EXPECT_NEAR(v.uv.x, (v.position.x + 100) / 200, 1e-5f);
        EXPECT_NEAR(v.uv.y, 1.0f - (v.position.y + 50) / 100, 1e-5f);
        EXPECT_EQ(v.color, engine::Color(1, 0, 0, 0.5f));
    }
    // A touch on the unfilled part still hits the image.
    engine::Screen::SetSize(1080, 1920);
    Step();
    EXPECT_EQ(ui().Raycast({540 + 80, 960 + 40}), image);
}

}  // namespace
