#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace {

using engine::Mixer;
constexpr int kRate = Mixer::kSampleRate;

// A mixer and what it played (left channel), mixed in device-sized blocks.
struct Desk {
    // Mixes `frames` frames in device-sized blocks and keeps the left channel.
    void MixFrames(int frames) {
        std::vector<float> block(512 * 2);
        while (frames > 0) {
            const int n = std::min(frames, 512);
            mixer.Mix(block.data(), n);
            for (int i = 0; i < n; ++i) left.push_back(block[2 * i]);
            frames -= n;
        }
    }
    void MixSeconds(double seconds) { MixFrames(static_cast<int>(std::lround(seconds * kRate))); }

    // Frames mixed until the voice stops playing (in blocks of `block`).
    int FramesUntilStopped(Mixer::VoiceId voice, int block = 64, double limitSeconds = 10.0) {
        int frames = 0;
        while (mixer.IsPlaying(voice) && frames < limitSeconds * kRate) {
            MixFrames(block);
            frames += block;
        }
        return frames;
    }

    float LargestStep() const {
        float step = left.empty() ? 0.0f : std::fabs(left.front());
        for (std::size_t i = 1; i < left.size(); ++i) step = std::max(step, std::fabs(left[i] - left[i - 1]));
        return step;
    }

    Mixer::VoiceId Voice(const engine::AudioClip& clip) {
        const Mixer::VoiceId v = mixer.AcquireVoice();
        mixer.SetClip(v, &clip);
        return v;
    }

    Mixer mixer;
    std::vector<float> left;
};

class MixerTest : public ::testing::Test, protected Desk {};

TEST_F(MixerTest, PitchAndSampleRateSetHowLongAClipLasts) {
    struct Case {
        float pitch;
        int clipFrequency;
        double expectedSeconds;
    };
    // A one-second clip: pitch 2 ends in half the time, 0.5 in twice it; a clip
    // recorded at half our rate plays its one second in one second.
    const Case cases[] = {
        {1.0f, 48000, 1.0}, {2.0f, 48000, 0.5}, {0.5f, 48000, 2.0}, {1.0f, 24000, 1.0}, {1.5f, 24000, 1.0 / 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " at " << c.clipFrequency << " Hz");
        Mixer fresh;
        const engine::AudioClip clip = audio_test::Level(1.0f, 0.5f, c.clipFrequency);
        const Mixer::VoiceId v = fresh.AcquireVoice();
        fresh.SetClip(v, &clip);
        fresh.SetPitch(v, c.pitch);
        fresh.Play(v);
        std::vector<float> block(64 * 2);
        int frames = 0;
        while (fresh.IsPlaying(v) && frames < 5 * kRate) {
            fresh.Mix(block.data(), 64);
            frames += 64;
        }
        EXPECT_NEAR(frames / double(kRate), c.expectedSeconds, 64.0 / kRate);
    }
}

TEST_F(MixerTest, PausedVoiceKeepsItsPlaceAndFinishesLater) {
    const engine::AudioClip clip = audio_test::Sine(1.0f);
    const Mixer::VoiceId v = Voice(clip);
    mixer.Play(v);
    MixSeconds(0.3);
    mixer.Pause(v);
    EXPECT_FALSE(mixer.IsPlaying(v));
    EXPECT_TRUE(mixer.IsPaused(v));
    MixSeconds(2.0);
    EXPECT_NEAR(mixer.Time(v), 0.3, 1e-6);
    // While held it is silent.
    const std::size_t heldFrom = left.size() - kRate;
    for (std::size_t i = heldFrom; i < left.size(); ++i) ASSERT_EQ(left[i], 0.0f);

    mixer.UnPause(v);
    MixSeconds(0.2);
    EXPECT_NEAR(mixer.Time(v), 0.5, 1e-6);
    EXPECT_NEAR(FramesUntilStopped(v) / double(kRate), 0.5, 64.0 / kRate);
}

