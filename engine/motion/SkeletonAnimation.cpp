/*
 * Plays queued animations on numbered tracks and applies their combined look to one transform and
 * its renderer. Advance moves each track's time forward, fires the start, complete and end
 * handlers, hands over to queued entries, and then calls ApplyPose once. ApplyPose builds every
 * value from the stored setup pose instead of the last frame's result, so nothing drifts. Handlers
 * may change tracks or destroy the component, so the code puts its own state in order before
 * calling one and checks with CurrentIs before going on.
 */
#include "engine/motion/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/motion/AnimationModule.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {
// Limits the onComplete calls one entry can make in a single step, as when a very short loop meets
// a long frame.
constexpr int kMaxCompletionsPerStep = 1000;

std::string OwnerName(const Behaviour& b) { return b.gameObject() ? b.gameObject()->name() : std::string("?"); }

// Exceptions stop here and are logged, so a failing handler cannot leave a track half advanced or
// keep the other tracks from running.
void CallHandler(TrackEntry::Handler& handler, TrackEntry& entry) {
    try {
        handler(entry);
    } catch (const std::exception& e) {
        Log::Exception(std::string("Exception in a skeletal animation handler: ") + e.what());
    } catch (...) {
        Log::Exception("Unknown exception in a skeletal animation handler");
    }
}

bool NearlyOne(float v) { return std::fabs(v - 1.0f) < 1e-6f; }
}  // namespace

SkeletonAnimation::SkeletonAnimation() { callbackFlags_ = 0; }

SkeletonAnimation::~SkeletonAnimation() {
    if (module_) module_->Remove(this);
}

void SkeletonAnimation::SetSkeletonData(const SkeletonData* data) {
    if (data == data_) return;
    // Entries point into the old data; they cannot outlive the switch.
    ClearTracks();
    data_ = data;
}

bool SkeletonAnimation::SetSkeletonData(std::string_view registryName) {
    Runtime* rt = Runtime::Current();
    const SkeletonData* data = rt ? rt->registry().Find<SkeletonData>(registryName) : nullptr;
    // An unknown name leaves the current data and the playing tracks as they were.
    if (!data) {
        Log::Error("SkeletonAnimation: there is no skeleton named '" + std::string(registryName) + "'");
        return false;
    }
    SetSkeletonData(data);
    return true;
}

// ---- Tracks ----------------------------------------------------------------

SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
    // The list only grows, and growing may move its elements, so a Track reference must not be
    // used after a handler has run. Callers have already ruled out negative indices.
    if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
    return tracks_[static_cast<std::size_t>(track)];
}

// Tells whether an entry is still the one playing after a handler has run. The bare pointer
// comparison is reliable because the caller holds a shared_ptr to the entry, so its address cannot
// be reused meanwhile.
bool SkeletonAnimation::CurrentIs(std::size_t track, const TrackEntry* entry) const {
    return track < tracks_.size() && tracks_[track].current.get() == entry && !IsDestroyed();
}

std::shared_ptr<TrackEntry> SkeletonAnimation::NewEntry(int track, const SkeletonAnimationData* animation, bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->animation_ = animation;
    entry->trackIndex_ = track;
    entry->loop_ = loop;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view animationName, bool loop) {
    const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (track < 0 || !animation) {
        Log::Error("SkeletonAnimation on '" + OwnerName(*this) + "': no animation '" + std::string(animationName) +
                   "' for track " + std::to_string(track));
        return nullptr;
    }
    // The entry starts on the next AdvanceTrack, not here: onStart fires then, and ApplyPose
    // ignores the entry until that point.
    auto entry = NewEntry(track, animation, loop);
    Track& t = TrackAt(track);
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.current = entry;
    t.queue.clear();
    // End comes last because its handler may call SetAnimation or AddAnimation on this same track;
    // clearing the queue afterwards would throw away what the handler added. Queued entries that
    // are dropped get no onEnd.
    if (old) End(*old);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view animationName, bool loop,
                                                            float delay) {
    const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (track < 0 || !animation) {
        Log::Error("SkeletonAnimation on '" + OwnerName(*this) + "': no animation '" + std::string(animationName) +
                   "' for track " + std::to_string(track));
        return nullptr;
    }
    auto entry = NewEntry(track, animation, loop);
    Track& t = TrackAt(track);
    // The delay counts from the entry this one will follow: the last in the queue, or the current
    // one if the queue is empty.
    const TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (!last) {
        entry->delay = std::max(0.0f, delay);
        // With nothing to follow, the entry becomes current at once and waits out its own delay in
        // AdvanceTrack.
        entry->delayLeft_ = entry->delay;
        t.current = entry;
        return entry;
    }
    // A positive delay is a time on the previous entry's track; zero or less counts back from that
    // entry's duration. After a 2 s animation, a delay of -0.5 hands over at 1.5 s and 0 hands
    // over at 2 s, even if the animation loops.
    entry->delay = delay > 0.0f ? delay : std::max(0.0f, last->duration() + delay);
    t.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
    if (track < 0) return nullptr;
    // An entry without an animation holds the track but adds no look and fires no completions, so
    // the pose falls back to whatever the other tracks give.
    auto entry = NewEntry(track, nullptr, false);
    entry->mixDuration = mixDuration;
    Track& t = TrackAt(track);
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.current = entry;
    t.queue.clear();
    if (old) End(*old);
    ApplyPose();
    return entry;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<std::size_t>(track)];
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.current = nullptr;
    t.queue.clear();
    // The track is already empty when onEnd runs, so an animation started by the handler stays in
    // place.
    if (old) End(*old);
    ApplyPose();
}

