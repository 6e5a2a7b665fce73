/*
 * Runs tweens in reusable slots, reached from outside by an index and a serial that stop matching
 * once the slot is freed. Runtime hooks pass a time step to RunBucket; Advance then moves the
 * clock of a root tween, MoveTo turns that time into a loop and a fraction and fires the
 * callbacks, and ApplyPosition writes the value or, for a sequence, sends its children through
 * MoveTo in turn. Delay, loops, relative and from can be set only until the tween starts.
 * Callbacks and setters are user code that may kill the tween, so Alive is checked after them and
 * false means the slot must not be touched further.
 */
#include "engine/motion/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <type_traits>

#include "engine/motion/ShakeCurve.h"
#include "engine/scene/Log.h"

namespace engine {

namespace {
// Float rounding between the clamped clock and delay + duration.
constexpr double kEndSlack = 1e-5;
}  // namespace


using detail::kNoParent;
using detail::SequenceItem;
using detail::TweenData;
using detail::TweenMotion;

namespace {

// Serials are unique for the whole run, so a handle from an earlier runtime
// can never match a tween of a later one.
std::uint64_t g_nextSerial = 0;

// Two buckets per update kind, scaled time first: a kind whose enum value is 1 gets bucket 2, or 3
// on real time. The result indexes lists_ directly, so a new UpdateKind needs two more lists there
// and hooks to run them.
int BucketOf(UpdateKind kind, bool realTime) { return static_cast<int>(kind) * 2 + (realTime ? 1 : 0); }

// Everything is animated as a Vector4, so one set of start, change and end fields serves all value
// types. Components a type lacks are zero and stay out of the result when FromVector4 converts
// back.
Vector4 ToVector4(float v) { return {v, 0.0f, 0.0f, 0.0f}; }
Vector4 ToVector4(int v) { return {static_cast<float>(v), 0.0f, 0.0f, 0.0f}; }
Vector4 ToVector4(const Vector2& v) { return {v.x, v.y, 0.0f, 0.0f}; }
Vector4 ToVector4(const Vector3& v) { return {v.x, v.y, v.z, 0.0f}; }
Vector4 ToVector4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Vector4 ToVector4(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
// The constructor takes w first while the vector keeps w last, so the order here must mirror
// ToVector4.
Quaternion ToQuaternion(const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); }

template <class T>
T FromVector4(const Vector4& v) {
    // An int is animated as a float and rounded only on its way out, so 2.6 is written as 3 while
    // the stored start and change keep their fractions.
    if constexpr (std::is_same_v<T, float>)
        return v.x;
    else if constexpr (std::is_same_v<T, int>)
        return Mathf::RoundToInt(v.x);
    else if constexpr (std::is_same_v<T, Vector2>)
        return {v.x, v.y};
    else if constexpr (std::is_same_v<T, Vector3>)
        return {v.x, v.y, v.z};
    else if constexpr (std::is_same_v<T, Color>)
        return {v.x, v.y, v.z, v.w};
    else
        return ToQuaternion(v);
}

Vector4 Read(const detail::Accessor& access) {
    return std::visit(
        [](const auto& a) -> Vector4 {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, std::monostate>) {
                return Vector4(0.0f);
            } else {
                // A tween without a getter starts from zero, so for it a relative end value equals
                // the given one.
                if (!a.get) return Vector4(0.0f);
                return ToVector4(a.get());
            }
        },
        access);
}

void Write(detail::Accessor& access, const Vector4& value) {
    std::visit(
        [&value](auto& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (!std::is_same_v<A, std::monostate>) {
                if (a.set) a.set(FromVector4<typename A::ValueType>(value));
            }
        },
        access);
}

// Rounding would push colour channels to whole numbers and destroy the unit length of a
// quaternion, so the snapping flag is ignored for both.
bool Snappable(const detail::Accessor& access) {
    return !std::holds_alternative<detail::ColorAccessor>(access) &&
           !std::holds_alternative<detail::QuaternionAccessor>(access);
}

// Nothing may be thrown past this point: an exception leaving RunBucket would skip its list
// compaction, and one leaving Call would lose the callback that was moved out. Callers test for an
// empty callback first.
void Invoke(TweenCallback& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Exception in a tween callback: ") + e.what());
    } catch (...) {
        Log::Exception("Unknown exception in a tween callback");
    }
}

// The share of the loop to show: backward loops of a yoyo run from the end.
float LoopT(const TweenData& d, int loopIndex, float fraction) {
    // Loop indices count from 0, so odd ones run backwards: fraction 0.25 of loop 1 shows 0.75. A
    // yoyo of two loops therefore finishes at 0, its start value.
    return (d.loopType == LoopType::Yoyo && loopIndex % 2 == 1) ? 1.0f - fraction : fraction;
}

// The motions defined by a start and an end value, the ones for which SetFrom can swap the two.
bool HasValues(TweenMotion motion) {
    return motion == TweenMotion::Value || motion == TweenMotion::EulerFast || motion == TweenMotion::EulerLiteral ||
           motion == TweenMotion::Slerp;
}

}  // namespace

