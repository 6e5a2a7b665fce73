// The demo's UI template, headless: it shows a button and a filled image,
// its music is heard from the start, and the button plays a jingle.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/Scene.h"
#include "tests/engine/ui/UiTest.h"

namespace {

class DemoUiTest : public ui_test::UiTest {};

TEST_F(DemoUiTest, ShowsAButtonAndAFilledImageAndPlaysSound) {
    content::RegisterSounds(rt().registry());
    content::RegisterDemoUi(rt().registry());
    const engine::Template* ui = rt().registry().FindTemplate("Demo/Ui");
    ASSERT_NE(ui, nullptr);
    engine::GameObject* root = rt().Instantiate(*ui, nullptr, nullptr, nullptr);
    ASSERT_NE(root, nullptr);
    StepSeconds(1.0);

    auto* audio = rt().Module<engine::AudioModule>().nullDevice();
    EXPECT_GT(audio->lastPeak(), 0.05f);

    engine::Button* button = root->GetComponentInChildren<engine::Button>();
    ASSERT_NE(button, nullptr);
    bool filled = false;
    for (engine::Image* image : root->GetComponentsInChildren<engine::Image>())
        filled = filled || (image->type() == engine::ImageType::Filled && image->fillAmount() > 0.0f);
    EXPECT_TRUE(filled);

    const int voicesBefore = rt().Module<engine::AudioModule>().mixer().activeVoiceCount();
    Tap(ScreenCentre(button->GetComponent<engine::RectTransform>()));
    EXPECT_GT(rt().Module<engine::AudioModule>().mixer().activeVoiceCount(), voicesBefore);
}

}  // namespace
