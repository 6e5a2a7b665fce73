#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRecipes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/render/SoftwareCanvas.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class SpriteAndTextTest : public testing_support::EngineTest {};

// Alpha values of a sprite: how many pixels are clear, solid and in between.
struct AlphaCensus {
    int clear = 0, solid = 0, soft = 0;
};
AlphaCensus Census(const Sprite& s) {
    AlphaCensus c;
    for (std::size_t i = 3; i < s.pixels().size(); i += 4) {
        const int a = s.pixels()[i];
        if (a < 8) ++c.clear;
        else if (a > 247) ++c.solid;
        else ++c.soft;
    }
    return c;
}

TEST_F(SpriteAndTextTest, EveryBuiltInRecipeDrawsASoftEdgedPicture) {
    const std::set<std::string> hardEdged{"Square", "Pixel", "SpaceBackground"};
    // The engine's own recipes (other tests add theirs to the library).
    std::vector<std::string> names;
    for (const auto& [name, recipe] : SpriteRecipes::BuiltIns()) names.push_back(name);
    const std::vector<std::string> listed = SpriteLibrary::RecipeNames();
    for (const std::string& name : names) EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
    for (const char* expected : {"Circle", "Ring", "Glow", "Star", "Capsule", "RoundedBox", "Arrow", "Digit7", "LetterQ",
                                 "GradientVertical", "SpaceBackground", "LineSoft"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    for (const std::string& name : names) {
        Sprite* s = SpriteLibrary::Get(name);
        ASSERT_NE(s, nullptr) << name;
        ASSERT_EQ(s->pixels().size(), static_cast<std::size_t>(s->width() * s->height() * 4)) << name;
        EXPECT_EQ(SpriteLibrary::Get(name), s) << name;  // drawn once
        if (hardEdged.count(name)) continue;
        const AlphaCensus c = Census(*s);
        // Transparent around the shape, with an anti-aliased edge or halo between.
        EXPECT_GT(c.clear, 0) << name;
        EXPECT_GT(c.soft, s->width() / 2) << name;
    }
    // The background is an opaque, coloured picture of 9 x 16 units.
    Sprite* space = SpriteLibrary::Get("SpaceBackground");
    EXPECT_EQ(Census(*space).solid, space->width() * space->height());
    EXPECT_NEAR(space->size().x, 9.0f, 1e-4f);
    EXPECT_NEAR(space->size().y, 16.0f, 1e-4f);
    // A shape's core is one unit: the circle's centre is solid, its corner clear.
    Sprite* circle = SpriteLibrary::Get("Circle");
    EXPECT_GT(circle->GetPixel(circle->width() / 2, circle->height() / 2).a, 0.99f);
    EXPECT_LT(circle->GetPixel(0, 0).a, 0.01f);
    EXPECT_NEAR(circle->size().x, 1.4f, 0.02f);
}

TEST_F(SpriteAndTextTest, RecipesCanBeAddedAndReplacedInPlace) {
    SpriteLibrary::AddRecipe("TestDot", [](const std::string& n) {
        Sprite s(n, 2, 2, 2.0f);
        s.SetPixel(0, 0, Color::Red());
        return s;
    });
    Sprite* dot = SpriteLibrary::Get("TestDot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->GetPixel(0, 0), Color::Red());
    SpriteLibrary::AddRecipe("TestDot", [](const std::string& n) {
        Sprite s(n, 2, 2, 2.0f);
        s.SetPixel(0, 0, Color::Blue());
        return s;
    });
    EXPECT_EQ(SpriteLibrary::Get("TestDot"), dot);
    EXPECT_EQ(dot->GetPixel(0, 0), Color::Blue());

    EXPECT_EQ(SpriteLibrary::Get("NoSuchSprite"), nullptr);
    EXPECT_TRUE(LogContains("no sprite recipe named 'NoSuchSprite'"));
}

TEST_F(SpriteAndTextTest, SpriteBoundsFollowSizePivotAndTransform) {
    Sprite* s = SpriteLibrary::Add(Sprite("TestBar", 40, 10, 10.0f, {0.0f, 0.5f}));
    auto* r = Create("bar")->AddComponent<SpriteRenderer>();
    r->SetSprite(s);
    r->transform()->SetPosition({1, 2, 0});
    r->transform()->SetLocalScale({2, 2, 1});
    const Bounds b = r->bounds();
    // 4 x 1 units, pivot on the left edge, doubled.
    EXPECT_NEAR(b.min().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.max().x, 9.0f, 1e-4f);
    EXPECT_NEAR(b.min().y, 1.0f, 1e-4f);
    EXPECT_NEAR(b.max().y, 3.0f, 1e-4f);
}

TEST_F(SpriteAndTextTest, TextIsRasterisedLegiblyWhereTheMeshStands) {
    render_test::SoftwareCanvas canvas(270, 480);
    ASSERT_TRUE(canvas.ok());
    Screen::SetSize(270, 480);  // canvas pixels are screen pixels
    GameObject* cam = Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(8.0f);
    camera->SetBackgroundColor(Color::Black());

    auto* text = Create("label")->AddComponent<TextMesh>();
    text->SetText("HELLO");
    text->SetFontSize(40);
    text->characterSize = 0.25f;  // one line is 1 unit: 30 pixels here
    text->transform()->SetPosition({0, 4, 0});
    canvas.Draw(rt().Module<RenderModule>());

    const Sprite* raster = text->rasterised();
    ASSERT_NE(raster, nullptr);
    const int helloWidth = raster->width();
    EXPECT_GT(raster->width(), raster->height() * 2);  // five letters side by side
    const AlphaCensus c = Census(*raster);
    EXPECT_GT(c.solid, 40);  // strokes, not a blur
    EXPECT_GT(c.clear, 40);  // and the gaps between them

    // White on black within the text's box, nothing far from it.
    const Bounds b = text->bounds();
    int lit = 0;
    for (int x = 0; x < 270; ++x)
        for (int y = 0; y < 480; ++y) {
            const Vector3 w = camera->ScreenToWorldPoint({x + 0.5f, 480 - (y + 0.5f), 10});
            const bool inside = w.x >= b.min().x - 0.1f && w.x <= b.max().x + 0.1f && w.y >= b.min().y - 0.1f &&
                                w.y <= b.max().y + 0.1f;
            const float v = canvas.Pixel(x, y).r;
            if (!inside) EXPECT_LT(v, 0.05f) << x << "," << y;
            else if (v > 0.8f) ++lit;
        }
    EXPECT_GT(lit, 100);

    // A different string gives a different picture; the same one is not redrawn.
    text->SetText("HI");
    canvas.Draw(rt().Module<RenderModule>());
    ASSERT_NE(text->rasterised(), nullptr);
    EXPECT_LT(text->rasterised()->width(), helloWidth / 2 + 4);
    const Sprite* again = text->rasterised();
    canvas.Draw(rt().Module<RenderModule>());
    EXPECT_EQ(text->rasterised(), again);
}

TEST_F(SpriteAndTextTest, AMissingFontFileIsReportedOnce) {
    rt().Module<SettingsModule>().store().SetString("FontPath", "/nonexistent/NoFont.ttf");
    EXPECT_EQ(Font::PathFor(FontStyle::Normal), "/nonexistent/NoFont.ttf");
    EXPECT_EQ(Font::Get(20), nullptr);
    EXPECT_EQ(Font::Get(30), nullptr);
    int reports = 0;
    for (const std::string& line : logLines())
        if (line.find("cannot open the font '/nonexistent/NoFont.ttf'") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
    // Text without a font draws nothing and breaks nothing.
    SDL_Surface* s = Font::RenderText("x", 20);
    EXPECT_EQ(s, nullptr);
    rt().Module<SettingsModule>().store().DeleteKey("FontPath");
    EXPECT_NE(Font::Get(20), nullptr);
}

}  // namespace