// ---- Module ----------------------------------------------------------------

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime) {
    // The hooks capture this and are registered with it as their owner, which is how the
    // destructor finds and removes them before the pointer dangles.
    runtime_.AddHook(
        Phase::FixedPreStep, 0,
        [this] {
            // Both fixed buckets advance by the same step, so the real-time flag picks the list
            // here but does not change the speed.
            const float step = static_cast<float>(runtime_.time().fixedDeltaTime);
            RunBucket(BucketOf(UpdateKind::Fixed, false), step);
            RunBucket(BucketOf(UpdateKind::Fixed, true), step);
        },
        this);
    runtime_.AddHook(
        Phase::AfterUpdate, 100,
        [this] {
            RunBucket(BucketOf(UpdateKind::Normal, false), static_cast<float>(runtime_.time().deltaTime));
            RunBucket(BucketOf(UpdateKind::Normal, true), static_cast<float>(runtime_.time().unscaledDeltaTime));
        },
        this);
    runtime_.AddHook(
        Phase::AfterLate, 0,
        [this] {
            RunBucket(BucketOf(UpdateKind::Late, false), static_cast<float>(runtime_.time().deltaTime));
            RunBucket(BucketOf(UpdateKind::Late, true), static_cast<float>(runtime_.time().unscaledDeltaTime));
        },
        this);
}

TweenManager::~TweenManager() { runtime_.RemoveHooks(this); }

TweenManager* TweenManager::Current() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Module<TweenManager>() : nullptr;
}

// ---- Slots -----------------------------------------------------------------

std::uint32_t TweenManager::Allocate() {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // The increment comes first, so the first serial is 1 and 0 stays free to mean an empty slot
    // or an empty handle.
    slots_[index].serial = ++g_nextSerial;
    return index;
}

void TweenManager::Free(std::uint32_t index) {
    TweenData& d = slots_[index];
    // Freeing twice would put the index in free_ twice and hand one slot to two tweens.
    if (d.serial == 0) return;
    // A sequence owns its tweens: they go with it, without callbacks.
    for (const SequenceItem& item : d.items)
        if (item.child != kNoParent && Alive(item.child, item.childSerial)) Free(item.child);

    // Keep the buffers for the next tween that takes this slot.
    std::vector<Vector3> points = std::move(d.pathPoints);
    std::vector<SequenceItem> items = std::move(d.items);
    points.clear();
    items.clear();
    // The epoch survives the reset and moves on by one, so entries still sitting in an update list
    // cannot match whatever takes the slot next.
    const std::uint32_t epoch = d.epoch + 1;
    d = TweenData{};
    d.pathPoints = std::move(points);
    d.items = std::move(items);
    d.epoch = epoch;
    free_.push_back(index);
}

// The entry copies the current epoch and serial, and RunBucket drops it as soon as either differs
// from the slot. Enlisting twice under one epoch would advance the tween twice per pass.
void TweenManager::Enlist(std::uint32_t index) {
    TweenData& d = slots_[index];
    d.bucket = static_cast<std::uint8_t>(BucketOf(d.updateKind, d.realTime));
    lists_[d.bucket].push_back({index, d.epoch, d.serial});
}

detail::TweenData* TweenManager::Find(const Tween& tween) {
    // Free slots also hold serial 0, so without this test an empty handle would match a free slot.
    if (tween.serial_ == 0 || tween.index_ >= slots_.size()) return nullptr;
    TweenData& d = slots_[tween.index_];
    return d.serial == tween.serial_ ? &d : nullptr;
}

const detail::TweenData* TweenManager::Find(const Tween& tween) const {
    if (tween.serial_ == 0 || tween.index_ >= slots_.size()) return nullptr;
    const TweenData& d = slots_[tween.index_];
    return d.serial == tween.serial_ ? &d : nullptr;
}

// Total time in seconds with the delay counted once: delay 0.5, duration 2 and 3 loops give 6.5.
// An endless root returns -1, which callers must test before clamping to it; an endless tween with
// a parent counts as one loop, so a sequence has a finite length.
float TweenManager::FullDuration(const TweenData& d) const {
    if (d.loops < 0 && d.parent == kNoParent) return -1.0f;
    return d.delay + d.duration * static_cast<float>(std::max(1, d.loops));
}

bool TweenManager::TargetGone(const TweenData& d) const { return d.hasTarget && !d.target.Get(); }

// Runs one of the tween's callbacks. The callback may kill the tween, or kill
// it and create another in the same slot, so it is moved out while it runs.
bool TweenManager::Call(std::uint32_t index, std::uint64_t serial, TweenCallback TweenData::*member) {
    if (!(slots_[index].*member)) return true;
    // While the callback is out, the member is empty, so a nested call cannot run it again. An
    // onKill that kills its own tween runs once: the inner kill frees the slot and this call
    // returns false.
    TweenCallback callback = std::move(slots_[index].*member);
    slots_[index].*member = nullptr;
    Invoke(callback);
    if (!Alive(index, serial)) return false;
    // If the callback installed a replacement for itself, the replacement stays and the old one is
    // dropped.
    if (!(slots_[index].*member)) slots_[index].*member = std::move(callback);
    return true;
}

// ---- Creation --------------------------------------------------------------

Tween TweenManager::CreateTweener(Object* target, detail::Accessor access, TweenMotion motion, const Vector4& given,
                                  float duration) {
    const std::uint32_t index = Allocate();
    TweenData& d = slots_[index];
    d.motion = motion;
    d.access = std::move(access);
    d.given = given;
    d.duration = duration > 0.0f ? duration : 0.0f;  // NaN and negatives give 0
    if (target) {
        d.target = Ref<Object>(target);
        d.hasTarget = true;
    }
    Enlist(index);
    return Tween(index, d.serial);
}

// Kept apart from CreateTweener, which leaves fields such as strength, pathPoints and seed at
// their defaults. They have to be filled in before this call, because a zero-length tween captures
// and writes its value here.
void TweenManager::Launch(const Tween& tween) {
    if (Find(tween)) TryApplyEarly(tween.index_);
}

