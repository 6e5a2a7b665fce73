/*
 * Checks how the sound library turns named recipes into clips, keeps them, and copes with recipes
 * that fail. The fixture registers one recipe that works, one that throws and one that yields no
 * samples, and counts how often the working one runs. The tests then go through the static lookup
 * or the audio module's library and compare pointers, build counts and log lines.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/AudioModule.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundRecipe.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SoundRecipe;

class SoundLibraryTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        rt().registry().Add<SoundRecipe>("Beep", SoundRecipe{[this](const std::string& name) {
                                             ++beepBuilds;
                                             auto clip = audio_test::Sine(0.1f);
                                             // 4800 samples last 0.1 s at 48000 a second, the
                                             // length the first test expects.
                                             return engine::AudioClip(name, std::vector<float>(4800, 0.1f));
                                         }});
        rt().registry().Add<SoundRecipe>("Broken", SoundRecipe{[](const std::string&) -> engine::AudioClip {
                                             throw std::runtime_error("no oscillator");
                                         }});
        rt().registry().Add<SoundRecipe>(
            "Silent", SoundRecipe{[](const std::string& name) { return engine::AudioClip(name, {}); }});
    }
    int beepBuilds = 0;
};

TEST_F(SoundLibraryTest, ClipIsBuiltOnceAndKeptUnderItsName) {
    engine::AudioClip* first = engine::SoundLibrary::Get("Beep");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Beep");
    EXPECT_FLOAT_EQ(first->length(), 0.1f);
    // The same pointer and a build count of one together show that the second request came from
    // the kept clip.
    EXPECT_EQ(engine::SoundLibrary::Get("Beep"), first);
    EXPECT_EQ(beepBuilds, 1);
}

TEST_F(SoundLibraryTest, MissingOrFailingRecipesGiveNullWithOneLogLineEach) {
    struct Case {
        const char* name;
        const char* logged;
    };
    const Case cases[] = {{"NoSuchSound", "No sound named 'NoSuchSound'"},
                          {"Broken", "Sound 'Broken' could not be made: no oscillator"},
                          {"Silent", "Sound 'Silent' came out empty"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::SoundLibrary::Get(c.name), nullptr);
        // Asks again on purpose: the second request must fail too, but without logging a second
        // time.
        EXPECT_EQ(engine::SoundLibrary::Get(c.name), nullptr);
        int lines = 0;
        // Adds one for each log line that equals the expected text in full.
        for (const auto& line : logLines()) lines += line == c.logged;
        EXPECT_EQ(lines, 1);
    }
}

TEST_F(SoundLibraryTest, BuildAllMakesEveryWorkingRecipeAndAddedClipsTakeTheirName) {
    auto& library = rt().Module<engine::AudioModule>().sounds();
    // Only Beep counts as built, as the other two recipes fail. The second call finds nothing left
    // to make and returns 0.
    EXPECT_EQ(library.BuildAll(), 1);
    EXPECT_EQ(library.BuildAll(), 0);
    EXPECT_EQ(beepBuilds, 1);

    engine::AudioClip* before = library.Clip("Beep");
    // Adding under a name in use changes what later lookups return, but the earlier clip must stay
    // alive, because callers may still hold its pointer.
    engine::AudioClip* replaced = library.Add(engine::AudioClip("Beep", std::vector<float>(480, 0.2f)));
    EXPECT_EQ(library.Clip("Beep"), replaced);
    // A pointer handed out earlier still reads the clip it was.
    EXPECT_EQ(before->samples(), 4800);
}

}  // namespace