TEST_F(MixerTest, DelayedStartWaitsSilentlyThenPlaysTheWholeClip) {
    const engine::AudioClip clip = audio_test::Level(0.5f);
    const Mixer::VoiceId v = Voice(clip);
    mixer.Play(v, 0.25);
    EXPECT_TRUE(mixer.IsPlaying(v));
    MixSeconds(0.2);
    EXPECT_TRUE(mixer.IsPlaying(v));
    EXPECT_EQ(mixer.Time(v), 0.0);
    for (float s : left) ASSERT_EQ(s, 0.0f);
    MixSeconds(0.1);
    EXPECT_NEAR(mixer.Time(v), 0.05, 1e-6);
    EXPECT_GT(left.back(), 0.7f);
    // The clip's full half second plays after the quarter-second wait.
    EXPECT_NEAR(FramesUntilStopped(v) / double(kRate), 0.45, 64.0 / kRate);
}

TEST_F(MixerTest, NoControlMakesTheOutputJump) {
    // On a constant-level clip the output can only move as fast as the fades
    // let it; a cut without a fade would jump by the whole level.
    struct Case {
        const char* name;
        std::function<void(Mixer&, Mixer::VoiceId, const engine::AudioClip&)> action;
    };
    const engine::AudioClip other = audio_test::Level(1.0f, -0.8f);
    const Case cases[] = {
        {"stop", [](Mixer& m, Mixer::VoiceId v, const engine::AudioClip&) { m.Stop(v); }},
        {"restart", [](Mixer& m, Mixer::VoiceId v, const engine::AudioClip&) { m.Play(v); }},
        {"pause", [](Mixer& m, Mixer::VoiceId v, const engine::AudioClip&) { m.Pause(v); }},
        {"seek", [](Mixer& m, Mixer::VoiceId v, const engine::AudioClip&) { m.SetTime(v, 0.9); }},
        {"mute", [](Mixer& m, Mixer::VoiceId v, const engine::AudioClip&) { m.SetMute(v, true); }},
        {"volume", [](Mixer& m, Mixer::VoiceId v, const engine::AudioClip&) { m.SetVolume(v, 0.0f); }},
        {"new clip",
         [](Mixer& m, Mixer::VoiceId v, const engine::AudioClip& c) {
             m.SetClip(v, &c);
             m.Play(v);
         }},
        {"release", [](Mixer& m, Mixer::VoiceId v, const engine::AudioClip&) { m.ReleaseVoice(v); }},
    };
    const float level = 0.8f;
    // The steepest a fade in or out may move the output per frame (the volume
    // glide is gentler still).
    const float limit = 2.0f * level / Mixer::kFadeInFrames + 1e-4f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Desk d;
        const engine::AudioClip clip = audio_test::Level(2.0f, level);
        const Mixer::VoiceId v = d.Voice(clip);
        d.mixer.Play(v);
        d.MixFrames(300);  // mid-block on purpose
        c.action(d.mixer, v, other);
        d.MixSeconds(0.1);
        d.mixer.UnPause(v);
        d.MixSeconds(0.1);
        EXPECT_LE(d.LargestStep(), limit);
        EXPECT_FLOAT_EQ(d.left[250], level);
    }
}

TEST_F(MixerTest, LoopingVoiceWrapsAndOneShotsEndWithTheirSource) {
    const engine::AudioClip clip = audio_test::Sine(0.25f);
    const Mixer::VoiceId v = Voice(clip);
    mixer.SetLoop(v, true);
    mixer.Play(v);
    mixer.PlayOneShot(v, clip, 0.5f);
    MixSeconds(1.1);
    EXPECT_TRUE(mixer.IsPlaying(v));
    EXPECT_NEAR(mixer.Time(v), 0.1, 1e-6);
    // The one-shot did not loop.
    EXPECT_EQ(mixer.activeVoiceCount(), 1);

    mixer.PlayOneShot(v, clip, 1.0f);
    EXPECT_EQ(mixer.activeVoiceCount(), 2);
    mixer.Stop(v);
    EXPECT_FALSE(mixer.IsPlaying(v));
    // Only the fade-out tails are left, and they end within the fade.
    MixFrames(Mixer::kFadeOutFrames + 1);
    EXPECT_EQ(mixer.activeVoiceCount(), 0);
}

