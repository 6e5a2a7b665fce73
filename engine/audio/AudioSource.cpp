/*
 * Keeps a source's settings and passes them to one voice of the runtime's mixer. Until the first
 * play or SetTime there is no voice and the setters just store their values; EnsureVoice then
 * takes a voice and hands the stored values over, and later changes go straight through. The voice
 * is held until the destructor gives it back.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

AudioSource::AudioSource() {
    // Nothing to do per frame: the mixer runs on its own.
    callbackFlags_ = 0;
}

AudioSource::~AudioSource() {
    if (mixer_) mixer_->ReleaseVoice(voice_);
}

// A missing runtime or a full mixer gives null and stores nothing, so the next call tries again.
// `mixer_` is set only together with a valid voice, which is why the other methods test `mixer_`
// alone.
Mixer* AudioSource::EnsureVoice() {
    if (mixer_) return mixer_;
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    Mixer& mixer = rt->Module<AudioModule>().mixer();
    const Mixer::VoiceId voice = mixer.AcquireVoice();
    if (voice == Mixer::kNoVoice) return nullptr;
    mixer_ = &mixer;
    voice_ = voice;
    mixer.SetClip(voice, clip_);
    mixer.SetVolume(voice, volume_);
    mixer.SetPitch(voice, pitch_);
    mixer.SetLoop(voice, loop_);
    mixer.SetMute(voice, mute_);
    return mixer_;
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled() && !IsDestroyed()) return true;
    Log::Warning(std::string("Can not ") + what + " a disabled audio source (" +
                 (gameObject() ? gameObject()->name() : std::string("?")) + ")");
    return false;
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == clip_) return;
    clip_ = clip;
    if (mixer_) mixer_->SetClip(voice_, clip_);
}

void AudioSource::SetVolume(float volume) {
    // std::clamp lets NaN through, so it is caught first.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (mixer_) mixer_->SetVolume(voice_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, Mixer::kMaxPitch);
    if (mixer_) mixer_->SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (mixer_) mixer_->SetLoop(voice_, loop_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (mixer_) mixer_->SetMute(voice_, mute_);
}

void AudioSource::SetPriority(int priority) { priority_ = std::clamp(priority, 0, 256); }

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float delay) {
    if (!CanPlay("play")) return;
    if (Mixer* mixer = EnsureVoice()) mixer->Play(voice_, std::max(0.0f, delay));
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot was called with a missing clip");
        return;
    }
    if (!CanPlay("play")) return;
    if (Mixer* mixer = EnsureVoice()) mixer->PlayOneShot(voice_, *clip, volumeScale);
}

void AudioSource::Stop() {
    if (mixer_) mixer_->Stop(voice_);
}

void AudioSource::Pause() {
    if (mixer_) mixer_->Pause(voice_);
}

void AudioSource::UnPause() {
    if (mixer_) mixer_->UnPause(voice_);
}

// Asks about the source's own clip only: a one-shot still sounding does not make this true.
bool AudioSource::isPlaying() const { return mixer_ && mixer_->IsPlaying(voice_); }

float AudioSource::time() const { return mixer_ ? static_cast<float>(mixer_->Time(voice_)) : 0.0f; }

void AudioSource::SetTime(float seconds) {
    if (Mixer* mixer = EnsureVoice()) mixer->SetTime(voice_, seconds);
}

// A source with no clip yet stays silent here, and giving it one later does not start it.
void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

// Also ends the source's one-shots, since stopping a voice stops those it owns.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