Sequence TweenManager::CreateSequence() {
    const std::uint32_t index = Allocate();
    TweenData& d = slots_[index];
    d.motion = TweenMotion::Sequence;
    // With a linear ease, item positions are plain seconds. Another ease bends the play head
    // itself in ApplySequence, and with it the timing of the children and callbacks.
    d.ease = Ease::Linear;
    Enlist(index);
    return Sequence(index, d.serial);
}

// ---- Start values ----------------------------------------------------------

void TweenManager::Capture(TweenData& d) {
    const Vector4 current = Read(d.access);
    // Recapture writes this value back to undo an early write.
    d.original = current;
    d.start = current;
    switch (d.motion) {
        // With a current value of 4 and 10 given, a relative tween ends at 14 with a change of 10,
        // an absolute one ends at 10 with a change of 6.
        case TweenMotion::Value:
        case TweenMotion::EulerLiteral:
            d.end = d.relative ? current + d.given : d.given;
            d.change = d.end - d.start;
            break;
        case TweenMotion::EulerFast:
            d.end = d.relative ? current + d.given : d.given;
            d.change = Vector4(0.0f);
            // From 350 to 10 degrees the change is +20, not -340. A relative turn keeps its size,
            // so +450 still makes more than a full turn.
            for (int i = 0; i < 3; ++i) d.change[i] = d.relative ? d.given[i] : Mathf::DeltaAngle(d.start[i], d.end[i]);
            break;
        case TweenMotion::Slerp:
            // Rotations combine by multiplication, and the order matters: the given rotation is
            // applied in the axes of the current one. ApplyTweener interpolates from start to end
            // directly, so no change is computed.
            d.end = d.relative ? ToVector4(ToQuaternion(current) * ToQuaternion(d.given)) : d.given;
            break;
        case TweenMotion::Path: {
            // The path starts where the target is, so it glides onto the first point.
            const Vector3 origin(current);
            // Relative points are offsets from the current position: at (1, 0, 0) the point (2, 0,
            // 0) becomes (3, 0, 0). The origin is left out when the first point already lies on
            // it, which would only add a segment of no length. With no points at all, the path is
            // the origin alone.
            const Vector3 offset = d.relative ? origin : Vector3(0.0f);
            std::vector<Vector3> points;
            points.reserve(d.pathPoints.size() + 1);
            if (d.pathPoints.empty() || glm::length(d.pathPoints.front() + offset - origin) > 1e-4f)
                points.push_back(origin);
            for (const Vector3& p : d.pathPoints) points.push_back(p + offset);
            // The points are built in a copy so that pathPoints stays as given and a later
            // Recapture can start from it again.
            d.path = MotionPath(std::move(points), d.pathType, d.pathResolution);
            break;
        }
        // These need the start value at most: ApplyTweener adds the punch or shake offset to it,
        // and a sequence has no value of its own.
        case TweenMotion::Punch:
        case TweenMotion::Shake:
        case TweenMotion::Sequence: break;
    }
    d.valuesCaptured = true;
}

// The mirror of Capture: the current value becomes the end and the given one the start. At 10 with
// 0 given, it runs from 0 to 10; with a relative 3 it runs from 13 back to 10.
void TweenManager::CaptureFrom(TweenData& d) {
    const Vector4 current = Read(d.access);
    d.original = current;
    d.end = current;
    if (d.motion == TweenMotion::Slerp) {
        d.start = d.relative ? ToVector4(ToQuaternion(current) * ToQuaternion(d.given)) : d.given;
    } else {
        d.start = d.relative ? current + d.given : d.given;
        d.change = d.end - d.start;
        if (d.motion == TweenMotion::EulerFast)
            for (int i = 0; i < 3; ++i) d.change[i] = Mathf::DeltaAngle(d.start[i], d.end[i]);
        // Only Value motion has use for w, where a colour keeps its alpha; Euler angles fill three
        // components.
        d.change.w = d.motion == TweenMotion::Value ? d.change.w : 0.0f;
    }
    d.valuesCaptured = true;
    // The target shows the from value at once, not a frame later.
    Vector4 shown = d.start;
    // The same rounding as in ApplyTweener, so the first shown value agrees with the later ones.
    if (d.snapping && Snappable(d.access)) shown = glm::round(shown);
    Write(d.access, shown);
}

void TweenManager::Recapture(std::uint32_t index) {
    TweenData& d = slots_[index];
    // Without captured values nothing was written yet, and the new settings are simply read at the
    // start. Once started, the values are final.
    if (d.started || !d.valuesCaptured || TargetGone(d)) return;
    // Undo what was written early, then take the values again with the new settings.
    Write(d.access, d.original);
    // The original had to be written back before this new read. A zero-length relative tween of
    // +10 on a value of 4 has already written 14; read again as it is, it would end at 24. A plain
    // tween with a duration is captured again only when it starts.
    d.valuesCaptured = false;
    d.appliedEarly = false;
    if (d.from) CaptureFrom(d);
    TryApplyEarly(index);
}

void TweenManager::TryApplyEarly(std::uint32_t index) {
    TweenData& d = slots_[index];
    // A nested tween waits for its sequence, and appliedEarly keeps a second call from writing
    // again until Recapture clears it.
    if (!IsRoot(d) || d.started || d.appliedEarly || d.motion == TweenMotion::Sequence) return;
    if (d.duration > 0.0f || d.delay > 0.0f || TargetGone(d)) return;
    if (!d.valuesCaptured) Capture(d);
    // The value shown is that of the last loop, or of the first if endless. A yoyo of two loops
    // shows its start value, since loop 1 ends at 0. No callbacks run here; started stays false,
    // so they follow in the first update pass.
    const int lastLoop = d.loops > 0 ? d.loops - 1 : 0;
    ApplyTweener(d, lastLoop, LoopT(d, lastLoop, 1.0f));
    d.appliedEarly = true;
}

