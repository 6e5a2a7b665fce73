#pragma once
// One animation playing (or queued) on a track of a SkeletonAnimation. The
// handlers run on the main thread during the frame's animation step:
// onStart when it becomes current and first advances, onComplete each time
// it reaches its duration (every loop for looping ones, once otherwise), and
// onEnd when it is replaced, cleared or its component goes.

#include <functional>
#include <string_view>

#include "engine/motion/SkeletonData.h"

namespace engine {

class TrackEntry {
public:
    using Handler = std::function<void(TrackEntry&)>;

    // Null for the empty animation.
    const SkeletonAnimationData* animation() const { return animation_; }
    std::string_view animationName() const { return animation_ ? std::string_view(animation_->name) : "<empty>"; }
    int trackIndex() const { return trackIndex_; }
    bool loop() const { return loop_; }
    float duration() const { return animation_ ? animation_->duration : 0.0f; }
    // Seconds played (delay excluded); grows on while the last pose holds.
    float trackTime() const { return trackTime_; }
    // Where in the animation the pose is taken.
    float animationTime() const;
    bool IsComplete() const { return completions_ > 0; }
    int completions() const { return completions_; }

    // Seconds before it starts playing once it is current; for a queued entry,
    // seconds after the previous one started.
    float delay = 0.0f;
    float mixDuration = 0.0f;
    float timeScale = 1.0f;

    Handler onStart;
    Handler onComplete;
    Handler onEnd;

private:
    friend class SkeletonAnimation;
    const SkeletonAnimationData* animation_ = nullptr;
    int trackIndex_ = 0;
    bool loop_ = false;
    float trackTime_ = 0.0f;
    float delayLeft_ = 0.0f;
    int completions_ = 0;
    bool started_ = false;
    bool ended_ = false;
};

}  // namespace engine
