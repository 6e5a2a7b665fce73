/*
 * Checks the manager that picks gameplay themes and cross-fades between them on one audio source.
 * A change fades the current volume out over half a second, swaps the clip, then fades the new one
 * in over another half, all in game time. The fixture builds the source and manager together and
 * keeps a reference to the source, whose clip, volume and pitch the tests read after stepping
 * frames. Static state is cleared around each test, since the managers can be reached through
 * statics.
 */
#include "game/core/GameplayMusicManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MusicManager.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using engine::AudioClip;
using engine::AudioSource;

// Low on purpose for cheap clips: kRate * 4 samples at this rate make four seconds of mono sound.
constexpr int kRate = 8000;
// Small frames keep the fade checks close to their marks.
constexpr double kFrame = 0.01;

class GameplayMusicManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        MusicManager::ResetStatics();
        GameplayMusicManager::ResetStatics();
        GlobalDeclarations::ResetStatics();
    }
    // The engine's own teardown goes first, so anything the objects write to the statics while
    // they go away is cleared as well.
    void TearDown() override {
        EngineTest::TearDown();
        MusicManager::ResetStatics();
        GameplayMusicManager::ResetStatics();
    }

    // The fixture owns the clips and hands out raw pointers. Each clip is allocated on its own, so
    // those pointers stay valid when the vector grows.
    AudioClip* NewClip(const std::string& name) {
        clips_.push_back(std::make_unique<AudioClip>(name, std::vector<float>(kRate * 4, 0.1f), 1, kRate));
        return clips_.back().get();
    }

    // The gameplay music object: a looping source that starts when enabled,
    // and the manager with the given themes and delay.
    GameplayMusicManager* MakeMusic(std::vector<AudioClip*> themes, float delay) {
        engine::GameObject* object = Create("GameplayMusic");
        // Themes and delay must be set before the object wakes, because waking is what starts the
        // count towards the first theme.
        object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        source->SetLoop(true);
        source->SetVolume(GlobalDeclarations::MainMusicBaseVolume);
        auto* music = object->AddComponent<GameplayMusicManager>();
        music->GameplayThemes = std::move(themes);
        music->MusicActivationDelay = delay;
        object->SetActive(true);
        source_ = source;
        return music;
    }

    AudioSource* source() { return source_.Get(); }

    std::vector<std::unique_ptr<AudioClip>> clips_;
    engine::Ref<AudioSource> source_;
};

TEST_F(GameplayMusicManagerTest, FirstThemeStartsAfterTheDelayOfGameTimeAndFadesIn) {
    AudioClip* theme = NewClip("theme");
    GameplayMusicManager* music = MakeMusic({theme}, 1.0f);
    EXPECT_EQ(GameplayMusicManager::Instance.Get(), music);
    EXPECT_FALSE(source()->enabled()) << "silent until the first theme";

    // The board wakes with its clock stopped: no music while it stays stopped.
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(3.0, kFrame);
    EXPECT_FALSE(source()->isPlaying());

    engine::Time::SetTimeScale(1.0f);
    // From here the delay ends at 1.0 s, the fade-out at 1.5 s and the fade-in at 2.0 s. The
    // checks at 1.2, 1.6 and 2.1 s therefore fall inside the fade-out, early in the fade-in and
    // after the end.
    StepSeconds(1.2, kFrame);
    EXPECT_FALSE(source()->isPlaying()) << "the fade-out half of the cross-fade runs first";
    StepSeconds(0.4, kFrame);
    EXPECT_TRUE(source()->isPlaying());
    EXPECT_EQ(source()->clip(), theme);
    EXPECT_LT(source()->volume(), 0.3f);
    StepSeconds(0.5, kFrame);
    EXPECT_FLOAT_EQ(source()->volume(), GlobalDeclarations::MainMusicBaseVolume);
}