// ---- Settings --------------------------------------------------------------

void TweenManager::SetUpdate(const Tween& tween, UpdateKind kind, bool realTime) {
    TweenData* d = Find(tween);
    if (!d) return;
    d->updateKind = kind;
    d->realTime = realTime;
    // A nested tween only stores the setting, as the clock of its sequence drives it.
    if (!IsRoot(*d) || d->bucket == BucketOf(kind, realTime)) return;
    // The old list entry goes stale; the tween joins the list of its new kind.
    ++d->epoch;
    // Enlist copies the epoch, so it must follow the bump; the other way round the new entry would
    // be stale too.
    Enlist(tween.index_);
}

void TweenManager::SetDelay(const Tween& tween, float delay) {
    TweenData* d = Find(tween);
    if (!d || d->started) return;
    d->delay = delay > 0.0f ? delay : 0.0f;
    Recapture(tween.index_);
    // Recapture does nothing for a tween without captured values. This call covers a zero-length
    // tween whose delay goes from 1 back to 0: the first change withdrew its early write, and the
    // second must make it again.
    TryApplyEarly(tween.index_);
}

void TweenManager::SetLoops(const Tween& tween, int loops, LoopType type) {
    TweenData* d = Find(tween);
    if (!d || d->started) return;
    // Zero becomes one loop, and any negative count becomes -1.
    d->loops = loops < 0 ? -1 : std::max(1, loops);
    d->loopType = type;
    if (d->parent != kNoParent && d->loops < 0) {
        Log::Warning("Tween: an endless tween inside a sequence plays once");
        d->loops = 1;
    }
    // Loop count and type decide which value a zero-length tween ends on, so an early write has to
    // be redone.
    Recapture(tween.index_);
}

void TweenManager::SetRelative(const Tween& tween, bool relative) {
    TweenData* d = Find(tween);
    if (!d || d->started || d->relative == relative) return;
    d->relative = relative;
    Recapture(tween.index_);
}

void TweenManager::SetFrom(const Tween& tween, bool relative) {
    TweenData* d = Find(tween);
    if (!d || d->started) return;
    if (!HasValues(d->motion)) {
        Log::Warning("Tween: From() applies to value and rotation tweens only");
        return;
    }
    d->from = true;
    d->relative = relative;
    // A zero-length tween has already written its end value; Recapture takes that back and then
    // captures as "from" itself, so the steps below must not run as well.
    if (d->valuesCaptured) {
        Recapture(tween.index_);
        return;
    }
    if (TargetGone(*d)) return;
    // Captured right away and not at the start, so the from value is visible during the delay too.
    CaptureFrom(*d);
    TryApplyEarly(tween.index_);
}

// ---- Sequences -------------------------------------------------------------

void TweenManager::AddToSequence(const Sequence& sequence, const Tween& tween, float position) {
    TweenData* s = Find(sequence);
    TweenData* c = Find(tween);
    if (!s || s->motion != TweenMotion::Sequence) return;
    if (!c) {
        Log::Warning("Sequence: the tween to add has already ended");
        return;
    }
    if (s->started) {
        Log::Warning("Sequence: items can only be added before the sequence starts");
        return;
    }
    if (c == s || !IsRoot(*c) || c->started) {
        Log::Warning("Sequence: a tween that is already nested or playing can't be added");
        return;
    }
    if (c->loops < 0) {
        Log::Warning("Sequence: an endless tween inside a sequence plays once");
        c->loops = 1;
    }
    // From now on the sequence advances it: it leaves its update list, and a
    // zero-length tween takes back what it wrote at creation.
    c->parent = sequence.index_;
    ++c->epoch;
    // The parent has to be set before this: TryApplyEarly skips nested tweens, and otherwise the
    // end value just withdrawn would be written again.
    Recapture(tween.index_);
    position = std::max(0.0f, position);
    s->items.push_back({position, tween.index_, c->serial, {}});
    s->lastInsert = position;
    // A child at position 2 with delay 0.5 and two loops of 1 second ends at 4.5, and the sequence
    // grows to reach that. Its length is read now, with loops already finite and the parent set,
    // so it is never the endless -1.
    s->duration = std::max(s->duration, position + FullDuration(*c));
}

void TweenManager::AddCallbackToSequence(const Sequence& sequence, TweenCallback callback, float position) {
    TweenData* s = Find(sequence);
    if (!s || s->motion != TweenMotion::Sequence) return;
    if (s->started) {
        Log::Warning("Sequence: items can only be added before the sequence starts");
        return;
    }
    position = std::max(0.0f, position);
    s->items.push_back({position, kNoParent, 0, std::move(callback)});
    s->lastInsert = position;
    s->duration = std::max(s->duration, position);
}

void TweenManager::AppendInterval(const Sequence& sequence, float seconds) {
    TweenData* s = Find(sequence);
    if (!s || s->motion != TweenMotion::Sequence || s->started) return;
    // The interval counts as the last insert and starts at the old end: a 3 second sequence with 2
    // seconds appended has its last insert at 3 and its end at 5.
    s->lastInsert = s->duration;
    s->duration += std::max(0.0f, seconds);
}

void TweenManager::PrependInterval(const Sequence& sequence, float seconds) {
    TweenData* s = Find(sequence);
    if (!s || s->motion != TweenMotion::Sequence || s->started) return;
    seconds = std::max(0.0f, seconds);
    // All positions shift by the same amount, so gaps and order between the items stay as they
    // were.
    for (SequenceItem& item : s->items) item.position += seconds;
    s->lastInsert += seconds;
    s->duration += seconds;
}

