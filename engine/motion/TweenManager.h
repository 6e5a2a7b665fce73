#pragma once
// The runtime's tweens: storage, the update passes and kill / pause by target
// and id. Tweens live in reused slots (no allocation per frame); each update
// kind keeps a list of its root tweens in creation order.
//
// Frame passes: physics-step tweens in Phase::FixedPreStep (by the fixed
// step); frame tweens in Phase::AfterUpdate, game time first, then real time;
// late tweens in Phase::AfterLate, before the camera controller.

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenData.h"
#include "engine/scene/Runtime.h"

namespace engine {

class TweenManager : public RuntimeModule {
public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager() override;

    // The current runtime's manager (created on first use); null without a runtime.
    static TweenManager* Current();

    // ---- Creation (used by the shortcuts in Tweens) ---------------------
    Tween CreateTweener(Object* target, detail::Accessor access, detail::TweenMotion motion, const Vector4& given,
                        float duration);
    // Writes a zero-length tween's end value at once; called by the shortcuts
    // once the tween is set up.
    void Launch(const Tween& tween);
    Sequence CreateSequence();
    // The slot behind a handle, or null once the tween has ended.
    detail::TweenData* Find(const Tween& tween);
    const detail::TweenData* Find(const Tween& tween) const;

    // ---- Control by handle (Tween forwards here) -------------------------
    void SetUpdate(const Tween& tween, UpdateKind kind, bool realTime);
    void SetDelay(const Tween& tween, float delay);
    void SetLoops(const Tween& tween, int loops, LoopType type);
    void SetRelative(const Tween& tween, bool relative);
    void SetFrom(const Tween& tween, bool relative);
    void Kill(const Tween& tween, bool complete);
    void Complete(const Tween& tween);
    void Goto(const Tween& tween, float position, bool andPlay);
    void Restart(const Tween& tween);
    void AddToSequence(const Sequence& sequence, const Tween& tween, float position);
    void AddCallbackToSequence(const Sequence& sequence, TweenCallback callback, float position);
    void AppendInterval(const Sequence& sequence, float seconds);
    void PrependInterval(const Sequence& sequence, float seconds);
    float SequenceEnd(const Sequence& sequence) const;
    float LastInsert(const Sequence& sequence) const;
    float FullDuration(const detail::TweenData& d) const;

    // ---- By target and id (root tweens; a sequence matches when it or any
    // tween in it has the target or id) ------------------------------------
    int KillTarget(const Object* target, bool complete);
    int KillId(std::string_view id, bool complete);
    int KillAll(bool complete);
    int PauseTarget(const Object* target);
    int PlayTarget(const Object* target);
    int PauseId(std::string_view id);
    int PlayId(std::string_view id);
    int CompleteTarget(const Object* target);
    int CompleteId(std::string_view id);
    bool IsTweening(const Object* target, bool onlyPlaying) const;
    bool IsTweeningId(std::string_view id, bool onlyPlaying) const;
    // Root tweens alive.
    int ActiveCount() const;

private:
    struct Entry {
        std::uint32_t index;
        std::uint32_t epoch;
        std::uint64_t serial;
    };
    static constexpr int kBuckets = 6;

    std::uint32_t Allocate();
    void Free(std::uint32_t index);
    void Enlist(std::uint32_t index);
    bool Call(std::uint32_t index, std::uint64_t serial, TweenCallback detail::TweenData::*member);
    bool IsRoot(const detail::TweenData& d) const { return d.serial != 0 && d.parent == detail::kNoParent; }
    bool Alive(std::uint32_t index, std::uint64_t serial) const { return slots_[index].serial == serial; }

    void RunBucket(int bucket, float delta);
    void Advance(std::uint32_t index, float delta);
    // Puts the tween at `full` seconds (delay included) and calls what that
    // crossing calls. False when the tween died on the way.
    bool MoveTo(std::uint32_t index, double full);
    bool ApplyPosition(std::uint32_t index, int loopIndex, float t);
    void ApplyTweener(detail::TweenData& d, int loopIndex, float t);
    bool ApplySequence(std::uint32_t index, int loopIndex, float t);
    bool SequenceMoveTo(std::uint32_t index, double position);
    void ResetChildren(std::uint32_t index);
    void PrepareSequence(detail::TweenData& d);

    void Capture(detail::TweenData& d);
    void CaptureFrom(detail::TweenData& d);
    void Recapture(std::uint32_t index);
    void TryApplyEarly(std::uint32_t index);
    bool TargetGone(const detail::TweenData& d) const;
    void KillNow(std::uint32_t index, bool complete);
    void CompleteNow(std::uint32_t index);

    bool MatchesTarget(std::uint32_t index, const Object* target) const;
    bool MatchesId(std::uint32_t index, std::string_view id) const;
    template <class Pred, class Action>
    int ForEachRoot(Pred pred, Action action);

    Runtime& runtime_;
    std::deque<detail::TweenData> slots_;  // a deque keeps references stable while it grows
    std::vector<std::uint32_t> free_;
    std::array<std::vector<Entry>, kBuckets> lists_;
    std::vector<Entry> scratch_;
    int scanDepth_ = 0;
};

}  // namespace engine
