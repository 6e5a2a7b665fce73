/*
 * Plays one clip at a time by writing sampled curve values to bound objects and calling named
 * methods for the events passed. StartState picks the clip and rebuilds the bindings; each Advance
 * then moves the time, samples the pose and runs the events, in that order. Setters and event
 * methods can call back into the animator, so playSerial_ is compared after such calls to notice
 * that the state was replaced, and the rest of the step is dropped.
 */
#include "engine/motion/Animator.h"

#include <cmath>
#include <string>

#include "engine/motion/AnimationModule.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {
const std::vector<AnimationClip>& NoClips() {
    // animationClips returns a reference, so the case without a controller needs a vector that
    // outlives the call.
    static const std::vector<AnimationClip> none;
    return none;
}
// Enough loops for any sane clip within one frame; a guard against tiny lengths.
constexpr int kMaxEventLoopsPerStep = 1000;
}  // namespace

Animator::Animator() { callbackFlags_ = 0; }

Animator::~Animator() {
    if (module_) module_->Remove(this);
}

void Animator::SetController(const AnimatorController* controller) {
    controller_ = controller;
    clip_ = nullptr;
    // The bindings point at curves inside the old controller's clips, so they go together with the
    // clip. On a disabled animator only the controller is stored, and OnEnable starts its default
    // state.
    floats_.clear();
    references_.clear();
    if (controller_ && isActiveAndEnabled()) StartState(controller_->DefaultClip(), 0.0f);
}

bool Animator::SetController(std::string_view registryName) {
    Runtime* rt = Runtime::Current();
    const AnimatorController* controller = rt ? rt->registry().Find<AnimatorController>(registryName) : nullptr;
    if (!controller) {
        Log::Error("Animator: there is no animator controller named '" + std::string(registryName) + "'");
        return false;
    }
    SetController(controller);
    return true;
}

const std::vector<AnimationClip>& Animator::animationClips() const {
    return controller_ ? controller_->animationClips : NoClips();
}

bool Animator::HasState(std::string_view stateName) const {
    return controller_ && controller_->FindClip(stateName) != nullptr;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const std::string owner = gameObject() ? gameObject()->name() : std::string("?");
    if (layer > 0) Log::Warning("Animator on '" + owner + "': only layer 0 exists; playing there");
    const AnimationClip* clip = controller_ ? controller_->FindClip(stateName) : nullptr;
    if (!clip) {
        Log::Warning("Animator on '" + owner + "': the state '" + std::string(stateName) + "' could not be found");
        return;
    }
    // Negative, infinite and NaN starts become 0. Values above 1 are kept: 1.5 on a 2 s clip
    // starts at 3 s, which a looping clip shows as 1 s into its second loop.
    const float start = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    StartState(clip, start * clip->length);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    info.clip = clip_;
    info.speed = speed;
    if (!clip_) return info;
    info.length = clip_->length;
    info.loop = clip_->loop;
    // time_ is not wrapped or cut at the length, so 3 s into a 2 s clip gives 1.5 whether it loops
    // or not. A clip of length 0 reports 1.
    info.normalizedTime = clip_->length > 0.0f ? static_cast<float>(time_ / clip_->length) : 1.0f;
    return info;
}

void Animator::OnEnable() {
    if (Runtime* rt = Runtime::Current()) {
        module_ = &rt->Module<AnimationModule>();
        module_->Add(this);
    }
    if (controller_) StartState(controller_->DefaultClip(), 0.0f);
}

void Animator::OnDisable() {
    if (module_) module_->Remove(this);
}

void Animator::StartState(const AnimationClip* clip, float time) {
    clip_ = clip;
    time_ = time;
    eventsFromStart_ = true;
    holding_ = false;
    // Advance, Sample and RunEvents hold this number across outside calls; a change tells them
    // that their clip, times and binding indexes belong to a state that has ended.
    ++playSerial_;
    Bind();
}

void Animator::Bind() {
    // Resolved once per state, so sampling does no lookups by name.
    floats_.clear();
    // Bindings keep pointers into the clip, so the controller's clips must not move or be freed
    // while one plays. A path that finds no object is skipped without a log, and a child added
    // later stays unbound until the next StartState.
    references_.clear();
    if (!clip_ || !gameObject()) return;
    Transform* root = transform();
    for (const PropertyCurve& c : clip_->curves) {
        Transform* at = c.path.empty() ? root : root->Find(c.path);
        const AnimatedProperties::FloatSetter* setter = AnimatedProperties::FindFloat(c.property);
        if (!setter) {
            Log::Warning("Animator: clip '" + clip_->name + "' animates the unknown property '" + c.property + "'");
            continue;
        }
        if (at) floats_.push_back({Ref<GameObject>(at->gameObject()), setter, &c.curve});
    }
    for (const ReferenceCurve& c : clip_->references) {
        Transform* at = c.path.empty() ? root : root->Find(c.path);
        const AnimatedProperties::ReferenceSetter* setter = AnimatedProperties::FindReference(c.property);
        if (!setter) {
            Log::Warning("Animator: clip '" + clip_->name + "' animates the unknown property '" + c.property + "'");
            continue;
        }
        if (at) references_.push_back({Ref<GameObject>(at->gameObject()), setter, &c, -1});
    }
}