TEST_F(MixerTest, VolumeMuteAndMasterScaleTheOutput) {
    struct Case {
        float volume;
        bool mute;
        float master;
        float expected;
    };
    const Case cases[] = {{1.0f, false, 1.0f, 0.8f},
                          {0.5f, false, 1.0f, 0.4f},
                          {1.0f, true, 1.0f, 0.0f},
                          {1.0f, false, 0.25f, 0.2f},
                          {2.0f, false, 1.0f, 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " mute " << c.mute << " master " << c.master);
        Mixer fresh;
        const engine::AudioClip clip = audio_test::Level(1.0f, 0.8f);
        const Mixer::VoiceId v = fresh.AcquireVoice();
        fresh.SetClip(v, &clip);
        fresh.Play(v);
        std::vector<float> block(4800 * 2);
        fresh.Mix(block.data(), 4800);
        fresh.SetVolume(v, c.volume);
        fresh.SetMute(v, c.mute);
        fresh.SetMasterVolume(c.master);
        fresh.Mix(block.data(), 4800);
        EXPECT_NEAR(block[2 * 4799], c.expected, 1e-3f);
        EXPECT_NEAR(block[2 * 4799 + 1], c.expected, 1e-3f);
    }
}

TEST_F(MixerTest, FullPoolRefusesMoreVoices) {
    for (int i = 0; i < Mixer::kMaxVoices; ++i) ASSERT_NE(mixer.AcquireVoice(), Mixer::kNoVoice);
    EXPECT_EQ(mixer.AcquireVoice(), Mixer::kNoVoice);
    // Controls on a voice that does not exist do nothing.
    mixer.Play(Mixer::kNoVoice);
    EXPECT_FALSE(mixer.IsPlaying(Mixer::kNoVoice));
    mixer.ReleaseVoice(7);
    EXPECT_EQ(mixer.AcquireVoice(), 7);
}

// The null device is what every headless run hears with: its timeline has to
// be the one an SDL device gives, whose thread pulls fixed blocks on its own.
// A device nobody listens to may only advance its voices: every start,
// pause, loop and end must then fall on the same frame as when mixing, in
// blocks of any size.
TEST(MixerAdvance, KeepsTheTimelineOfMixingWithoutTheSamples) {
    Mixer mixed;
    Mixer advanced;
    const engine::AudioClip clip = audio_test::Sine(0.4f);
    const engine::AudioClip shortClip = audio_test::Level(0.1f);
    struct Step {
        const char* what;
        std::function<void(Mixer&, Mixer::VoiceId, Mixer::VoiceId)> act;
        int frames;
    };
    const Step script[] = {
        {"play, the other delayed", [](Mixer& m, Mixer::VoiceId a, Mixer::VoiceId b) { m.Play(a); m.Play(b, 0.05); }, 3000},
        {"pitch up", [](Mixer& m, Mixer::VoiceId a, Mixer::VoiceId) { m.SetPitch(a, 2.0f); }, 2500},
        {"pause", [](Mixer& m, Mixer::VoiceId a, Mixer::VoiceId) { m.Pause(a); }, 4000},
        {"unpause, loop the other", [](Mixer& m, Mixer::VoiceId a, Mixer::VoiceId b) { m.UnPause(a); m.SetLoop(b, true); }, 9000},
        {"one-shot, stop the loop", [&](Mixer& m, Mixer::VoiceId a, Mixer::VoiceId b) { m.PlayOneShot(a, shortClip); m.Stop(b); }, 12000},
        {"to the end", [](Mixer&, Mixer::VoiceId, Mixer::VoiceId) {}, 30000},
    };
    Mixer::VoiceId voices[2][2];
    Mixer* mixers[2] = {&mixed, &advanced};
    for (int m = 0; m < 2; ++m)
        for (int v = 0; v < 2; ++v) {
            voices[m][v] = mixers[m]->AcquireVoice();
            mixers[m]->SetClip(voices[m][v], v == 0 ? &clip : &shortClip);
        }
    std::vector<float> block(512 * 2);
    for (const Step& step : script) {
        for (int m = 0; m < 2; ++m) step.act(*mixers[m], voices[m][0], voices[m][1]);
        // The advancing side takes each stretch in one call: its timeline
        // may not depend on how the frames are cut into blocks.
        for (int left = step.frames; left > 0; left -= 512) mixed.Mix(block.data(), std::min(left, 512));
        advanced.Advance(step.frames);
        for (int v = 0; v < 2; ++v) {
            EXPECT_EQ(mixed.IsPlaying(voices[0][v]), advanced.IsPlaying(voices[1][v])) << step.what << " voice " << v;
            EXPECT_EQ(mixed.IsPaused(voices[0][v]), advanced.IsPaused(voices[1][v])) << step.what << " voice " << v;
            EXPECT_DOUBLE_EQ(mixed.Time(voices[0][v]), advanced.Time(voices[1][v])) << step.what << " voice " << v;
        }
        EXPECT_EQ(mixed.activeVoiceCount(), advanced.activeVoiceCount()) << step.what;
    }
}