float TweenManager::SequenceEnd(const Sequence& sequence) const {
    const TweenData* s = Find(sequence);
    return s ? s->duration : 0.0f;
}

float TweenManager::LastInsert(const Sequence& sequence) const {
    const TweenData* s = Find(sequence);
    return s ? s->lastInsert : 0.0f;
}

void TweenManager::PrepareSequence(TweenData& d) {
    if (d.itemsSorted) return;
    // The sort is stable, so items at the same position keep the order in which they were added.
    // Once is enough, because a started sequence refuses new items.
    std::stable_sort(d.items.begin(), d.items.end(),
                     [](const SequenceItem& a, const SequenceItem& b) { return a.position < b.position; });
    d.itemsSorted = true;
}

void TweenManager::ResetChildren(std::uint32_t index) {
    for (const SequenceItem& item : slots_[index].items) {
        if (item.child == kNoParent || !Alive(item.child, item.childSerial)) continue;
        TweenData& c = slots_[item.child];
        // Only progress is cleared. The captured start values and the started flag stay, so a
        // repeated child runs from the same values and does not call onStart again. With prevFull
        // at -1, SequenceMoveTo cannot mistake position 0 for one already applied.
        c.prevFull = -1.0;
        c.prevLoopsDone = 0;
        c.complete = false;
        if (c.motion == TweenMotion::Sequence) {
            c.seqPrevT = -1.0;
            c.seqLoop = 0;
            ResetChildren(item.child);
        }
    }
}

bool TweenManager::SequenceMoveTo(std::uint32_t index, double position) {
    const std::uint64_t serial = slots_[index].serial;
    // Going backwards, the items are visited last to first. When two tweens drive the same
    // property, the earlier one is then rewound last and its start value is the one that remains.
    const bool forward = position >= slots_[index].seqPrevT;
    const std::size_t n = slots_[index].items.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = forward ? k : n - 1 - k;
        SequenceItem& item = slots_[index].items[i];

        // A callback runs when the play head passes it going forwards.
        if (item.child == kNoParent) {
            // The range excludes the old position and includes the new one, so a callback at 1.5
            // runs in the step from 1.0 to 1.5 and not in the step after it. A fresh seqPrevT of
            // -1 lets a callback at 0 run.
            if (!forward || !(slots_[index].seqPrevT < item.position && item.position <= position)) continue;
            if (!item.callback) continue;
            TweenCallback callback = std::move(item.callback);
            item.callback = nullptr;
            Invoke(callback);
            if (!Alive(index, serial)) return false;
            slots_[index].items[i].callback = std::move(callback);
            continue;
        }

        const std::uint32_t child = item.child;
        if (!Alive(child, item.childSerial)) continue;
        const double tau = position - item.position;
        TweenData& c = slots_[child];
        if (tau < 0.0) {
            // Not reached: untouched, unless it played and is now rewound.
            if (c.started && c.prevFull > 0.0) MoveTo(child, 0.0);
        } else {
            // A child passed over in one long step still lands on its end: with a 1 second child
            // at position 1 and the play head jumping from 0.9 to 3, tau is 2 and becomes 1. From
            // then on the value equals prevFull, so a finished child stops writing and leaves the
            // property to later tweens.
            const double clamped = std::min(tau, static_cast<double>(FullDuration(c)));
            if (clamped != c.prevFull) MoveTo(child, clamped);
        }
        if (!Alive(index, serial)) return false;
    }
    slots_[index].seqPrevT = position;
    return true;
}

bool TweenManager::ApplySequence(std::uint32_t index, int loopIndex, float t) {
    const std::uint64_t serial = slots_[index].serial;
    const double span = slots_[index].duration;
    // The ease acts on the position in the timeline, not on any value.
    const double target = static_cast<double>(Easing::Evaluate(slots_[index].ease, t)) * span;

    // Finish each loop passed since the last position before entering the next.
    while (slots_[index].seqLoop < loopIndex) {
        TweenData& d = slots_[index];
        const bool backwards = d.loopType == LoopType::Yoyo && d.seqLoop % 2 == 1;
        if (!SequenceMoveTo(index, backwards ? 0.0 : span)) return false;
        slots_[index].seqLoop += 1;
        // The next yoyo loop begins where this one ended, so nothing is rewound. Other loop types,
        // Incremental included, go on to the rewind below.
        if (slots_[index].loopType == LoopType::Yoyo) continue;
        // A restarted loop rewinds every tween and runs its callbacks again.
        if (!SequenceMoveTo(index, 0.0)) return false;
        // The reset must follow the rewind, which uses prevFull to tell which children have
        // played. Example for a 2 second sequence going from 1.8 to 0.3 of the next loop: it moves
        // to 2.0, back to 0, is reset, and then moves to 0.3.
        ResetChildren(index);
        slots_[index].seqPrevT = -1.0;
    }
    if (!Alive(index, serial)) return false;
    // A jump to an earlier loop goes there directly, without playing the loops in between
    // backwards.
    if (loopIndex < slots_[index].seqLoop) slots_[index].seqLoop = loopIndex;
    return SequenceMoveTo(index, target);
}

// ---- Advancing -------------------------------------------------------------

