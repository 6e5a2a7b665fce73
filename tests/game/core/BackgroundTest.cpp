/*
 * Checks that Background scrolls a texture by setting its y offset to speed times game time,
 * wrapped into the range from 0 to 1. The offset is written to the shared material, so renderers
 * that use the same one move together. A renderer left on the engine's default material is the
 * exception and gets a copy of its own. The tests set the component up while its object is off,
 * switch it on, and step the clock to fixed times.
 */
#include "game/core/Background.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 64.0;

class BackgroundTest : public testing_support::EngineTest {
protected:
    engine::MeshRenderer* MakeRenderer(const std::shared_ptr<engine::Material>& material) {
        auto* renderer = Create("Stars")->AddComponent<engine::MeshRenderer>();
        // Without a material the renderer stays on the engine's default, which the last test
        // relies on.
        if (material) renderer->SetSharedMaterial(material);
        return renderer;
    }
    Background* AddBackground(engine::MeshRenderer* renderer, float speed) {
        engine::GameObject* object = renderer->gameObject();
        // Switched off while the speed is set, so the component wakes with its final values.
        object->SetActive(false);
        auto* background = object->AddComponent<Background>();
        background->speed = speed;
        object->SetActive(true);
        return background;
    }
    void RunTo(double seconds) {
        const auto frames = static_cast<int>(std::lround((seconds - now_) / kFrame));
        Step(frames, kFrame);
        now_ += frames * kFrame;
    }
    double now_ = 0.0;
};

TEST_F(BackgroundTest, ScrollsTheSharedTextureUpWithTheGameClockWrappedIntoOne) {
    struct Case {
        float speed;
        float offsetAt1;  // after 1 s
        float offsetAt5;  // after 5 s
    };
    // At 5 s a speed of 0.25 has covered 1.25 and wraps to 0.25. A speed of -0.25 gives -0.25 and
    // then -1.25, which both wrap to 0.75 and not to a negative offset.
    const Case cases[] = {{0.25f, 0.25f, 0.25f}, {0.1f, 0.1f, 0.5f}, {-0.25f, 0.75f, 0.75f}, {0.0f, 0.0f, 0.0f}};
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const Case& c : cases) {
        auto stars = engine::Material::Create("Stars");
        // An offset away from zero on both axes makes the reset on waking visible.
        stars->SetTextureOffset("_MainTex", {0.3f, 0.7f});
        materials.push_back(stars);
        engine::MeshRenderer* renderer = MakeRenderer(stars);
        MakeRenderer(stars);  // shares the material and scrolls with it
        AddBackground(renderer, c.speed);
        // The component must not make the renderer take its own copy, or the others sharing the
        // material would stop following.
        EXPECT_FALSE(renderer->hasOwnMaterial());
        // Waking starts from no offset at all.
        EXPECT_EQ(stars->GetTextureOffset("_MainTex"), engine::Vector2(0.0f, 0.0f));
    }
    for (const double time : {1.0, 5.0}) {
        RunTo(time);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const engine::Vector2 offset = materials[i]->GetTextureOffset("_MainTex");
            const float expected = time < 2.0 ? cases[i].offsetAt1 : cases[i].offsetAt5;
            EXPECT_NEAR(offset.y, expected, 1e-5f) << "speed " << cases[i].speed << " at " << time << " s";
            EXPECT_FLOAT_EQ(offset.x, 0.0f);
        }
    }
}

TEST_F(BackgroundTest, StandsStillWhileTheGameIsPaused) {
    auto stars = engine::Material::Create("Stars");
    AddBackground(MakeRenderer(stars), 0.25f);
    RunTo(1.0);
    engine::Time::SetTimeScale(0.0f);
    // Two more real seconds pass with the game clock stopped. Scrolling by real time would have
    // reached 0.75 instead of staying at 0.25.
    RunTo(3.0);
    EXPECT_NEAR(stars->GetTextureOffset("_MainTex").y, 0.25f, 1e-5f);
}

TEST_F(BackgroundTest, ScrollsAnOwnCopyRatherThanTheEngineDefaultMaterial) {
    engine::MeshRenderer* renderer = MakeRenderer(nullptr);
    // Remembered before the component wakes, because the default material is shared by other
    // renderers and must come out unchanged.
    const engine::Vector2 defaultOffset = engine::Material::DefaultAlpha()->GetTextureOffset("_MainTex");
    AddBackground(renderer, 0.25f);
    RunTo(1.0);
    EXPECT_TRUE(LogContains("uses the default material"));
    EXPECT_TRUE(renderer->hasOwnMaterial());
    // Once the renderer has its own copy, sharedMaterial() returns that copy, so the scrolled
    // offset is found here while the default keeps its old one.
    EXPECT_NEAR(renderer->sharedMaterial()->GetTextureOffset("_MainTex").y, 0.25f, 1e-5f);
    EXPECT_EQ(engine::Material::DefaultAlpha()->GetTextureOffset("_MainTex"), defaultOffset);
}

}  // namespace
}  // namespace orvane
