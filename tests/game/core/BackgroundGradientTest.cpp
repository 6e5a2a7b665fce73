/*
 * Checks the colours that BackgroundGradient writes to its renderer's material over time. The top
 * pair eases from one gradient colour to the next, one step per ColorDuration, and the bottom pair
 * follows as a darker, opaque version. The tests step to the middle of a step, work out the
 * expected mix with the same ease, and compare it with the renderer's own material. The shared
 * material is kept aside to show that it was not written to.
 */
#include "game/core/BackgroundGradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 256.0;
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// The half alpha makes a difference visible: the top must blend it, while the bottom must ignore
// it and stay at 1.
const engine::Color kGreen{0.0f, 1.0f, 0.0f, 0.5f};
const engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// The default ease at the share `t` of a tween.
float OutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

void ExpectColorNear(const engine::Color& actual, const engine::Color& expected, float tolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class BackgroundGradientTest : public testing_support::EngineTest {
protected:
    BackgroundGradient* MakeGradient(std::vector<engine::Color> colors) {
        engine::GameObject* object = Create("Background");
        renderer = object->AddComponent<engine::MeshRenderer>();
        shared = engine::Material::Create("Gradient");
        renderer->SetSharedMaterial(shared);
        auto* gradient = object->AddComponent<BackgroundGradient>();
        gradient->ColorDuration = 1.0f;
        // The colours arrive after the component is added but before the first frame, which is
        // when the gradient starts its first step.
        gradient->GradientColors = std::move(colors);
        return gradient;
    }
    // Takes a time counted from the start of the test, not a span: going from 1.5 to 2.75 s steps
    // 320 frames.
    void RunTo(double seconds) {
        const auto frames = static_cast<int>(std::lround((seconds - now_) / kFrame));
        Step(frames, kFrame);
        now_ += frames * kFrame;
    }
    // Reads the copy that belongs to this renderer, the one the gradient writes to, and not the
    // shared material.
    engine::Material* own() { return renderer->material(); }

    engine::MeshRenderer* renderer = nullptr;
    std::shared_ptr<engine::Material> shared;
    double now_ = 0.0;
};

TEST_F(BackgroundGradientTest, CyclesThroughTheColoursWithADarkOpaqueBottom) {
    MakeGradient({kRed, kGreen, kBlue});
    struct Phase {
        double time;  // halfway through a step
        engine::Color from, to;
    };
    // The first step starts on the first frame and wraps after the last colour.
    const Phase steps[] = {{0.5, kRed, kGreen}, {1.5, kGreen, kBlue}, {2.5, kBlue, kRed}, {3.5, kRed, kGreen}};
    for (const Phase& step : steps) {
        SCOPED_TRACE(step.time);
        RunTo(step.time);
        // Halfway through, the ease is already at 1 - 0.5 * 0.5 = 0.75, so red to green gives
        // (0.25, 0.75, 0, 0.625).
        const engine::Color top = engine::Color::Lerp(step.from, step.to, OutQuad(0.5f));
        const engine::Color dark = top * 0.3f;
        ExpectColorNear(own()->GetColor("_Color1"), top, 0.01f);
        EXPECT_EQ(own()->GetColor("_Color2"), own()->GetColor("_Color1"));
        // Only r, g and b are darkened. For red to green the bottom is (0.075, 0.225, 0) with
        // alpha 1.
        ExpectColorNear(own()->GetColor("_Color3"), {dark.r, dark.g, dark.b, 1.0f}, 0.01f);
        EXPECT_EQ(own()->GetColor("_Color4"), own()->GetColor("_Color3"));
    }
    // The renderer's own copy changes; the shared material stays as it was.
    EXPECT_TRUE(renderer->hasOwnMaterial());
    EXPECT_FALSE(shared->HasProperty("_Color1"));
}

TEST_F(BackgroundGradientTest, OneColourTweensFromItselfToItselfEveryStep) {
    BackgroundGradient* gradient = MakeGradient({kGreen});
    for (const double time : {0.5, 1.5, 2.75}) {
        RunTo(time);
        EXPECT_EQ(own()->GetColor("_Color1"), kGreen) << time;
        // The colour cannot show whether anything runs here, so the tween itself is asked for: a
        // single colour must keep the cycle going.
        EXPECT_TRUE(engine::Tweens::IsTweening(gradient)) << time;
    }
}

TEST_F(BackgroundGradientTest, WithoutColoursItSaysSoAndLeavesTheMaterialAlone) {
    MakeGradient({});
    RunTo(1.0);
    EXPECT_TRUE(LogContains("has no colours"));
    // The property is absent, not merely unchanged, so no colour was written at all.
    EXPECT_FALSE(own()->HasProperty("_Color1"));
}

}  // namespace
}  // namespace orvane