void SkeletonAnimation::ClearTracks() {
    for (std::size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

// The pointer is borrowed and stays valid only while the entry is kept alive by the track or
// another holder. The entry may still be waiting out its delay.
TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].current.get();
}

// ---- Handlers --------------------------------------------------------------

void SkeletonAnimation::Fire(TrackEntry& entry, TrackEntry::Handler TrackEntry::*own,
                             const TrackEntry::Handler& shared) {
    // A handler may replace itself; it is moved out while it runs.
    if (entry.*own) {
        // Emptying the member first lets the code below tell whether the handler assigned a
        // successor; if it did, the successor stays, otherwise the old handler goes back.
        TrackEntry::Handler handler = std::move(entry.*own);
        entry.*own = nullptr;
        CallHandler(handler, entry);
        if (!(entry.*own)) entry.*own = std::move(handler);
    }
    // The entry's own handler runs first and may destroy the component, in which case the shared
    // one is skipped. The shared one runs from a copy because it may reassign the member it came
    // from.
    if (shared && !IsDestroyed()) {
        TrackEntry::Handler copy = shared;
        CallHandler(copy, entry);
    }
}

void SkeletonAnimation::End(TrackEntry& entry) {
    if (entry.ended_) return;
    // Set before the handler runs, so that a handler which clears or replaces tracks cannot cause
    // a second onEnd for this entry.
    entry.ended_ = true;
    Fire(entry, &TrackEntry::onEnd, onEnd);
}

// ---- Advancing -------------------------------------------------------------

void SkeletonAnimation::Advance(float deltaTime) {
    // A negative delta or time scale counts as zero, so track time never runs backwards.
    const float step = std::max(0.0f, deltaTime * timeScale);
    // The size is read again on each pass because handlers may add tracks; one added at a higher
    // index is advanced in the same call.
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        AdvanceTrack(i, step);
        if (IsDestroyed()) return;
    }
    ApplyPose();
}

