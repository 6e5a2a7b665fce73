#pragma once
// Our mixer: float, 48 kHz stereo, a fixed pool of voices.
//
// Every audio source owns one voice; one-shots and the fade-out tails of cut
// sounds borrow transient voices from the same pool. Pitch is applied by
// resampling (linear interpolation), so a voice at pitch 2 reads its clip
// twice as fast and ends in half the time.
//
// Threads: the device's thread calls Mix; the game thread calls everything
// else. Both go through one lock, held only for the few microseconds a call
// needs, so nothing the game thread does can tear a block being mixed.
//
// No clicks: a voice fades in over kFadeInFrames when it starts or resumes.
// Stopping, restarting or seeking a sounding voice hands its sound to a tail
// voice that fades out over kFadeOutFrames while the voice itself is free at
// once; pausing fades the voice out and then holds it where it was paused.
// Volume changes glide over a few milliseconds for the same reason.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/AudioClip.h"

namespace engine {

class Mixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr int kMaxVoices = 256;
    static constexpr int kFadeInFrames = 96;    // 2 ms
    static constexpr int kFadeOutFrames = 240;  // 5 ms
    static constexpr float kMaxPitch = 3.0f;

    using VoiceId = int;
    static constexpr VoiceId kNoVoice = -1;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // ---- Game thread: source voices ------------------------------------
    // A voice for a source; kNoVoice (with one log line) when the pool is full.
    VoiceId AcquireVoice();
    // Fades out whatever the voice plays and gives the slot back.
    void ReleaseVoice(VoiceId voice);

    // A different clip stops what the voice was playing.
    void SetClip(VoiceId voice, const AudioClip* clip);
    // Starts the clip from the beginning after `delaySeconds` of real time;
    // a playing voice restarts.
    void Play(VoiceId voice, double delaySeconds = 0.0);
    // Plays `clip` once beside whatever the voice plays, following the voice's
    // volume (times `volumeScale`), pitch, mute and pause; Stop ends it too.
    void PlayOneShot(VoiceId voice, const AudioClip& clip, float volumeScale = 1.0f);
    void Stop(VoiceId voice);
    void Pause(VoiceId voice);
    void UnPause(VoiceId voice);

    void SetVolume(VoiceId voice, float volume);  // clamped to 0..1
    void SetPitch(VoiceId voice, float pitch);    // clamped to 0..kMaxPitch
    void SetLoop(VoiceId voice, bool loop);
    void SetMute(VoiceId voice, bool mute);

    // Playing or waiting for its delayed start, and not paused.
    bool IsPlaying(VoiceId voice) const;
    bool IsPaused(VoiceId voice) const;
    // Position in the clip in seconds (held while paused, 0 while waiting).
    double Time(VoiceId voice) const;
    // Seeks; clamped to the clip.
    void SetTime(VoiceId voice, double seconds);

    // The listener's volume over everything, clamped to 0..1.
    void SetMasterVolume(float volume);
    float masterVolume() const;

    // Voices that are sounding or waiting to start (sources, one-shots, tails).
    int activeVoiceCount() const;

    // ---- Device thread -------------------------------------------------
    // Writes `frames` stereo frames (interleaved L R) into `out`.
    void Mix(float* out, int frames);
    // Moves every voice on by `frames` exactly as Mix would (starts, fades,
    // loops, ends, pauses), without reading or writing a sample: for a device
    // nobody listens to.
    void Advance(int frames);

private:
    enum class Kind : std::uint8_t { Free, Source, OneShot, Tail };
    enum class State : std::uint8_t { Stopped, Delayed, Playing };
    struct Voice {
        Kind kind = Kind::Free;
        State state = State::Stopped;
        std::shared_ptr<const AudioClip::Data> clip;
        VoiceId owner = kNoVoice;   // one-shots: the source voice they follow
        double position = 0.0;      // in clip frames
        // The play position is anchor + steps * anchorStep, counted from the
        // last start, seek, wrap or pitch change: mixing and advancing reach
        // the same frame whatever the blocks, and advancing needs no loop.
        double anchor = 0.0;
        double anchorStep = 0.0;
        std::int64_t steps = 0;
        double heldPosition = 0.0;  // where a paused voice resumes
        std::int64_t delayFrames = 0;
        float volume = 1.0f;
        float pitch = 1.0f;
        float volumeScale = 1.0f;
        bool loop = false;
        bool mute = false;
        bool paused = false;
        float fade = 0.0f;  // the anti-click envelope, 0..1
        float gain = 0.0f;  // volume as it glides towards its target
    };
    struct Controls {
        float gain;
        float pitch;
        bool loop;
        bool paused;
    };

    Voice* SourceVoice(VoiceId voice);
    const Voice* SourceVoice(VoiceId voice) const;
    VoiceId AllocateLocked(Kind kind);
    // Hands the sound of a sounding voice to a fading tail.
    void SpawnTailLocked(const Voice& from);
    void StopLocked(VoiceId voice);
    float TargetGainLocked(const Voice& voice) const;
    Controls ControlsLocked(const Voice& voice) const;
    // With kWrite false the samples are neither read nor written; everything
    // else about the voice moves the same.
    // Mix and Advance in one: with kWrite false no sample is touched.
    template <bool kWrite>
    void MixAll(float* out, int frames);
    template <bool kWrite>
    void MixVoice(Voice& voice, const Controls& controls, float* out, int frames);
    // Moves a voice in full swing (faded in, not paused) on by `frames`
    // without touching a sample: ends and loops found in closed form.
    void SkipVoice(Voice& voice, const Controls& controls, int frames);
    static void SeekVoice(Voice& voice, double position);

    mutable std::mutex mutex_;
    std::array<Voice, kMaxVoices> voices_;
    float masterVolume_ = 1.0f;
    float masterGain_ = 1.0f;
    int usedVoices_ = 0;  // one above the highest slot ever taken
    bool reportedFull_ = false;
};

}  // namespace engine
