#pragma once
// Stand-in for a video player: a clip is a title and a length, and "playing"
// it shows a title card for that long. The player keeps the contract of a
// real one (prepare, play, prepared and playing flags, prepare-completed and
// finished events) so the intro scene can drive it; drawing is left to the
// renderer, which reads cardVisible(), titleText() and progress().
//
// Clip time runs on real (unscaled) time, as a video does: an intro keeps
// playing while the game's time scale is 0.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

struct VideoClip {
    std::string title;    // the text on the card
    double length = 0.0;  // seconds
};

class VideoPlayer final : public Behaviour {
public:
    using EventHandler = std::function<void(VideoPlayer& player)>;

    VideoPlayer();

    // Plays as soon as the object is enabled.
    bool playOnAwake = false;
    // Starts over at the end (the finished event fires at every end).
    bool isLooping = false;

    // Changing the clip stops playback and drops the preparation.
    void SetClip(VideoClip clip);
    const VideoClip& clip() const { return clip_; }

    // Preparation completes on the next frame (the prepare-completed event).
    void Prepare();
    // Plays from the current time, preparing first when needed.
    void Play();
    // Holds the current time.
    void Pause();
    // Back to the start, unprepared.
    void Stop();

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    double time() const { return time_; }
    double length() const;

    void AddPrepareCompletedListener(EventHandler handler) { prepareCompleted_.push_back(std::move(handler)); }
    // When the clip reaches its end (once per end).
    void AddFinishedListener(EventHandler handler) { finished_.push_back(std::move(handler)); }

    // The title card: shown from Play until the clip ends or stops.
    bool cardVisible() const { return playing_ || paused_; }
    const std::string& titleText() const { return clip_.title; }
    // 0 at the start of the clip, 1 at its end.
    float progress() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void WantUpdates(bool wanted);
    void Fire(std::vector<EventHandler>& handlers);

    VideoClip clip_;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playRequested_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    std::vector<EventHandler> prepareCompleted_;
    std::vector<EventHandler> finished_;
};

}  // namespace engine