void SkeletonAnimation::AdvanceTrack(std::size_t track, float deltaTime) {
    // Held here so that handlers replacing it cannot free it under us.
    std::shared_ptr<TrackEntry> entry = tracks_[track].current;
    if (!entry) return;
    float step = deltaTime * std::max(0.0f, entry->timeScale);

    // A delayed entry waits before it plays.
    if (entry->delayLeft_ > 0.0f) {
        // Only the part of the step left after the wait is played: with 0.3 s of delay left and a
        // step of 0.5 s, the entry plays 0.2 s.
        const float used = std::min(entry->delayLeft_, step);
        entry->delayLeft_ -= used;
        step -= used;
        if (entry->delayLeft_ > 0.0f) return;
    }
    if (!entry->started_) {
        entry->started_ = true;
        Fire(*entry, &TrackEntry::onStart, onStart);
        // If the handler replaced this entry or destroyed the component, the rest of the step no
        // longer applies.
        if (!CurrentIs(track, entry.get())) return;
    }

    // Completions: every loop of a looping entry, once for a one-shot.
    const float before = entry->trackTime_;
    entry->trackTime_ += step;
    const float after = entry->trackTime_;
    const float length = entry->duration();
    if (entry->animation_ && length > 0.0f) {
        if (entry->loop_) {
            // Counts the loop ends crossed in this step. With a length of 0.5 s, going from 0.4 s
            // to 1.6 s gives first = 0 and last = 3, so onComplete fires three times.
            const int first = static_cast<int>(std::floor(before / length));
            const int last = std::min(static_cast<int>(std::floor(after / length)), first + kMaxCompletionsPerStep);
            for (int k = first + 1; k <= last; ++k) {
                // Raised before the handler runs, so the handler sees a count that includes this
                // completion.
                ++entry->completions_;
                Fire(*entry, &TrackEntry::onComplete, onComplete);
                if (!CurrentIs(track, entry.get())) return;
            }
        } else if (before < length && after >= length) {
            ++entry->completions_;
            Fire(*entry, &TrackEntry::onComplete, onComplete);
            if (!CurrentIs(track, entry.get())) return;
        }
    }

    // The next queued entry takes over when its time comes, with what is
    // left of this step.
    Track& t = tracks_[track];
    // The track is looked up again only after the handlers above, since they may have grown the
    // list and moved it.
    if (t.queue.empty()) return;
    std::shared_ptr<TrackEntry> next = t.queue.front();
    // Compares the time played on the current entry with the delay that AddAnimation worked out.
    // Completions come first, so an entry that finishes and hands over in one step fires
    // onComplete before onEnd.
    if (entry->trackTime_ < next->delay) return;
    const float leftover = entry->trackTime_ - next->delay;
    t.queue.erase(t.queue.begin());
    // The successor is in place before onEnd runs, so a handler that asks for the current entry
    // gets the new one.
    t.current = next;
    End(*entry);
    if (!CurrentIs(track, next.get())) return;
    // Passing on the remainder keeps the timing smooth: a track at 2.1 s with a hand-over at 2.0 s
    // starts the next entry 0.1 s in. Several short entries can pass by in one call.
    AdvanceTrack(track, leftover);
}

// ---- Pose ------------------------------------------------------------------

Transform* SkeletonAnimation::poseRoot() const {
    // Without an assigned root, or once the reference no longer resolves, the component's own
    // transform is posed.
    if (Transform* root = poseRoot_.Get()) return root;
    return gameObject() && !IsDestroyed() ? transform() : nullptr;
}

void SkeletonAnimation::SetPoseRoot(Transform* root) {
    // The old root gets back what the looks changed on it, and nothing else.
    if (Transform* old = poseRoot(); old && setup_.taken) {
        if (wrotePosition_) old->SetLocalPosition(setup_.position);
        if (wroteRotation_) old->SetLocalEulerAngles(setup_.angles);
        if (wroteScale_) old->SetLocalScale(setup_.scale);
    }
    wrotePosition_ = wroteRotation_ = wroteScale_ = false;
    poseRoot_ = Ref<Transform>(root);
    // TakeSetupPose returns early when there is no root, so the flag is dropped first; ApplyPose
    // then takes the pose once a root is available.
    setup_.taken = false;
    TakeSetupPose();
}

void SkeletonAnimation::TakeSetupPose() {
    Transform* root = poseRoot();
    if (!root) return;
    setup_.taken = true;
    setup_.position = root->localPosition();
    setup_.angles = root->localEulerAngles();
    setup_.scale = root->localScale();
    // A sprite renderer takes precedence over a mesh renderer here and wherever alpha is written,
    // so the alpha read is the one later changed.
    if (auto* sprite = root->GetComponent<SpriteRenderer>()) {
        setup_.alpha = sprite->color().a;
        setup_.sprite = sprite->sprite();
    } else if (auto* mesh = root->GetComponent<MeshRenderer>()) {
        setup_.alpha = mesh->color.a;
    }
}

void SkeletonAnimation::SetToSetupPose() {
    Transform* root = poseRoot();
    if (!root || !setup_.taken) return;
    root->SetLocalPosition(setup_.position);
    root->SetLocalEulerAngles(setup_.angles);
    root->SetLocalScale(setup_.scale);
    if (auto* sprite = root->GetComponent<SpriteRenderer>()) {
        sprite->SetColor(sprite->color().WithAlpha(setup_.alpha));
        sprite->SetSprite(setup_.sprite);
    } else if (auto* mesh = root->GetComponent<MeshRenderer>()) {
        mesh->color.a = setup_.alpha;
    }
    wrotePosition_ = wroteRotation_ = wroteScale_ = wroteAlpha_ = false;
    // Forgetting the shown sprite makes the next ApplyPose set it again if a look still asks for
    // one.
    shownSprite_ = nullptr;
}

