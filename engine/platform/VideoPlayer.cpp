/*
 * A small state machine driven by Update: unprepared, preparing, then playing, paused or finished.
 * Play on an unprepared clip only records the request, and the Update that completes the
 * preparation starts it. Stop returns to unprepared from any state, and SetClip and OnDisable go
 * through it.
 */
#include "engine/platform/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace engine {

VideoPlayer::VideoPlayer() {
    // Updates only while preparing or playing.
    callbackFlags_ = 0;
}

// A negative, infinite or NaN length counts as 0; such a clip finishes on its first playing
// Update, even when looping.
double VideoPlayer::length() const {
    const double l = clip_.length;
    return std::isfinite(l) && l > 0.0 ? l : 0.0;
}

float VideoPlayer::progress() const {
    const double l = length();
    if (l <= 0.0) return 0.0f;
    return static_cast<float>(std::clamp(time_ / l, 0.0, 1.0));
}

void VideoPlayer::WantUpdates(bool wanted) {
    if (wanted) callbackFlags_ |= kWantsUpdate;
    else callbackFlags_ &= static_cast<std::uint8_t>(~kWantsUpdate);
}

void VideoPlayer::Fire(std::vector<EventHandler>& handlers) {
    // A handler may add handlers; those wait for the next event.
    const std::size_t count = handlers.size();
    for (std::size_t i = 0; i < count && i < handlers.size(); ++i) {
        // Called through a copy, since a handler that adds a listener may reallocate the vector
        // under it.
        EventHandler handler = handlers[i];
        if (!handler) continue;
        try {
            handler(*this);
        } catch (const std::exception& e) {
            Log::Exception(std::string("VideoPlayer: an event handler threw: ") + e.what());
        } catch (...) {
            Log::Exception("VideoPlayer: an event handler threw");
        }
    }
}

void VideoPlayer::SetClip(VideoClip clip) {
    Stop();
    clip_ = std::move(clip);
}

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) return;
    preparing_ = true;
    WantUpdates(true);
}

void VideoPlayer::Play() {
    if (playing_) return;
    if (!prepared_) {
        playRequested_ = true;
        Prepare();
        return;
    }
    // A finished clip starts over.
    if (time_ >= length()) time_ = 0.0;
    playing_ = true;
    paused_ = false;
    WantUpdates(true);
}

// Also cancels a Play still waiting for preparation. The update flag is left set; the next Update
// finds nothing playing and clears it.
void VideoPlayer::Pause() {
    playRequested_ = false;
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    preparing_ = false;
    prepared_ = false;
    playRequested_ = false;
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    WantUpdates(false);
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
    // Preparation completes one frame after it was asked for.
    if (preparing_) {
        preparing_ = false;
        prepared_ = true;
        Fire(prepareCompleted_);
        if (playRequested_ && prepared_) {
            playRequested_ = false;
            Play();
        }
        if (!playing_) WantUpdates(false);
        return;
    }
    if (!playing_) {
        WantUpdates(false);
        return;
    }

    time_ += Time::unscaledDeltaTime();
    const double l = length();
    if (time_ < l) return;

    // The end of the clip.
    if (isLooping && l > 0.0) {
        // Keeps the overshoot, so looping does not drift: a 10 s clip at 10.02 s goes on from 0.02
        // s.
        time_ = std::fmod(time_, l);
    } else {
        // Resting exactly on the length makes progress() 1 and lets Play recognise a finished clip
        // and rewind it.
        time_ = l;
        playing_ = false;
        WantUpdates(false);
    }
    // Fired last, so that what a handler does, such as calling Play or SetClip, is not overwritten
    // here.
    Fire(finished_);
}

}  // namespace engine