// In a 1 s clip that does not loop, a step from 0.9 to 1.1 samples the pose at 1 and runs the
// events after 0.9 up to 1. The next step starts past the end and sets holding_, and later ones
// return before sampling.
void Animator::Advance(float deltaTime) {
    if (!clip_) return;
    const std::uint64_t serial = playSerial_;
    const double from = time_;
    time_ = std::max(0.0, time_ + static_cast<double>(deltaTime));
    // Still at the end (a negative speed takes it back): no events there either.
    if (holding_ && time_ >= clip_->length) return;
    holding_ = false;
    Sample();
    if (playSerial_ != serial || IsDestroyed()) return;
    // Sampled at its end, with nothing left to run: hold from now on.
    if (!clip_->loop && time_ >= clip_->length && from >= clip_->length) holding_ = true;
    const bool includeFrom = eventsFromStart_;
    // Cleared before the events run: an event that plays another state sets the flag again through
    // StartState, and clearing it afterwards would lose that state's events at its start time.
    eventsFromStart_ = false;
    RunEvents(from, time_, includeFrom);
}

void Animator::Sample() {
    const std::uint64_t serial = playSerial_;
    const double length = clip_->length;
    double t = time_;
    if (length <= 0.0)
        t = 0.0;
    else if (clip_->loop)
        t = std::fmod(time_, length);
    else
        t = std::min(time_, length);
    // With a length of 2, a time of 2.5 samples at 0.5 when looping and at 2 otherwise. A looping
    // clip at exactly 2 shows its first pose.
    const float at = static_cast<float>(t);

    for (std::size_t i = 0; i < floats_.size(); ++i) {
        GameObject* go = floats_[i].object.Get();
        if (!go) continue;
        (*floats_[i].setter)(*go, floats_[i].curve->Evaluate(at));
        // A curve may switch this animator off; the rest waits for next time.
        if (playSerial_ != serial || IsDestroyed()) return;
    }
    for (std::size_t i = 0; i < references_.size(); ++i) {
        ReferenceBinding& b = references_[i];
        GameObject* go = b.object.Get();
        if (!go || b.curve->keys.empty()) continue;
        int key = -1;
        // The scan stops at the first later key, so keys must be in time order. With keys at 0.2
        // and 0.5, a time of 0.4 gives key 0 and 0.6 gives key 1; 0.1 finds none and falls back to
        // key 0.
        for (std::size_t k = 0; k < b.curve->keys.size() && b.curve->keys[k].time <= at; ++k) key = static_cast<int>(k);
        if (key < 0) key = 0;
        if (key == b.lastKey) continue;
        // Stored before the setter runs, because the setter may start another state, which
        // rebuilds references_ and leaves b dangling. As a reference is written only when its key
        // changes, a value set by other code stays until then.
        b.lastKey = key;
        (*b.setter)(*go, b.curve->keys[static_cast<std::size_t>(key)].value);
        if (playSerial_ != serial || IsDestroyed()) return;
    }
}

void Animator::RunEvents(double from, double to, bool includeFrom) {
    if (!clip_ || clip_->events.empty()) return;
    const AnimationClip* clip = clip_;
    const std::uint64_t serial = playSerial_;
    const double length = clip->length;
    const bool loops = clip->loop && length > 0.0;
    if (!loops) {
        // Events placed after the end of a clip that does not loop are never reached.
        to = std::min(to, length);
        if (from > to) return;
    }
    // Each event happens once per loop, at its time within that loop.
    const int firstLoop = loops ? static_cast<int>(std::floor(from / length)) : 0;
    const int lastLoop =
        loops ? std::min(static_cast<int>(std::floor(to / length)), firstLoop + kMaxEventLoopsPerStep) : 0;
    // The range leaves out its start except on a state's first step, so an event on a step
    // boundary runs once. In a looping 1 s clip with an event at 0.2, a step from 0.9 to 2.3
    // covers loops 0 to 2 and runs it at 1.2 and 2.2. Time moving backwards passes no events.
    // Within a loop events run in list order, not sorted by time.
    for (int k = firstLoop; k <= lastLoop; ++k) {
        for (std::size_t i = 0; i < clip->events.size(); ++i) {
            const AnimationEvent& e = clip->events[i];
            const double at = loops ? k * length + e.time : e.time;
            const bool passed = includeFrom ? (at >= from && at <= to) : (at > from && at <= to);
            if (!passed) continue;
            Dispatch(e.functionName);
            // An event may play another state, or switch the animator off.
            if (playSerial_ != serial || IsDestroyed() || !isActiveAndEnabled()) return;
        }
    }
}

void Animator::Dispatch(const std::string& functionName) {
    GameObject* go = gameObject();
    if (!go) return;
    bool received = false;
    // Each behaviour with the method gets the call, disabled ones too. The component list is read
    // afresh each turn since a called method may change it.
    for (std::size_t i = 0; i < go->components().size(); ++i) {
        auto* b = go->components()[i]->AsBehaviour();
        if (!b || b->IsDestroyed()) continue;
        const MethodTable* table = b->Methods();
        if (!table || !table->Find(functionName)) continue;
        received = true;
        b->CallMethod(functionName);
        if (IsDestroyed()) return;
    }
    if (!received) Log::Error("AnimationEvent '" + functionName + "' on '" + go->name() + "' has no receiver");
}

}  // namespace engine