TEST_F(GameplayMusicManagerTest, ChangeSoundClipCrossFadesInGameTime) {
    AudioClip* theme = NewClip("theme");
    AudioClip* battle = NewClip("battle");
    // The first theme is far off: only the calls below change the music.
    GameplayMusicManager* music = MakeMusic({theme}, 100.0f);
    // Swaps the clip directly, without a fade, so the cross-fade below starts from a source that
    // is already playing.
    music->InternalAudioClipChange(theme);
    ASSERT_TRUE(source()->isPlaying());

    music->ChangeSoundClip(battle, 0.8f);
    // The volume falls by 0.01 in each 0.01 s frame, so the tolerance of 0.03 allows about three
    // frames of difference.
    StepSeconds(0.25, kFrame);
    EXPECT_NEAR(source()->volume(), 0.25f, 0.03f) << "linear fade from 0.5 to 0 over 0.5 s";
    EXPECT_EQ(source()->clip(), theme);

    // Paused, the fade holds where it is.
    engine::Time::SetTimeScale(0.0f);
    const float held = source()->volume();
    StepSeconds(1.0, kFrame);
    EXPECT_FLOAT_EQ(source()->volume(), held);
    engine::Time::SetTimeScale(1.0f);

    // With the pause left out this is 0.75 s into the change, past the swap at 0.5 s; the next
    // step reaches 1.25 s, past the end of the fade-in.
    StepSeconds(0.5, kFrame);
    EXPECT_EQ(source()->clip(), battle);
    EXPECT_TRUE(source()->isPlaying());
    StepSeconds(0.5, kFrame);
    EXPECT_FLOAT_EQ(source()->volume(), 0.8f);
}

TEST_F(GameplayMusicManagerTest, TheLastCrossFadeRequestedWins) {
    AudioClip* theme = NewClip("theme");
    AudioClip* battle = NewClip("battle");
    AudioClip* calm = NewClip("calm");
    // The first theme is far off: only the calls below change the music.
    GameplayMusicManager* music = MakeMusic({theme}, 100.0f);
    music->InternalAudioClipChange(theme);

    music->ChangeSoundClip(battle, 0.8f);
    StepSeconds(0.3, kFrame);
    // This request comes at 0.3 s and begins a half-second fade-out of its own, so its swap is due
    // near 0.8 s. The check at 0.6 s lies between the two swap times.
    music->ChangeSoundClip(calm, 0.3f);
    // The first request's swap, due at 0.5 s, must not slip in before the last one's.
    StepSeconds(0.3, kFrame);
    EXPECT_EQ(source()->clip(), theme);
    StepSeconds(2.0, kFrame);
    EXPECT_EQ(source()->clip(), calm);
    EXPECT_FLOAT_EQ(source()->volume(), 0.3f);
}

TEST_F(GameplayMusicManagerTest, RandomThemeComesFromTheListAndSetsTheBoardPitch) {
    std::vector<AudioClip*> themes = {NewClip("one"), NewClip("two"), NewClip("three")};
    GameplayMusicManager* music = MakeMusic(themes, 100.0f);
    // The sound manager acts on this same source.
    engine::GameObject* managerObject = Create("MusicManager");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<MusicManager>();
    manager->GameplayMusicAudio = music->gameObject();
    managerObject->SetActive(true);
    // Both hooks have to be in place before the music is asked for, because the pitch is worked
    // out during that call. Board state 3 with rainbow balls on gives the 1.35 expected below.
    MusicManager::BoardBaseStateSource = [] { return std::optional<int>(3); };
    MusicManager::RainbowBallsSource = [] { return true; };

    music->PlayRandomGameplayMusic();
    EXPECT_NEAR(source()->pitch(), 1.35f, 1e-5f) << "the pitch follows the board at once";
    StepSeconds(1.1, kFrame);
    // The pick is random, so the test can ask only that the clip is one of the three. The wait of
    // 1.1 s covers the whole cross-fade.
    EXPECT_NE(std::find(themes.begin(), themes.end(), source()->clip()), themes.end());
    EXPECT_FLOAT_EQ(source()->volume(), GlobalDeclarations::MainMusicBaseVolume);
}

TEST_F(GameplayMusicManagerTest, NoThemesOrNoSourceLeaveTheMusicAlone) {
    MakeMusic({}, 0.0f);
    // With no delay the first theme is due at once, so two frames are enough to reach the empty
    // list.
    Step(2, kFrame);
    EXPECT_TRUE(LogContains("No gameplay themes to play"));
    EXPECT_FALSE(source()->enabled());

    // A manager on an object without a source does nothing at all.
    engine::GameObject* bare = Create("Bare");
    auto* silent = bare->AddComponent<GameplayMusicManager>();
    silent->ChangeSoundClip(NewClip("theme"), 0.5f);
    silent->ChangePitch(2.0f);
    silent->ActivateMusic();
    // Longer than a full cross-fade, so a fade started by mistake would have shown its effect by
    // now.
    StepSeconds(1.5, kFrame);
    EXPECT_EQ(GameplayMusicManager::Instance.Get(), silent) << "the latest to wake is Instance";
    // source() still refers to the first object's source, which the calls on the second manager
    // must not have touched.
    EXPECT_FALSE(source()->enabled());
}

}  // namespace
}  // namespace orvane
