#pragma once
// A tween made of other tweens and callbacks on one timeline. Items go in
// before the sequence starts (in the frame it is created); a tween placed in
// a sequence belongs to it from then on and is advanced, paused and killed
// with it. Sequences default to a linear ease over their whole timeline.
// Restart loops rewind every tween in it and run its callbacks again; yoyo
// loops play the timeline backwards (callbacks run going forwards only);
// incremental loops play like restart ones.

#include "engine/motion/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(Tween tween);
    // At the same time as the item added last.
    Sequence& Join(Tween tween);
    // At `position` seconds.
    Sequence& Insert(float position, Tween tween);
    // Empty time at the end, or at the start (moving everything later).
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& JoinCallback(TweenCallback callback);
    Sequence& InsertCallback(float position, TweenCallback callback);

private:
    friend class TweenManager;
    using Tween::Tween;
};

}  // namespace engine