void TweenManager::ApplyTweener(TweenData& d, int loopIndex, float t) {
    const float e = Easing::Evaluate(d.ease, t);
    // Incremental adds one whole change per finished loop: start 0 and change 5, halfway through
    // loop index 2, give 5 x (0.5 + 2) = 12.5. Slerp, punch and shake do not use it and repeat the
    // same motion.
    const float k = d.loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
    Vector4 v(0.0f);
    switch (d.motion) {
        case TweenMotion::Value:
        case TweenMotion::EulerFast:
        case TweenMotion::EulerLiteral: v = d.start + d.change * (e + k); break;
        case TweenMotion::Slerp: v = ToVector4(glm::slerp(ToQuaternion(d.start), ToQuaternion(d.end), e)); break;
        case TweenMotion::Punch:
            v = d.start + Vector4(ShakeCurve::Punch(d.strength, d.vibrato, d.elasticity, e), 0.0f);
            break;
        case TweenMotion::Shake:
            v = d.start + Vector4(ShakeCurve::Shake(d.strength, d.shakes, d.elasticity, d.fadeOut, d.seed, e), 0.0f);
            break;
        case TweenMotion::Path: {
            Vector3 p = d.path.Evaluate(e);
            // Each finished loop shifts the path by the distance from its first to its last point,
            // so a path from 0 to 4 on x is moved by 8 in loop index 2.
            if (k != 0.0f && !d.path.points().empty()) p += (d.path.points().back() - d.path.points().front()) * k;
            v = Vector4(p, 0.0f);
            break;
        }
        case TweenMotion::Sequence: return;
    }
    // Rounded last and never stored, so rounding errors do not build up from frame to frame.
    if (d.snapping && Snappable(d.access)) v = glm::round(v);
    Write(d.access, v);
}

bool TweenManager::ApplyPosition(std::uint32_t index, int loopIndex, float t) {
    if (slots_[index].motion == TweenMotion::Sequence) return ApplySequence(index, loopIndex, t);
    const std::uint64_t serial = slots_[index].serial;
    // A throwing setter is logged and the position still counts as applied, so the tween goes on.
    // Children of a sequence pass through here one by one, so a failure in one does not stop the
    // others.
    try {
        ApplyTweener(slots_[index], loopIndex, t);
    } catch (const std::exception& e) {
        Log::Exception(std::string("Exception in a tween setter: ") + e.what());
    } catch (...) {
        Log::Exception("Unknown exception in a tween setter");
    }
    return Alive(index, serial);
}

// Moves to a time that includes the delay, forwards or backwards. False means the tween died on
// the way. A lost target still returns true with targetLost set: Advance, CompleteNow and Goto
// free a root for it, while a sequence carries on with its other children.
bool TweenManager::MoveTo(std::uint32_t index, double full) {
    const std::uint64_t serial = slots_[index].serial;
    {
        TweenData& d = slots_[index];
        // Never touch what is gone; the owner of the tween decides what follows.
        if (TargetGone(d)) {
            d.targetLost = true;
            d.prevFull = full;
            return true;
        }
        const double local = full - d.delay;
        if (local < 0.0) {
            // Still in its delay: a tween that has played goes back to its start.
            const bool rewind = d.started && d.prevFull > full;
            d.prevFull = full;
            if (rewind) return ApplyPosition(index, 0, LoopT(d, 0, 0.0f));
            return true;
        }
        if (!d.started) {
            if (!d.valuesCaptured && d.motion != TweenMotion::Sequence) Capture(d);
            if (d.motion == TweenMotion::Sequence) PrepareSequence(d);
            // Values are taken before onStart, so what that callback does to the target does not
            // shift the start. The flag is set before the call, so moving the tween from inside it
            // does not start it a second time.
            d.started = true;
            if (!Call(index, serial, &TweenData::onStart)) return false;
        }
    }

    // Which loop, and how far into it.
    TweenData& d = slots_[index];
    const double local = full - d.delay;
    const double duration = d.duration;
    const bool endless = d.loops < 0 && d.parent == kNoParent;
    const int loops = std::max(1, d.loops);
    int loopsDone = 0;
    int loopIndex = 0;
    float fraction = 1.0f;
    bool complete = false;
    // Handled apart because the last branch divides by the duration. A zero-length tween completes
    // at once on its last loop, and an endless one counts as a single loop.
    if (duration <= 0.0) {
        loopsDone = endless ? 1 : loops;
        loopIndex = loopsDone - 1;
        complete = true;
    } else if (!endless && local + kEndSlack >= duration * loops) {
        // The clock is clamped to the float full duration, so the delay taken
        // back off it can land a hair short of the end: that is the end.
        loopsDone = loops;
        // The end is fraction 1 of the last loop, not fraction 0 of the one after it, which would
        // show a restarting tween at its start value.
        loopIndex = loops - 1;
        complete = true;
    } else {
        // At 2.5 seconds with a duration of 1, two loops are done, the index is 2 and the fraction
        // 0.5.
        loopsDone = Mathf::ClampToInt(std::floor(local / duration));
        loopIndex = loopsDone;
        fraction = static_cast<float>((local - static_cast<double>(loopsDone) * duration) / duration);
    }

    if (!ApplyPosition(index, loopIndex, LoopT(d, loopIndex, fraction))) return false;
    // Recorded before the callbacks, so a Goto made inside one leaves its own position here.
    slots_[index].prevFull = full;
    if (!Call(index, serial, &TweenData::onUpdate)) return false;
    // A long step may pass several loop ends, and onStepComplete runs once for each. The count
    // goes up before the call, so a nested move does not report the same loop again.
    while (slots_[index].prevLoopsDone < loopsDone) {
        slots_[index].prevLoopsDone += 1;
        if (!Call(index, serial, &TweenData::onStepComplete)) return false;
    }
    TweenData& after = slots_[index];
    // After a move backwards, loops that are passed again are reported again.
    if (loopsDone < after.prevLoopsDone) after.prevLoopsDone = loopsDone;
    if (!complete) {
        // Leaving the end clears the flag, so onComplete runs again on the next arrival but not
        // while the tween stays there.
        after.complete = false;
    } else if (!after.complete) {
        after.complete = true;
        if (!Call(index, serial, &TweenData::onComplete)) return false;
    }
    return true;
}