TEST(AudioDeviceTimeline, NullDeviceStartsAndEndsVoicesWhenTheSdlCallbackDoes) {
    const engine::AudioClip clip = audio_test::Sine(0.7f);
    Mixer nullMixer, sdlMixer;
    engine::NullAudioDevice device(nullMixer);
    struct Pair {
        Mixer::VoiceId null, sdl;
    };
    // One plain voice, one delayed, one at pitch 2, one paused for a while.
    std::vector<Pair> voices;
    for (int i = 0; i < 4; ++i) {
        voices.push_back({nullMixer.AcquireVoice(), sdlMixer.AcquireVoice()});
        nullMixer.SetClip(voices.back().null, &clip);
        sdlMixer.SetClip(voices.back().sdl, &clip);
    }
    auto both = [&](int i, const std::function<void(Mixer&, Mixer::VoiceId)>& f) {
        f(nullMixer, voices[i].null);
        f(sdlMixer, voices[i].sdl);
    };
    both(0, [](Mixer& m, Mixer::VoiceId v) { m.Play(v); });
    both(1, [](Mixer& m, Mixer::VoiceId v) { m.Play(v, 0.4); });
    both(2, [](Mixer& m, Mixer::VoiceId v) {
        m.SetPitch(v, 2.0f);
        m.Play(v);
    });
    both(3, [](Mixer& m, Mixer::VoiceId v) { m.Play(v); });

    // Uneven frames, as a game on a busy machine has them.
    const double deltas[] = {1 / 60.0, 1 / 30.0, 0.05, 1 / 144.0, 0.021};
    std::vector<std::uint8_t> stream(engine::SdlAudioDevice::kBlockFrames * 2 * sizeof(float));
    std::int64_t sdlFrames = 0;
    double now = 0.0;
    std::vector<double> nullEnds(voices.size(), -1.0), sdlEnds(voices.size(), -1.0);
    for (int frame = 0; now < 2.5; ++frame) {
        const double dt = deltas[frame % 5];
        now += dt;
        device.Advance(dt);
        // The device thread keeps one block ahead of what has been heard.
        while (sdlFrames < now * Mixer::kSampleRate) {
            engine::SdlAudioDevice::Fill(&sdlMixer, stream.data(), static_cast<int>(stream.size()));
            sdlFrames += engine::SdlAudioDevice::kBlockFrames;
        }
        if (frame == 10) both(3, [](Mixer& m, Mixer::VoiceId v) { m.Pause(v); });
        if (frame == 40) both(3, [](Mixer& m, Mixer::VoiceId v) { m.UnPause(v); });
        for (std::size_t i = 0; i < voices.size(); ++i) {
            if (nullEnds[i] < 0 && !nullMixer.IsPlaying(voices[i].null) && !nullMixer.IsPaused(voices[i].null))
                nullEnds[i] = now;
            if (sdlEnds[i] < 0 && !sdlMixer.IsPlaying(voices[i].sdl) && !sdlMixer.IsPaused(voices[i].sdl))
                sdlEnds[i] = now;
        }
    }
    const double expected[] = {0.7, 1.1, 0.35};
    for (std::size_t i = 0; i < voices.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "voice " << i);
        ASSERT_GT(nullEnds[i], 0.0);
        // Seen at the first frame after the end; the device may be a block ahead.
        EXPECT_NEAR(nullEnds[i], sdlEnds[i], 0.05 + 512.0 / Mixer::kSampleRate);
        if (i < 3) {
            EXPECT_NEAR(nullEnds[i], expected[i], 0.051);
        }
    }
    EXPECT_NEAR(static_cast<double>(device.framesMixed()), now * Mixer::kSampleRate, 1.0);
}

}  // namespace