void SkeletonAnimation::ApplyPose() {
    Transform* root = poseRoot();
    if (!root) return;
    if (!setup_.taken) TakeSetupPose();

    // Each playing track adds its look; tracks that play nothing add none.
    Vector3 offset(0.0f);
    float angle = 0.0f;
    Vector3 scale(1.0f);
    float alpha = 1.0f;
    bool usePosition = false, useRotation = false, useScale = false, useAlpha = false;
    const std::string* sprite = nullptr;
    for (const Track& t : tracks_) {
        const TrackEntry* entry = t.current.get();
        if (!entry || !entry->animation_ || !entry->started_ || entry->delayLeft_ > 0.0f) continue;
        const SkeletonLook& look = entry->animation_->look;
        const float length = entry->duration();
        // The progress through the animation, from 0 to 1. A zero length counts as finished, which
        // avoids the division and shows the end values.
        const float r = length > 0.0f ? entry->animationTime() / length : 1.0f;
        // With one cycle the wave peaks at r = 0.25, is back at zero at 0.5 and reaches its low at
        // 0.75; bob, swing and pulse all share it.
        const float wave = std::sin(2.0f * Mathf::PI * look.cycles * r);
        if (look.bob != Vector3(0.0f)) {
            usePosition = true;
            offset += look.bob * wave;
        }
        if (look.swing != 0.0f) {
            useRotation = true;
            angle += look.swing * wave;
        }
        const float ramp = look.startScale + (look.endScale - look.startScale) * r;
        if (look.pulse != Vector3(0.0f) || !NearlyOne(look.startScale) || !NearlyOne(look.endScale)) {
            useScale = true;
            // Scales multiply across tracks, while offsets and angles add up. A look going from
            // scale 1 to 1.2 has a ramp of 1.1 halfway through, and two such tracks together give
            // 1.21.
            scale *= Vector3(ramp) + look.pulse * wave;
        }
        if (!NearlyOne(look.startAlpha) || !NearlyOne(look.endAlpha)) {
            useAlpha = true;
            alpha *= look.startAlpha + (look.endAlpha - look.startAlpha) * r;
        }
        // Tracks are visited in index order, so the highest track that names a sprite wins.
        if (!look.sprite.empty()) sprite = &look.sprite;
    }

    // Only what some look drives is written; what stopped being driven goes
    // back to the setup pose once.
    if (usePosition || wrotePosition_) root->SetLocalPosition(setup_.position + offset);
    if (useRotation || wroteRotation_)
        root->SetLocalEulerAngles({setup_.angles.x, setup_.angles.y, setup_.angles.z + angle});
    if (useScale || wroteScale_) root->SetLocalScale(setup_.scale * scale);
    wrotePosition_ = usePosition;
    wroteRotation_ = useRotation;
    wroteScale_ = useScale;
    if (useAlpha || wroteAlpha_) {
        if (auto* r = root->GetComponent<SpriteRenderer>())
            r->SetColor(r->color().WithAlpha(setup_.alpha * alpha));
        else if (auto* m = root->GetComponent<MeshRenderer>())
            m->color.a = setup_.alpha * alpha;
    }
    wroteAlpha_ = useAlpha;
    // Compares addresses, not text, so the renderer is touched only when a different look supplies
    // the sprite or none does any more.
    if (sprite != shownSprite_) {
        if (auto* r = root->GetComponent<SpriteRenderer>()) {
            if (sprite)
                r->SetSprite(std::string_view(*sprite));
            else
                r->SetSprite(setup_.sprite);
        }
        shownSprite_ = sprite;
    }
}

// ---- Lifecycle -------------------------------------------------------------

void SkeletonAnimation::Awake() { TakeSetupPose(); }

void SkeletonAnimation::OnEnable() {
    if (Runtime* rt = Runtime::Current()) {
        module_ = &rt->Module<AnimationModule>();
        module_->Add(this);
    }
    // An entry already on track 0 is kept, so enabling the component again resumes it instead of
    // restarting the starting animation.
    if (!startingAnimation.empty() && !GetCurrent(0)) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::OnDisable() {
    if (module_) module_->Remove(this);
}

void SkeletonAnimation::OnDestroy() {
    for (Track& t : tracks_) {
        std::shared_ptr<TrackEntry> entry = std::move(t.current);
        // Queued entries never played, so they are dropped without onEnd; only the current entry
        // of each track gets one.
        t.queue.clear();
        if (entry) End(*entry);
    }
}

}  // namespace engine
