/*
 * Draws one mesh with a two-coloured texture and reads single pixels back to check texture offset
 * and scale, masking, and gradient colours. The fixture builds the camera, mesh and texture once
 * for each test. A test then changes the mesh or its material and calls At, which redraws before
 * it samples, so each reading reflects the latest settings.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/engine/render/SoftwareCanvas.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class MeshRendererTest : public testing_support::EngineTest {
protected:
    MeshRendererTest() : canvas(54, 96) {
        GameObject* cam = Create("Camera");
        cam->transform()->SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(1.0f);  // 2 units tall, 1.125 wide: 48 pixels per unit
        camera->SetBackgroundColor(Color::Black());
        mesh = Create("mesh")->AddComponent<MeshRenderer>();
        mesh->size = {1.0f, 1.0f};
        // Left half red, right half blue.
        Sprite stripes("TestStripes", 8, 8, 8.0f);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) stripes.SetPixel(x, y, x < 4 ? Color::Red() : Color::Blue());
        mesh->material()->SetMainTexture(SpriteLibrary::Add(std::move(stripes)));
    }
    // Takes world coordinates, with the origin at pixel (27, 48) and y flipped because rows count
    // downwards. At(-0.3f, 0) gives 27 - 14.4 = 12.6, so column 12, row 48. Points must stay in
    // view: x within about 0.56 of the centre, y within 1.
    Color At(float worldX, float worldY) {
        canvas.Draw(rt().Module<RenderModule>());
        return canvas.Pixel(static_cast<int>(27 + worldX * 48), static_cast<int>(48 - worldY * 48));
    }
    render_test::SoftwareCanvas canvas;
    MeshRenderer* mesh = nullptr;
};

TEST_F(MeshRendererTest, TextureOffsetScrollsAndWraps) {
    ASSERT_TRUE(canvas.ok());
    struct Case {
        float offsetX;
        bool leftIsRed;
    };
    // Only the fraction of the offset matters: -0.5 and 2.5 both act like 0.5 and swap the halves,
    // while 1.0 looks like 0.
    for (const Case c : {Case{0.0f, true}, Case{0.5f, false}, Case{1.0f, true}, Case{-0.5f, false}, Case{2.5f, false}}) {
        mesh->material()->SetMainTextureOffset({c.offsetX, 0});
        const Color left = At(-0.3f, 0), right = At(0.3f, 0);
        EXPECT_EQ(left.r > 0.5f, c.leftIsRed) << c.offsetX;
        EXPECT_EQ(right.b > 0.5f, c.leftIsRed) << c.offsetX;
    }
    // A scale of 2 repeats the picture twice across.
    mesh->material()->SetMainTextureOffset({0, 0});
    mesh->material()->SetMainTextureScale({2, 1});
    // The texture position is (x + 0.5) * 2, wrapped: -0.4 gives 0.2 (red), -0.1 gives 0.8 (blue),
    // and 0.1 gives 1.2, which wraps to 0.2 (red again).
    EXPECT_GT(At(-0.4f, 0).r, 0.5f);
    EXPECT_GT(At(-0.1f, 0).b, 0.5f);
    EXPECT_GT(At(0.1f, 0).r, 0.5f);
}

TEST_F(MeshRendererTest, AMaskShowsTheTextureOnlyWhereItIsOpaque) {
    ASSERT_TRUE(canvas.ok());
    mesh->mask = SpriteLibrary::Get("Disc");
    mesh->size = {1.04f, 1.04f};  // the disc's picture is a little larger than its core
    EXPECT_GT(At(-0.2f, 0).r, 0.5f);
    // The point is about 0.66 from the centre: inside the square, whose half side is 0.52, but
    // beyond the circle.
    EXPECT_LT(At(-0.47f, 0.47f).r, 0.05f);  // a corner, outside the disc
    mesh->material()->SetMainTextureOffset({0.5f, 0});
    EXPECT_GT(At(-0.2f, 0).b, 0.5f);  // recomposed when the offset moved
}

TEST_F(MeshRendererTest, GradientColoursWithoutATexture) {
    ASSERT_TRUE(canvas.ok());
    // The fixture's texture has to go first for the gradient to show.
    mesh->material()->SetMainTexture(nullptr);
    mesh->size = {2, 2};
    mesh->material()->SetColor("_Color1", Color::White());
    mesh->material()->SetColor("_Color2", Color::White());
    mesh->material()->SetColor("_Color3", Color(0.2f, 0.2f, 0.2f, 1));
    mesh->material()->SetColor("_Color4", Color(0.2f, 0.2f, 0.2f, 1));
    // A straight blend from 1 down to 0.2 gives about 0.96 here and 0.24 at the lower point, so
    // both limits leave some room.
    EXPECT_GT(At(0, 0.9f).g, 0.85f);
    EXPECT_LT(At(0, -0.9f).g, 0.3f);
}

}  // namespace
