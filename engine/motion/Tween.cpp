/*
 * Implements the tween handle, which holds no tween state: each call looks the tween up in the
 * current manager by index and serial. When there is no manager or the tween has ended, queries
 * return neutral values and setters do nothing. Settings that are plain fields are written
 * straight into the record, while timing, looping, update, relative and from settings go through
 * the manager, as do the calls that end or move the tween.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/TweenManager.h"
#include "engine/scene/Behaviour.h"

namespace engine {

namespace {
// Also passes the manager out for callers that go on to use it; it is non-null whenever a record
// is returned. The record pointer is fetched anew by each call and not kept.
detail::TweenData* Data(const Tween& tween, TweenManager*& manager) {
    manager = TweenManager::Current();
    return manager ? manager->Find(tween) : nullptr;
}
const detail::TweenData* Data(const Tween& tween) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Find(tween) : nullptr;
}
}  // namespace

bool Tween::IsActive() const { return Data(*this) != nullptr; }

bool Tween::IsPlaying() const {
    const detail::TweenData* d = Data(*this);
    // The delay is not looked at, so a tween still waiting to start counts as playing.
    return d && !d->paused && !d->complete;
}

bool Tween::IsComplete() const {
    const detail::TweenData* d = Data(*this);
    return d && d->complete;
}

bool Tween::IsSequence() const {
    const detail::TweenData* d = Data(*this);
    return d && d->motion == detail::TweenMotion::Sequence;
}

float Tween::Duration(bool includeLoops) const {
    const detail::TweenData* d = Data(*this);
    if (!d) return 0.0f;
    if (!includeLoops) return d->duration;
    // Tested before multiplying, or an endless 2-second tween would give a length of -2. With 3
    // loops the same tween gives 6.
    if (d->loops < 0) return -1.0f;
    return d->duration * static_cast<float>(d->loops);
}

float Tween::Elapsed(bool includeLoops) const {
    const detail::TweenData* d = Data(*this);
    if (!d) return 0.0f;
    // `prevFull` counts the delay as well. With a delay of 0.5 and `prevFull` at 5.5, 5 seconds
    // have been played; during the delay the result is held at 0.
    const double played = d->started ? std::max(0.0, d->prevFull - d->delay) : 0.0;
    // A zero length leaves here, before the division by the loop length.
    if (includeLoops || d->duration <= 0.0f) return static_cast<float>(played);
    const double loop = static_cast<double>(d->duration);
    // Takes off the whole loops: 5 seconds played in 2-second loops leaves 5 - 2 * 2 = 1.
    const double inLoop = played - std::floor(played / loop) * loop;
    // At the very end the current loop is full, not empty.
    return static_cast<float>(d->complete ? loop : inLoop);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    const float length = Duration(includeLoops);
    // Covers ended and zero-length tweens, and endless ones with loops included, whose length is
    // -1. There is no fraction to compute for these, so the result is 0 until the tween is
    // complete.
    if (length <= 0.0f) return IsComplete() ? 1.0f : 0.0f;
    return std::clamp(Elapsed(includeLoops) / length, 0.0f, 1.0f);
}

int Tween::CompletedLoops() const {
    const detail::TweenData* d = Data(*this);
    return d ? d->prevLoopsDone : 0;
}

float Tween::Delay() const {
    const detail::TweenData* d = Data(*this);
    return d ? d->delay : 0.0f;
}

int Tween::Loops() const {
    const detail::TweenData* d = Data(*this);
    return d ? d->loops : 0;
}

Object* Tween::Target() const {
    const detail::TweenData* d = Data(*this);
    // Null for an ended tween, for one without a target and for one whose target is gone.
    return d ? d->target.Get() : nullptr;
}

std::string Tween::Id() const {
    const detail::TweenData* d = Data(*this);
    return d ? d->id : std::string();
}

Tween& Tween::SetEase(Ease ease) {
    TweenManager* m = nullptr;
    if (detail::TweenData* d = Data(*this, m)) d->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenManager* m = TweenManager::Current()) m->SetDelay(*this, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenManager* m = TweenManager::Current()) m->SetLoops(*this, loops, type);
    return *this;
}

Tween& Tween::SetUpdate(UpdateKind kind, bool realTime) {
    if (TweenManager* m = TweenManager::Current()) m->SetUpdate(*this, kind, realTime);
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    TweenManager* m = nullptr;
    // The record is needed here just to read the current update kind, so that changing the clock
    // leaves the part of the frame as it was.
    if (detail::TweenData* d = Data(*this, m)) m->SetUpdate(*this, d->updateKind, realTime);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenManager* m = TweenManager::Current()) m->SetRelative(*this, relative);
    return *this;
}

Tween& Tween::From(bool relative) {
    if (TweenManager* m = TweenManager::Current()) m->SetFrom(*this, relative);
    return *this;
}

Tween& Tween::SetId(std::string id) {
    TweenManager* m = nullptr;
    if (detail::TweenData* d = Data(*this, m)) d->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    TweenManager* m = nullptr;
    if (detail::TweenData* d = Data(*this, m)) {
        d->target = Ref<Object>(target);
        // Kept apart from the reference, which reads as null both when no target was set and when
        // the target has been destroyed; this flag tells the two cases apart.
        d->hasTarget = target != nullptr;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    TweenManager* m = nullptr;
    if (detail::TweenData* d = Data(*this, m)) d->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    TweenManager* m = nullptr;
    if (detail::TweenData* d = Data(*this, m)) d->snapping = snapping;
    return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
    TweenManager* m = nullptr;
    // There is one slot per event, so a later call replaces the earlier callback instead of adding
    // to it. The same holds for the other callback setters.
    if (detail::TweenData* d = Data(*this, m)) d->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    TweenManager* m = nullptr;
    if (detail::TweenData* d = Data(*this, m)) d->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(TweenCallback callback) {
    TweenManager* m = nullptr;
    if (detail::TweenData* d = Data(*this, m)) d->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    TweenManager* m = nullptr;
    if (detail::TweenData* d = Data(*this, m)) d->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
    TweenManager* m = nullptr;
    if (detail::TweenData* d = Data(*this, m)) d->onKill = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Behaviour* receiver, std::string methodName) {
    // The callback may run long after this call, so it holds a Ref and not the raw pointer. It
    // shares the slot of the other OnComplete, and the later of the two wins.
    Ref<Behaviour> ref(receiver);
    return OnComplete([ref, name = std::move(methodName)] {
        if (Behaviour* b = ref.Get()) b->CallMethod(name);
    });
}

void Tween::Pause() {
    TweenManager* m = nullptr;
    // A tween inside a sequence has a parent and is left unchanged, so pausing has to be done on
    // the outermost sequence. Play and TogglePause follow the same rule.
    if (detail::TweenData* d = Data(*this, m); d && d->parent == detail::kNoParent) d->paused = true;
}

void Tween::Play() {
    TweenManager* m = nullptr;
    if (detail::TweenData* d = Data(*this, m); d && d->parent == detail::kNoParent) d->paused = false;
}

void Tween::TogglePause() {
    TweenManager* m = nullptr;
    if (detail::TweenData* d = Data(*this, m); d && d->parent == detail::kNoParent) d->paused = !d->paused;
}

void Tween::Kill(bool complete) {
    // The manager gets the handle, not a looked-up record, so no record pointer is held here while
    // the tween is being ended. Complete, Goto and Restart work the same way.
    if (TweenManager* m = TweenManager::Current()) m->Kill(*this, complete);
}

void Tween::Complete() {
    if (TweenManager* m = TweenManager::Current()) m->Complete(*this);
}

void Tween::Goto(float position, bool andPlay) {
    // `position` is on the same scale as Elapsed() with loops included, so a value read there can
    // be passed back here.
    if (TweenManager* m = TweenManager::Current()) m->Goto(*this, position, andPlay);
}

void Tween::Restart() {
    if (TweenManager* m = TweenManager::Current()) m->Restart(*this);
}

}  // namespace engine