void TweenManager::Advance(std::uint32_t index, float delta) {
    TweenData& d = slots_[index];
    // Paused, finished but kept (auto-kill off), or no time passed.
    if (d.paused || d.complete) return;
    // A tween that has not started passes even with a delta of 0, so it can start and show its
    // first value while game time stands still.
    if (d.started && !(delta > 0.0f)) return;
    const std::uint64_t serial = d.serial;
    d.time += std::max(0.0f, delta);
    const float full = FullDuration(d);
    // Endless tweens have a full duration of -1 and are not clamped.
    if (full >= 0.0f && d.time > full) d.time = full;
    if (!MoveTo(index, d.time)) return;
    if (!Alive(index, serial)) return;
    // Killed before it touches a destroyed target, without callbacks: they
    // would most likely reach for the target too.
    if (slots_[index].targetLost) {
        Free(index);
        return;
    }
    if (slots_[index].complete && slots_[index].autoKill) KillNow(index, false);
}

void TweenManager::RunBucket(int bucket, float delta) {
    std::vector<Entry>& list = lists_[static_cast<std::size_t>(bucket)];
    // Serial, epoch and parent together tell whether the entry still speaks for its tween, which
    // may have died, changed buckets or joined a sequence since it was enlisted.
    const auto valid = [this](const Entry& e) {
        const TweenData& d = slots_[e.index];
        return d.serial == e.serial && d.epoch == e.epoch && d.parent == kNoParent;
    };
    const std::size_t count = list.size();
    std::size_t write = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because Advance can create tweens that grow this list and move its storage. The
        // compaction keeps the order, so tweens update in the order they were enlisted.
        const Entry e = list[i];
        if (!valid(e)) continue;
        Advance(e.index, delta);
        // Checked again, as Advance or a callback in it may have ended or moved the tween.
        if (valid(e)) list[write++] = e;
    }
    // Tweens created during the pass wait for the next one.
    for (std::size_t i = count; i < list.size(); ++i) {
        const Entry e = list[i];
        if (valid(e)) list[write++] = e;
    }
    list.resize(write);
}

// ---- Control ---------------------------------------------------------------

void TweenManager::CompleteNow(std::uint32_t index) {
    const std::uint64_t serial = slots_[index].serial;
    TweenData& d = slots_[index];
    // An endless tween ends with the loop it is in.
    if (d.loops < 0) d.loops = std::max(1, d.prevLoopsDone + 1);
    if (TargetGone(d)) {
        Free(index);
        return;
    }
    d.paused = false;
    // Loops is finite by now, so this is never -1. An endless tween with 3 loops done was given 4,
    // and its clock goes to the end of the fourth.
    d.time = FullDuration(d);
    if (!MoveTo(index, d.time)) return;
    if (!Alive(index, serial)) return;
    if (slots_[index].targetLost) {
        Free(index);
        return;
    }
    if (slots_[index].autoKill) KillNow(index, false);
}

void TweenManager::KillNow(std::uint32_t index, bool complete) {
    const std::uint64_t serial = slots_[index].serial;
    // CompleteNow kills an auto-kill tween itself, hence the Alive check after it: without that,
    // the slot would be handled a second time.
    if (complete && !slots_[index].complete) {
        CompleteNow(index);
        if (!Alive(index, serial)) return;
    }
    // The slot is freed only after onKill, so the callback can still use its handle.
    if (!Call(index, serial, &TweenData::onKill)) return;
    Free(index);
}

void TweenManager::Kill(const Tween& tween, bool complete) {
    TweenData* d = Find(tween);
    if (!d) return;
    if (!IsRoot(*d)) {
        Log::Warning("Tween: a tween inside a sequence ends with its sequence");
        return;
    }
    KillNow(tween.index_, complete);
}

void TweenManager::Complete(const Tween& tween) {
    TweenData* d = Find(tween);
    if (!d) return;
    if (!IsRoot(*d)) {
        Log::Warning("Tween: a tween inside a sequence completes with its sequence");
        return;
    }
    CompleteNow(tween.index_);
}

void TweenManager::Goto(const Tween& tween, float position, bool andPlay) {
    TweenData* d = Find(tween);
    if (!d || !IsRoot(*d)) return;
    const std::uint32_t index = tween.index_;
    const std::uint64_t serial = d->serial;
    const float full = FullDuration(*d);
    // The position is counted from the end of the delay: position 2 with a delay of 1 means a
    // clock of 3. Only an endless tween may go beyond its full duration.
    double target = d->delay + std::max(0.0f, position);
    if (full >= 0.0f) target = std::min(target, static_cast<double>(full));
    d->time = target;
    d->paused = !andPlay;
    if (TargetGone(*d)) {
        Free(index);
        return;
    }
    // Applied at once and not in the next pass, so callbacks run inside the Goto and may end the
    // tween.
    if (!MoveTo(index, target) || !Alive(index, serial)) return;
    if (slots_[index].targetLost) {
        Free(index);
        return;
    }
    if (slots_[index].complete && slots_[index].autoKill) KillNow(index, false);
}

void TweenManager::Restart(const Tween& tween) {
    TweenData* d = Find(tween);
    if (!d || !IsRoot(*d)) return;
    const std::uint32_t index = tween.index_;
    d->paused = false;
    d->time = 0.0;
    // Nothing has been played yet, so setting the clock back to begin the delay again is enough.
    if (!d->started) return;
    if (d->motion == TweenMotion::Sequence) {
        if (!SequenceMoveTo(index, 0.0)) return;
        // As between loops, the children are rewound first, while prevFull still shows which of
        // them have played.
        ResetChildren(index);
        slots_[index].seqPrevT = -1.0;
        slots_[index].seqLoop = 0;
    }
    TweenData& s = slots_[index];
    s.complete = false;
    s.prevLoopsDone = 0;
    s.prevFull = -1.0;
    MoveTo(index, 0.0);
}

