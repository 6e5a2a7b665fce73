/*
 * Mixes a fixed set of voice slots into stereo float output, or moves them on without output when
 * nobody listens. A slot holds a source's voice, a one-shot owned by such a voice, or a tail: a
 * short copy that fades out a sound that was cut. Control calls change a voice's state and
 * targets; MixAll and MixVoice then glide gains, run fades and advance positions block by block.
 * Public methods take the mutex, while SourceVoice and the helpers ending in Locked expect it to
 * be held already.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Log.h"

namespace engine {

namespace {
constexpr float kFadeInStep = 1.0f / static_cast<float>(Mixer::kFadeInFrames);
constexpr float kFadeOutStep = 1.0f / static_cast<float>(Mixer::kFadeOutFrames);
// One-pole glide of volume changes, about 5 ms.
constexpr float kGainGlide = 1.0f / 240.0f;

// NaN becomes silence here; std::clamp would pass it on into the samples.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// Where the volume glide stands after `frames` frames, in closed form. Only
// the samples hear the glide, so this need not match the per-frame sum bit
// for bit.
float GlideOver(float gain, float target, int frames) {
    // Each frame leaves 239/240 of the distance to the target, so n frames leave that factor to
    // the power n: going from 1 towards 0, about 0.37 remains after 240 frames.
    if (gain == target || frames <= 0) return gain;
    const float left = (gain - target) * std::pow(1.0f - kGainGlide, static_cast<float>(frames));
    return std::fabs(left) < 1e-7f ? target : target + left;
}
}  // namespace

void Mixer::SeekVoice(Voice& v, double position) {
    // Positions are computed as anchor + steps × step, not summed, so rounding does not build up
    // over a long clip. A jump has to set all three: with `position` alone changed, the next step
    // would count from the old anchor.
    v.position = position;
    v.anchor = position;
    v.steps = 0;
}

Mixer::Mixer() = default;

// ---- Voice slots ------------------------------------------------------------

Mixer::Voice* Mixer::SourceVoice(VoiceId voice) {
    // Ids that are out of range, already released, or belong to a one-shot or tail give null,
    // which the callers treat as nothing to do.
    if (voice < 0 || voice >= kMaxVoices) return nullptr;
    Voice& v = voices_[static_cast<std::size_t>(voice)];
    return v.kind == Kind::Source ? &v : nullptr;
}

const Mixer::Voice* Mixer::SourceVoice(VoiceId voice) const {
    if (voice < 0 || voice >= kMaxVoices) return nullptr;
    const Voice& v = voices_[static_cast<std::size_t>(voice)];
    return v.kind == Kind::Source ? &v : nullptr;
}

Mixer::VoiceId Mixer::AllocateLocked(Kind kind) {
    for (int i = 0; i < kMaxVoices; ++i) {
        Voice& v = voices_[static_cast<std::size_t>(i)];
        // Finished one-shots and tails are taken back here, on the game
        // thread, so the device thread never drops the last clip reference.
        const bool reclaimable = (v.kind == Kind::OneShot || v.kind == Kind::Tail) && v.state == State::Stopped;
        if (v.kind != Kind::Free && !reclaimable) continue;
        v = Voice{};
        v.kind = kind;
        usedVoices_ = std::max(usedVoices_, i + 1);
        return i;
    }
    if (!reportedFull_) {
        reportedFull_ = true;
        Log::Warning("Mixer: all " + std::to_string(kMaxVoices) + " voices are in use; a sound was dropped");
    }
    return kNoVoice;
}

Mixer::VoiceId Mixer::AcquireVoice() {
    std::lock_guard lock(mutex_);
    return AllocateLocked(Kind::Source);
}

void Mixer::ReleaseVoice(VoiceId voice) {
    std::lock_guard lock(mutex_);
    Voice* v = SourceVoice(voice);
    if (!v) return;
    // Stopping first leaves tails for what was sounding; after the reset the clip and position
    // they copy would be gone.
    StopLocked(voice);
    *v = Voice{};
}

// ---- Playback control ---------------------------------------------------------

float Mixer::TargetGainLocked(const Voice& v) const {
    // A one-shot follows its owner's volume and mute while it plays: owner volume 0.5 and scale
    // 0.5 give 0.25. Without an owner it goes silent.
    if (v.kind == Kind::OneShot) {
        const Voice* owner = SourceVoice(v.owner);
        if (!owner || owner->mute) return 0.0f;
        return owner->volume * v.volumeScale;
    }
    return v.mute ? 0.0f : v.volume * v.volumeScale;
}

void Mixer::SpawnTailLocked(const Voice& from) {
    // Is there anything to hear? A voice waiting, held or silent needs no tail.
    if (from.state != State::Playing || from.fade <= 0.0f || !from.clip) return;
    const VoiceId id = AllocateLocked(Kind::Tail);
    if (id == kNoVoice) return;
    Voice& tail = voices_[static_cast<std::size_t>(id)];
    tail.state = State::Playing;
    tail.clip = from.clip;
    SeekVoice(tail, from.position);
    tail.loop = from.loop;
    tail.fade = from.fade;
    tail.gain = from.gain;
    tail.volume = from.gain;  // frozen at what it sounded like
    const Voice* owner = from.kind == Kind::OneShot ? SourceVoice(from.owner) : nullptr;
    // A one-shot sounds at its owner's pitch, so its tail must copy that one.
    tail.pitch = owner ? owner->pitch : from.pitch;
}

void Mixer::StopLocked(VoiceId voice) {
    Voice* v = SourceVoice(voice);
    if (!v) return;
    // The voice's one-shots end with it.
    for (Voice& other : voices_) {
        if (other.kind != Kind::OneShot || other.owner != voice || other.state == State::Stopped) continue;
        // The copy comes before the state change because SpawnTailLocked ignores a stopped voice.
        // New tails may land in slots this loop has yet to reach, and the kind test skips them.
        SpawnTailLocked(other);
        other.state = State::Stopped;
    }
    SpawnTailLocked(*v);
    v->state = State::Stopped;
    SeekVoice(*v, 0.0);
    v->heldPosition = 0.0;
    v->delayFrames = 0;
    v->paused = false;
    v->fade = 0.0f;
}

void Mixer::SetClip(VoiceId voice, const AudioClip* clip) {
    std::lock_guard lock(mutex_);
    Voice* v = SourceVoice(voice);
    if (!v) return;
    // Compares sample data, not clip objects, so switching between copies of one clip does not
    // interrupt it.
    const AudioClip::Data* next = clip ? clip->data().get() : nullptr;
    if (v->clip.get() == next) return;
    StopLocked(voice);
    v->clip = clip ? clip->data() : nullptr;
}

void Mixer::Play(VoiceId voice, double delaySeconds) {
    std::lock_guard lock(mutex_);
    Voice* v = SourceVoice(voice);
    if (!v) return;
    // Restarting a sounding voice is a cut: the old sound goes on as a tail while the voice starts
    // again from fade 0. One-shots of the voice keep playing.
    SpawnTailLocked(*v);
    if (!v->clip || v->clip->frames == 0) {
        v->state = State::Stopped;
        return;
    }
    // NaN counts as no delay, and the upper limit is a day, 86400 seconds, which keeps the
    // rounding in range. A delay under half a frame rounds to 0 and starts at once.
    const double delayFrames = std::isnan(delaySeconds) ? 0.0 : std::clamp(delaySeconds, 0.0, 86400.0) * kSampleRate;
    v->delayFrames = static_cast<std::int64_t>(std::llround(delayFrames));
    v->state = v->delayFrames > 0 ? State::Delayed : State::Playing;
    SeekVoice(*v, 0.0);
    v->heldPosition = 0.0;
    v->paused = false;
    v->fade = 0.0f;
    // Set directly, so the start does not glide from the volume of an earlier play.
    v->gain = TargetGainLocked(*v);
}

void Mixer::PlayOneShot(VoiceId voice, const AudioClip& clip, float volumeScale) {
    std::lock_guard lock(mutex_);
    Voice* owner = SourceVoice(voice);
    if (!owner || clip.empty()) return;
    const VoiceId id = AllocateLocked(Kind::OneShot);
    if (id == kNoVoice) return;
    Voice& shot = voices_[static_cast<std::size_t>(id)];
    shot.state = State::Playing;
    shot.clip = clip.data();
    shot.owner = voice;
    shot.volumeScale = std::max(0.0f, std::isnan(volumeScale) ? 0.0f : volumeScale);
    shot.gain = TargetGainLocked(shot);
    // A one-shot started on a paused source waits with it (its fade is 0).
}

void Mixer::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    StopLocked(voice);
}

void Mixer::Pause(VoiceId voice) {
    std::lock_guard lock(mutex_);
    Voice* v = SourceVoice(voice);
    if (!v || v->state == State::Stopped || v->paused) return;
    v->paused = true;
    // The voice goes on moving while the pause fades out, so the spot is noted now and MixVoice
    // returns to it once the fade is done. The one-shots need notes of their own because they sit
    // at other places in other clips.
    v->heldPosition = v->position;
    for (Voice& other : voices_)
        if (other.kind == Kind::OneShot && other.owner == voice && other.state != State::Stopped)
            other.heldPosition = other.position;
}

void Mixer::UnPause(VoiceId voice) {
    std::lock_guard lock(mutex_);
    Voice* v = SourceVoice(voice);
    if (!v || !v->paused) return;
    // Clearing the flag is enough: MixVoice fades back up from the held place, or from the moving
    // one if the fade-out had not ended.
    v->paused = false;
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = SourceVoice(voice)) v->volume = Clamp01(volume);
}

void Mixer::SetPitch(VoiceId voice, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* v = SourceVoice(voice)) v->pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, kMaxPitch);
}

void Mixer::SetLoop(VoiceId voice, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = SourceVoice(voice)) v->loop = loop;
}

void Mixer::SetMute(VoiceId voice, bool mute) {
    std::lock_guard lock(mutex_);
    if (Voice* v = SourceVoice(voice)) v->mute = mute;
}

bool Mixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = SourceVoice(voice);
    return v && v->state != State::Stopped && !v->paused;
}

bool Mixer::IsPaused(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = SourceVoice(voice);
    return v && v->state != State::Stopped && v->paused;
}

double Mixer::Time(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = SourceVoice(voice);
    if (!v || !v->clip || v->state != State::Playing) return 0.0;
    return (v->paused ? v->heldPosition : v->position) / v->clip->frequency;
}

void Mixer::SetTime(VoiceId voice, double seconds) {
    std::lock_guard lock(mutex_);
    Voice* v = SourceVoice(voice);
    if (!v || !v->clip || v->clip->frames == 0) return;
    // Limits the target to the last frame, so a time past the end of a 100-frame clip gives frame
    // 99, counted from 0, and does not end the clip.
    const double last = static_cast<double>(v->clip->frames - 1);
    const double position = std::isnan(seconds) ? 0.0 : std::clamp(seconds * v->clip->frequency, 0.0, last);
    if (v->state == State::Playing && !v->paused) {
        // A jump in a sounding clip is a cut: fade the old place out, the new one in.
        SpawnTailLocked(*v);
        v->fade = 0.0f;
    }
    SeekVoice(*v, position);
    // Time() reads this while the voice is paused, and a pause still fading out returns to it.
    v->heldPosition = position;
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    // Only the target changes; MixAll glides `masterGain_` towards it.
    masterVolume_ = Clamp01(volume);
}

float Mixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

int Mixer::activeVoiceCount() const {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const Voice& v : voices_)
        if (v.kind != Kind::Free && v.state != State::Stopped) ++count;
    return count;
}

// ---- Mixing -------------------------------------------------------------------

Mixer::Controls Mixer::ControlsLocked(const Voice& v) const {
    // A one-shot takes pitch and pause from its owner and does not loop even if the source does; a
    // tail ignores pauses, so a cut sound finishes fading.
    if (v.kind == Kind::OneShot) {
        const Voice* owner = SourceVoice(v.owner);
        const float pitch = owner ? owner->pitch : 1.0f;
        const bool paused = owner ? owner->paused : false;
        return {TargetGainLocked(v), pitch, false, paused};
    }
    if (v.kind == Kind::Tail) return {v.volume, v.pitch, v.loop, false};
    return {TargetGainLocked(v), v.pitch, v.loop, v.paused};
}

void Mixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    MixAll<true>(out, frames);
}

void Mixer::Advance(int frames) {
    if (frames > 0) MixAll<false>(nullptr, frames);
}

template <bool kWrite>
void Mixer::MixAll(float* out, int frames) {
    if constexpr (kWrite) std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
    // Held for the whole block, so control calls from the game thread wait until it is mixed.
    std::lock_guard lock(mutex_);

    // Slots above the highest ever taken have never sounded.
    for (int i = 0; i < usedVoices_; ++i) {
        Voice& v = voices_[static_cast<std::size_t>(i)];
        if (v.kind == Kind::Free || v.state == State::Stopped || !v.clip) continue;
        MixVoice<kWrite>(v, ControlsLocked(v), out, frames);
    }

    // The listener's volume, and a hard limit so a pile-up distorts rather
    // than wraps.
    const float target = masterVolume_;
    float gain = masterGain_;
    if constexpr (kWrite) {
        for (int i = 0; i < frames; ++i) {
            gain += (target - gain) * kGainGlide;
            float& l = out[2 * i];
            float& r = out[2 * i + 1];
            // At full volume, two voices of 0.8 that peak together sum to 1.6 and come out as 1.
            l = std::clamp(l * gain, -1.0f, 1.0f);
            r = std::clamp(r * gain, -1.0f, 1.0f);
        }
    } else {
        gain = GlideOver(gain, target, frames);
    }
    masterGain_ = gain;
}

template <bool kWrite>
void Mixer::MixVoice(Voice& v, const Controls& c, float* out, int frames) {
    int f = 0;

    // Is it still waiting for its delayed start?
    if (v.state == State::Delayed) {
        if (c.paused) return;
        // With 700 frames to wait and blocks of 512, the first block leaves 188 and the second
        // starts the clip at its frame 188. A wait that ends exactly with the block starts the
        // clip in the next one.
        if (v.delayFrames >= frames) {
            v.delayFrames -= frames;
            return;
        }
        f = static_cast<int>(v.delayFrames);
        v.delayFrames = 0;
        v.state = State::Playing;
        v.fade = 0.0f;
    }

    // Held by a pause that has faded out: nothing moves.
    if (c.paused && v.fade <= 0.0f) return;

    const AudioClip::Data& clip = *v.clip;
    [[maybe_unused]] const float* data = clip.samples.data();
    const int length = clip.frames;
    [[maybe_unused]] const bool stereo = clip.channels == 2;
    // Clip frames per output frame: a clip at half the mixer's rate played at pitch 2 gives 1.
    const double step = static_cast<double>(c.pitch) * clip.frequency / kSampleRate;
    const float fadeTarget = (c.paused || v.kind == Kind::Tail) ? 0.0f : 1.0f;
    // A new pitch counts from where the voice is now.
    if (step != v.anchorStep) {
        SeekVoice(v, v.position);
        v.anchorStep = step;
    }
    double position = v.position;
    float fade = v.fade;
    float gain = v.gain;

    for (; f < frames; ++f) {
        // Nobody listens and nothing fades: the rest goes in closed form.
        if constexpr (!kWrite) {
            if (fade == 1.0f && fadeTarget == 1.0f) {
                v.gain = gain;
                SkipVoice(v, c, frames - f);
                return;
            }
        }
        // The anti-click envelope and the volume glide.
        if (fade < fadeTarget) {
            fade = std::min(fadeTarget, fade + kFadeInStep);
        } else if (fade > fadeTarget) {
            fade = std::max(0.0f, fade - kFadeOutStep);
        }
        gain += (c.gain - gain) * kGainGlide;

        if constexpr (kWrite) {
            const float amp = fade * gain;
            // Read the clip between two frames.
            const int i = static_cast<int>(position);
            // At position 10.25 the output is three quarters of frame 10 and one quarter of frame
            // 11.
            const float t = static_cast<float>(position - i);
            int next = i + 1;
            // The last frame blends into the first of a looping clip, and into silence otherwise.
            if (next >= length) next = c.loop ? 0 : -1;
            float left, right;
            if (stereo) {
                const float l0 = data[2 * i], r0 = data[2 * i + 1];
                const float l1 = next >= 0 ? data[2 * next] : 0.0f;
                const float r1 = next >= 0 ? data[2 * next + 1] : 0.0f;
                left = l0 + (l1 - l0) * t;
                right = r0 + (r1 - r0) * t;
            } else {
                const float s0 = data[i];
                const float s1 = next >= 0 ? data[next] : 0.0f;
                left = right = s0 + (s1 - s0) * t;
            }
            out[2 * f] += left * amp;
            out[2 * f + 1] += right * amp;
        }

        // Advance, and end or wrap at the clip's end.
        position = v.anchor + static_cast<double>(++v.steps) * step;
        if (position >= length) {
            if (!c.loop) {
                v.state = State::Stopped;
                SeekVoice(v, 0.0);
                position = 0.0;
                break;
            }
            // Keeps the overshoot so a loop stays in time: position 102 in a 100-frame clip goes
            // on from 2.
            position = std::fmod(position, static_cast<double>(length));
            SeekVoice(v, position);
        }
        // A pause has faded out: go back to where it was asked for and hold.
        if (c.paused && fade <= 0.0f) {
            position = v.heldPosition;
            SeekVoice(v, position);
            break;
        }
        // A tail has faded out.
        if (v.kind == Kind::Tail && fade <= 0.0f) {
            v.state = State::Stopped;
            break;
        }
    }
    v.position = position;
    v.fade = fade;
    v.gain = gain;
}

// Moves a voice over `frames` frames without stepping through each one: it finds the step that
// meets the clip's end, then stops short of it, ends the voice, or wraps and goes round again. It
// works from `anchor` and `steps`, not from `position`.
void Mixer::SkipVoice(Voice& v, const Controls& c, int frames) {
    const double length = static_cast<double>(v.clip->frames);
    const double step = v.anchorStep;
    v.gain = GlideOver(v.gain, c.gain, frames);
    auto at = [&v, step](std::int64_t steps) { return v.anchor + static_cast<double>(steps) * step; };
    std::int64_t left = frames;
    while (left > 0) {
        // A voice at pitch 0 stands still.
        if (!(step > 0.0)) return;
        // The first step that reaches the clip's end, exactly as the
        // per-frame sum finds it (the sum only grows with the steps).
        const double estimate = std::ceil((length - v.anchor) / step);
        // `end` becomes the first step at or past the clip's end: 100 frames from anchor 0 at step
        // 3 give 34, where position 102 wraps to 2. The division may round to a neighbouring step,
        // so the two loops below correct it with the formula MixVoice uses.
        std::int64_t end = v.steps + 1;
        if (estimate > static_cast<double>(end)) end = static_cast<std::int64_t>(std::min(estimate, 9.0e15));
        while (end > v.steps + 1 && at(end - 1) >= length) --end;
        while (at(end) < length) ++end;
        if (end - v.steps > left) {
            v.steps += left;
            v.position = at(v.steps);
            return;
        }
        left -= end - v.steps;
        if (!c.loop) {
            v.state = State::Stopped;
            SeekVoice(v, 0.0);
            return;
        }
        SeekVoice(v, std::fmod(at(end), length));
    }
}

}  // namespace engine
