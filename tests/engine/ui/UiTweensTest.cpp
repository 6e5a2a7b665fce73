/*
 * Runs UI tweens and named animated properties against a small bar, a label and canvas groups,
 * then reads back the values they leave. The fixture rebuilds the bar with an empty fill before
 * each test. Tweens move as StepSeconds runs frames, whereas the named setters write their value
 * at once.
 */
#include <gtest/gtest.h>

#include "engine/motion/AnimatedProperties.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiTest.h"

namespace {

class UiTweensTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        rect = Centred("Bar", canvas, {0, 0}, {100, 20});
        image = rect->gameObject()->AddComponent<engine::Image>();
        image->SetType(engine::ImageType::Filled);
        image->SetFillAmount(0.0f);
    }
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(UiTweensTest, ShortcutsReachTheirEndAndStopWithTheirTarget) {
    engine::UiTweens::FillAmount(image, 1.0f, 1.0f);
    engine::UiTweens::SizeDelta(rect, {300, 40}, 1.0f);
    auto* label = Create("Label", canvas->transform())->AddComponent<engine::Text>();
    label->SetFontSize(40);
    engine::UiTweens::FontSize(label, 80, 1.0f);
    StepSeconds(0.5);
    EXPECT_GT(image->fillAmount(), 0.0f);
    EXPECT_LT(image->fillAmount(), 1.0f);
    // 0.5 + 0.6 s is past the 1 s duration, so the end values can be compared exactly.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(300, 40));
    EXPECT_EQ(label->fontSize(), 80);

    // Killing by the component stops its tween where it stands.
    engine::UiTweens::ColorTo(image, engine::Color(1, 0, 0, 1), 1.0f);
    StepSeconds(0.5);
    // The returned count is 1: the earlier fill tween on the same image has finished and is not
    // counted.
    EXPECT_EQ(engine::Tweens::KillTarget(image), 1);
    const engine::Color halfway = image->color();
    StepSeconds(1.0);
    EXPECT_EQ(image->color(), halfway);
    // Proves the tween had moved the colour before it was killed; a tween that never ran would
    // pass the check above as well.
    EXPECT_LT(halfway.g, 1.0f);
}

TEST_F(UiTweensTest, PanelsFadeInRealTimeWhileTheGameIsPaused) {
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Time::SetTimeScale(0.0f);
    // SetUpdate(true) takes the fade off the scaled game clock, so a time scale of 0 does not hold
    // it back.
    engine::UiTweens::Fade(group, 0.0f, 0.5f).SetUpdate(true);
    engine::UiTweens::Fade(image, 0.0f, 0.5f);  // game time: stands still
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UiTweensTest, AnimationClipsDriveUiValuesByName) {
    struct Case {
        const char* property;
        float value;
    };
    // The setters receive just the game object, so the component each name refers to has to be on
    // it already.
    auto* group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
    const Case cases[] = {{"Image.fillAmount", 0.4f},
                          {"Image.color.a", 0.25f},
                          {"CanvasGroup.alpha", 0.5f},
                          {"RectTransform.sizeDelta.x", 250.0f},
                          {"RectTransform.anchoredPosition.y", -30.0f}};
    for (const Case& c : cases) {
        const auto* setter = engine::AnimatedProperties::FindFloat(c.property);
        ASSERT_NE(setter, nullptr) << c.property;
        (*setter)(*rect->gameObject(), c.value);
    }
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(image->color().a, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 250.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -30.0f);
}

}  // namespace