// ---- By target and id ------------------------------------------------------

bool TweenManager::MatchesTarget(std::uint32_t index, const Object* target) const {
    const TweenData& d = slots_[index];
    // Compared by the stored pointer even after destruction, so the tweens of a destroyed object
    // can still be found.
    if (d.hasTarget && d.target.GetEvenIfDestroyed() == target) return true;
    // One matching child is enough for the whole sequence to match, so acting on a target acts on
    // the complete root and not on that child alone.
    for (const SequenceItem& item : d.items)
        if (item.child != kNoParent && Alive(item.child, item.childSerial) && MatchesTarget(item.child, target))
            return true;
    return false;
}

bool TweenManager::MatchesId(std::uint32_t index, std::string_view id) const {
    const TweenData& d = slots_[index];
    if (!d.id.empty() && d.id == id) return true;
    for (const SequenceItem& item : d.items)
        if (item.child != kNoParent && Alive(item.child, item.childSerial) && MatchesId(item.child, id)) return true;
    return false;
}

// Returns how many roots were acted on; those that an earlier action killed are skipped and not
// counted.
template <class Pred, class Action>
int TweenManager::ForEachRoot(Pred pred, Action action) {
    // Actions run callbacks, which may kill, create or look up tweens again:
    // collect first, act second, and give a nested call its own list.
    std::vector<Entry> nested;
    // The outermost call reuses scratch_ to save an allocation. A nested call clearing it would
    // destroy the list still being walked.
    std::vector<Entry>& found = scanDepth_ == 0 ? scratch_ : nested;
    ++scanDepth_;
    found.clear();
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
        if (IsRoot(slots_[i]) && pred(i)) found.push_back({i, slots_[i].epoch, slots_[i].serial});
    int count = 0;
    for (const Entry& e : found) {
        if (!Alive(e.index, e.serial)) continue;
        action(e.index);
        ++count;
    }
    --scanDepth_;
    return count;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return ForEachRoot([&](std::uint32_t i) { return MatchesTarget(i, target); },
                       [&](std::uint32_t i) { KillNow(i, complete); });
}

int TweenManager::KillId(std::string_view id, bool complete) {
    // Tweens without an id have an empty one, so an empty id selects none of them.
    if (id.empty()) return 0;
    return ForEachRoot([&](std::uint32_t i) { return MatchesId(i, id); },
                       [&](std::uint32_t i) { KillNow(i, complete); });
}

int TweenManager::KillAll(bool complete) {
    // The list is collected first, so tweens created by the kill callbacks survive.
    return ForEachRoot([](std::uint32_t) { return true; }, [&](std::uint32_t i) { KillNow(i, complete); });
}

int TweenManager::PauseTarget(const Object* target) {
    if (!target) return 0;
    // Only the flag of the root is set. Its clock then stops in Advance, and the children stop
    // with it.
    return ForEachRoot([&](std::uint32_t i) { return MatchesTarget(i, target); },
                       [&](std::uint32_t i) { slots_[i].paused = true; });
}

int TweenManager::PlayTarget(const Object* target) {
    if (!target) return 0;
    return ForEachRoot([&](std::uint32_t i) { return MatchesTarget(i, target); },
                       [&](std::uint32_t i) { slots_[i].paused = false; });
}

int TweenManager::PauseId(std::string_view id) {
    if (id.empty()) return 0;
    return ForEachRoot([&](std::uint32_t i) { return MatchesId(i, id); },
                       [&](std::uint32_t i) { slots_[i].paused = true; });
}

int TweenManager::PlayId(std::string_view id) {
    if (id.empty()) return 0;
    return ForEachRoot([&](std::uint32_t i) { return MatchesId(i, id); },
                       [&](std::uint32_t i) { slots_[i].paused = false; });
}

int TweenManager::CompleteTarget(const Object* target) {
    if (!target) return 0;
    return ForEachRoot([&](std::uint32_t i) { return MatchesTarget(i, target); },
                       [&](std::uint32_t i) { CompleteNow(i); });
}

int TweenManager::CompleteId(std::string_view id) {
    if (id.empty()) return 0;
    return ForEachRoot([&](std::uint32_t i) { return MatchesId(i, id); }, [&](std::uint32_t i) { CompleteNow(i); });
}

bool TweenManager::IsTweening(const Object* target, bool onlyPlaying) const {
    if (!target) return false;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const TweenData& d = slots_[i];
        if (!IsRoot(d) || !MatchesTarget(i, target)) continue;
        // With onlyPlaying, paused tweens and finished ones kept by autoKill off do not count; one
        // still in its delay does.
        if (!onlyPlaying || (!d.paused && !d.complete)) return true;
    }
    return false;
}

bool TweenManager::IsTweeningId(std::string_view id, bool onlyPlaying) const {
    if (id.empty()) return false;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const TweenData& d = slots_[i];
        if (!IsRoot(d) || !MatchesId(i, id)) continue;
        if (!onlyPlaying || (!d.paused && !d.complete)) return true;
    }
    return false;
}

// Counts roots, so a sequence is one however many tweens it holds, and paused or finished but kept
// tweens are included.
int TweenManager::ActiveCount() const {
    int count = 0;
    for (const TweenData& d : slots_)
        if (IsRoot(d)) ++count;
    return count;
}

}  // namespace engine
