/*
 * Plays clips through AudioSource components in a running engine and checks their state, the
 * mixer's voice count and the peak level at the null device. The fixture's tests build a source
 * with MakeSource, give it orders, step simulated time and compare the clip position with
 * hand-worked values. Those positions advance only as frames are stepped, so the results do not
 * hang on the machine's speed. The last test leaves the fixture aside: it starts its own runtime
 * with a real SDL device and measures by the wall clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <chrono>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/Time.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AudioSource;

class AudioSourceTest : public testing_support::EngineTest {
protected:
    engine::AudioModule& audio() { return rt().Module<engine::AudioModule>(); }
    // A source on its own object, with a one-second clip kept by the library.
    // Set up while its object is inactive, then activated, as a scene builds it.
    AudioSource* MakeSource(float seconds = 1.0f, bool playOnAwake = false) {
        auto* clip = audio().sounds().Add(audio_test::Sine(seconds));
        auto* go = Create("Speaker");
        // Activation is what starts a play-on-awake source, so flag and clip have to be in place
        // first. On an active object the source would be enabled before it had a clip.
        go->SetActive(false);
        auto* source = go->AddComponent<AudioSource>();
        source->SetPlayOnAwake(playOnAwake);
        source->SetClip(clip);
        go->SetActive(true);
        return source;
    }
    static constexpr double kFrame = 1.0 / 60.0;
};

// At pitch 2, 0.45 s of stepping covers 0.9 s of clip. Another 0.1 s would reach 1.1 s, past the
// end, and a finished source reports position 0 rather than the clip's length.
TEST_F(AudioSourceTest, PitchTwoEndsInHalfTheClipsLength) {
    AudioSource* source = MakeSource(1.0f);
    source->SetPitch(2.0f);
    source->Play();
    StepSeconds(0.45);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.9f, 0.01f);
    StepSeconds(0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PausedSourceKeepsItsPlace) {
    AudioSource* source = MakeSource(1.0f);
    source->Play();
    StepSeconds(0.4);
    source->Pause();
    // Three times the clip's length, so a voice that went on running unheard would have ended by
    // now.
    StepSeconds(3.0);
    // A paused source counts as not playing, just like a stopped one; the kept position tells them
    // apart.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.4f, 0.001f);

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.5);
    EXPECT_NEAR(source->time(), 0.9f, 0.001f);
    StepSeconds(0.15);
    EXPECT_FALSE(source->isPlaying());
}

// The clip should sound from 0.5 s to 1.5 s after the call. The checks fall at 0.4 s (waiting,
// silent), 0.6 s (0.1 s in), 1.45 s (still playing) and 1.55 s (ended).
TEST_F(AudioSourceTest, DelayedStartIsPlayingFromTheCallButStartsLater) {
    AudioSource* source = MakeSource(1.0f);
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.4);
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(audio().nullDevice()->lastPeak(), 0.0f);
    StepSeconds(0.2);
    EXPECT_NEAR(source->time(), 0.1f, 0.001f);
    EXPECT_GT(audio().nullDevice()->lastPeak(), 0.1f);
    StepSeconds(0.85);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VoicesRunOnRealTimeWhateverTheTimeScale) {
    AudioSource* source = MakeSource(1.0f);
    // With the game's time stopped, half a second of frames must still move the clip by half a
    // second. The scale is global, so it is restored at the end.
    engine::Time::SetTimeScale(0.0f);
    source->Play();
    StepSeconds(0.5);
    EXPECT_NEAR(source->time(), 0.5f, 0.001f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakeFollowsEnablingAndActivation) {
    AudioSource* source = MakeSource(5.0f, true);
    // Its object's activation enabled it, so it plays.
    EXPECT_TRUE(source->isPlaying());

    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    // Moves the position off zero; otherwise the check for zero after reactivation could not tell
    // a restart from a resume.
    StepSeconds(0.5);

    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // Enabling starts the clip over.
    EXPECT_EQ(source->time(), 0.0f);

    // The counterpart without the flag: the same off-and-on cycle must start nothing.
    AudioSource* quiet = MakeSource(5.0f, false);
    quiet->SetEnabled(false);
    quiet->SetEnabled(true);
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlay) {
    AudioSource* source = MakeSource(1.0f);
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(source->clip());
    EXPECT_FALSE(source->isPlaying());
    // Asks the mixer as well as the source, since a one-shot takes a voice of its own and both
    // calls must have been refused. The refusal shows up in the log.
    EXPECT_EQ(audio().mixer().activeVoiceCount(), 0);
    EXPECT_TRUE(LogContains("Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, ChangingTheClipStopsAndDestroyingFreesTheVoice) {
    AudioSource* source = MakeSource(1.0f);
    source->Play();
    source->SetClip(audio().sounds().Add(audio_test::Level(1.0f)));
    EXPECT_FALSE(source->isPlaying());

    // Looping keeps the main voice from ending by itself, so the drop to zero at the end has to
    // come from destroying the object. The two voices counted are the loop and the one-shot.
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(source->clip(), 0.5f);
    StepSeconds(0.2);
    EXPECT_EQ(audio().mixer().activeVoiceCount(), 2);
    rt().Destroy(source->gameObject());
    Step(1);  // destroyed at the frame's end
    Step(1);  // the fade-out tails have run out
    EXPECT_EQ(audio().mixer().activeVoiceCount(), 0);
}

TEST_F(AudioSourceTest, ListenerVolumeScalesWhatIsHeard) {
    AudioSource* source = MakeSource(2.0f);
    // A constant level makes the peak a plain product: 0.8 x 0.5 source volume is 0.4, and the
    // listener's 0.5 halves it to 0.2. The 0.3 s steps leave room for volume glides to settle, and
    // the clip outlasts both.
    source->SetClip(audio().sounds().Add(audio_test::Level(2.0f, 0.8f)));
    source->SetVolume(0.5f);
    source->Play();
    StepSeconds(0.3);
    EXPECT_NEAR(audio().nullDevice()->lastPeak(), 0.4f, 1e-3f);
    engine::AudioListener::SetVolume(0.5f);
    EXPECT_EQ(engine::AudioListener::volume(), 0.5f);
    StepSeconds(0.3);
    EXPECT_NEAR(audio().nullDevice()->lastPeak(), 0.2f, 1e-3f);
}

// The real device, on SDL's dummy driver (which keeps real time, without
// speakers): a clip lasts as long on it as on the null device.
TEST(AudioSdlDevice, ClipLastsItsLengthOnARealDevice) {
    // Has to be set before the runtime below opens its audio device, as SDL picks its driver from
    // this variable when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetEcho(false);
    engine::Runtime runtime(engine::RuntimeOptions{.headless = false});
    auto& audio = runtime.Module<engine::AudioModule>();
    ASSERT_TRUE(audio.hasSpeakers()) << "SDL's dummy audio driver did not open";

    auto* clip = audio.sounds().Add(audio_test::Sine(0.3f));
    auto* source = runtime.CreateGameObject("Speaker")->AddComponent<AudioSource>();
    source->SetClip(clip);
    const auto start = std::chrono::steady_clock::now();
    source->Play();
    // No frames are stepped here: the device pulls the audio on its own while this thread sleeps.
    // The five-second limit turns a voice that never ends into a failed check instead of a hang.
    while (source->isPlaying() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The lower bound below works out to 0.3 - 1024 / 48000, about 0.279 s. Sleeping between polls
    // can only make the measured time longer, so it needs no allowance there.
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(source->isPlaying());
    // The device may run up to two blocks ahead of the speakers, never more;
    // the upper bound only guards against a device that never plays.
    EXPECT_GE(elapsed, 0.3 - 2.0 * 512 / 48000.0);
    EXPECT_LT(elapsed, 4.0);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
