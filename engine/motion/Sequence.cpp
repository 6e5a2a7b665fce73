/*
 * Works out where on the timeline each item goes and hands it to the TweenManager, which keeps the
 * sequence's contents. Each call looks the manager up anew, adds nothing when there is none, and
 * returns the sequence so that calls can be chained.
 */
#include "engine/motion/Sequence.h"

#include "engine/motion/TweenManager.h"

namespace engine {

Sequence& Sequence::Append(Tween tween) {
    // The end is read before the tween is added, so the tween starts where the timeline ended
    // until now.
    if (TweenManager* m = TweenManager::Current()) m->AddToSequence(*this, tween, m->SequenceEnd(*this));
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // After appending one-second tweens A and B, a joined C starts at 1 s, together with B.
    if (TweenManager* m = TweenManager::Current()) m->AddToSequence(*this, tween, m->LastInsert(*this));
    return *this;
}

Sequence& Sequence::Insert(float position, Tween tween) {
    if (TweenManager* m = TweenManager::Current()) m->AddToSequence(*this, tween, position);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenManager* m = TweenManager::Current()) m->AppendInterval(*this, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenManager* m = TweenManager::Current()) m->PrependInterval(*this, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (TweenManager* m = TweenManager::Current())
        m->AddCallbackToSequence(*this, std::move(callback), m->SequenceEnd(*this));
    return *this;
}

Sequence& Sequence::JoinCallback(TweenCallback callback) {
    if (TweenManager* m = TweenManager::Current())
        m->AddCallbackToSequence(*this, std::move(callback), m->LastInsert(*this));
    return *this;
}

Sequence& Sequence::InsertCallback(float position, TweenCallback callback) {
    if (TweenManager* m = TweenManager::Current()) m->AddCallbackToSequence(*this, std::move(callback), position);
    return *this;
}

}  // namespace engine
