/*
 * Drives a ShaderBasedGlow through waking, switching and re-enabling, and reads the outcome from
 * what it controls: the image's colour tween, the indicator object and the ImageMaterial field.
 * The indicator starts hidden and the button is built asleep, so what a test sees after MakeGlow
 * comes from the waking itself. The fixture holds its own reference to the material, which lets a
 * test compare against it after the component has cleared and restored its field.
 */
#include "game/core/ShaderBasedGlow.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 64.0;
const engine::Color kGlow{1.0f, 0.2f, 0.0f, 1.0f};

class ShaderBasedGlowTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        indicator = Create("Indicator");
        indicator->SetActive(false);
        glowMaterial = engine::Material::Create("ButtonGlow");
        glowMaterial->SetColor("_EmissionColor", kGlow);
    }
    // The scene sets the values before the object wakes.
    ShaderBasedGlow* MakeGlow(bool withImage = true) {
        engine::GameObject* object = Create("MissileButton");
        object->SetActive(false);
        if (withImage) image = object->AddComponent<engine::Image>();
        auto* glow = object->AddComponent<ShaderBasedGlow>();
        glow->GlowMax = kGlow;
        glow->GlowDuration = 0.5f;
        glow->RelatedIndicator = indicator;
        glow->ImageMaterial = glowMaterial;
        object->SetActive(true);
        return glow;
    }
    bool ImageTweensPlaying() const { return engine::Tweens::IsTweening(image, /*onlyPlaying=*/true); }

    engine::GameObject* indicator = nullptr;
    engine::Image* image = nullptr;
    std::shared_ptr<engine::Material> glowMaterial;
};

TEST_F(ShaderBasedGlowTest, WakesGlowingAndTweensTheImageToGlowMax) {
    ShaderBasedGlow* glow = MakeGlow();
    EXPECT_TRUE(glow->glowEnabled());
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_TRUE(ImageTweensPlaying());
    Step(16, kFrame);  // a quarter second: on the way
    EXPECT_LT(image->color().g, 1.0f);
    EXPECT_GT(image->color().g, kGlow.g);
    // This makes 33 frames in all, one more than the 32 that the 0.5 s of GlowDuration takes, so
    // the tween has reached its end.
    Step(17, kFrame);
    EXPECT_NEAR(image->color().g, kGlow.g, 1e-6f);
    EXPECT_FLOAT_EQ(image->color().r, kGlow.r);
    EXPECT_EQ(glow->ImageMaterial, glowMaterial);
}

TEST_F(ShaderBasedGlowTest, SwitchingOffAndOnTakesAndGivesBackTheMaterialIndicatorAndTweens) {
    ShaderBasedGlow* glow = MakeGlow();
    Step(8, kFrame);

    glow->SetGlowEnabled(false);
    EXPECT_FALSE(indicator->activeSelf());
    // Only an eighth of a second of the half-second tween has run, so an exact match means that
    // switching off puts the image at the end colour instead of freezing it part-way.
    EXPECT_EQ(image->color(), kGlow);
    EXPECT_EQ(glow->ImageMaterial, nullptr);
    EXPECT_FALSE(ImageTweensPlaying());
    Step(64, kFrame);  // the routine keeps it off on every beat
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_EQ(glow->ImageMaterial, nullptr);

    glow->SetGlowEnabled(true);
    EXPECT_TRUE(indicator->activeSelf());
    // The field was null until now, so the component must have kept the material elsewhere while
    // the glow was off.
    EXPECT_EQ(glow->ImageMaterial, glowMaterial);
    Step(64, kFrame);
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_EQ(glow->ImageMaterial, glowMaterial);
}

TEST_F(ShaderBasedGlowTest, EnablingTheObjectAgainKeepsTheSwitchWhereItWas) {
    ShaderBasedGlow* glow = MakeGlow();
    glow->SetGlowEnabled(false);
    glow->gameObject()->SetActive(false);
    indicator->SetActive(true);  // someone else showed it meanwhile

    glow->gameObject()->SetActive(true);
    // Waking applies the kept switch to the indicator again, which undoes the change made from
    // outside while the object was inactive.
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_FALSE(ImageTweensPlaying());
    EXPECT_EQ(glow->ImageMaterial, nullptr);
}

TEST_F(ShaderBasedGlowTest, WithoutAnImageOnlyTheIndicatorFollowsTheSwitch) {
    ShaderBasedGlow* glow = MakeGlow(/*withImage=*/false);
    Step(64, kFrame);
    EXPECT_FALSE(indicator->activeSelf());  // no routine without an image
    glow->SetGlowEnabled(true);
    EXPECT_TRUE(indicator->activeSelf());
    glow->SetGlowEnabled(false);
    EXPECT_FALSE(indicator->activeSelf());
    // With an image, switching off clears this field; without one the material is left alone.
    EXPECT_EQ(glow->ImageMaterial, glowMaterial);
}

}  // namespace
}  // namespace orvane
