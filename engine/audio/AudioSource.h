#pragma once
// A component that plays clips through the runtime's mixer.
//
// With playOnAwake set, enabling the source starts its clip; disabling or
// deactivating it stops it. Play, PlayDelayed and PlayOneShot are refused
// (with a log line) while the source is disabled. Every call reaches the
// mixer at once, so isPlaying and time are true to what the speakers play.
// Voices run on real time: the game's time scale does not slow them.

#include "engine/audio/Mixer.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioClip;

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    AudioClip* clip() const { return clip_; }
    // A different clip stops what is playing.
    void SetClip(AudioClip* clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // 0..3; 2 plays an octave up in half the time
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Kept for the game's scene values; a flat 2D mix does not use them.
    int priority() const { return priority_; }
    void SetPriority(int priority);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance) { maxDistance_ = distance; }

    void Play();
    // Starts after `delay` seconds of real time; isPlaying is true meanwhile.
    void PlayDelayed(float delay);
    // Plays `clip` once over whatever the source plays, at volume × scale.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void Stop();
    // Holds the clip where it is; UnPause goes on from there.
    void Pause();
    void UnPause();

    // Playing or waiting for a delayed start, and not paused.
    bool isPlaying() const;
    // Seconds into the clip (kept while paused).
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    // The voice, taken from the current runtime's mixer on first use.
    Mixer* EnsureVoice();
    bool CanPlay(const char* what) const;

    AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    int priority_ = 128;
    float maxDistance_ = 500.0f;

    Mixer* mixer_ = nullptr;
    Mixer::VoiceId voice_ = Mixer::kNoVoice;
};

}  // namespace engine
