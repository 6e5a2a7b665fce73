#pragma once
// A handle to a tween (or a sequence) that the tween manager owns. Handles are
// small values; once the tween has ended (completed and killed, or killed) a
// handle reads as inactive and every call on it does nothing, so keeping one
// around is always safe.
//
// Settings chain: Tweens::Move(t, p, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
// A tween takes its start values when it starts (after its delay), so a tween
// placed later in a sequence starts from wherever the earlier ones left off.
// A tween of zero length with no delay writes its end value at once, when it
// is created; its callbacks run on its first update.

#include <cstdint>
#include <string>

#include "engine/motion/Easing.h"
#include "engine/motion/TweenTypes.h"

namespace engine {

class Behaviour;
class Object;
class TweenManager;

class Tween {
public:
    Tween() = default;

    // ---- State --------------------------------------------------------
    // Alive: not yet killed (a completed tween with auto-kill is killed).
    bool IsActive() const;
    // Alive, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsSequence() const;
    // One loop's length, or all loops' (-1 for endless loops), delay excluded.
    float Duration(bool includeLoops = false) const;
    // Time played since the delay ended, in the current loop or in all loops.
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    float Delay() const;
    int Loops() const;
    Object* Target() const;
    std::string Id() const;

    // ---- Settings (chainable; on an ended tween they do nothing) --------
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: -1 for endless; 0 is taken as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Which part of the frame advances it, and whether it runs in real time
    // (independent of the time scale). Physics-step tweens always advance by
    // the fixed step.
    Tween& SetUpdate(UpdateKind kind, bool realTime = false);
    Tween& SetUpdate(bool realTime);
    // The end value is taken as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the given value to the current one; the target jumps to the
    // given value at once.
    Tween& From(bool relative = false);
    Tween& SetId(std::string id);
    // Kill and pause by target use this; shortcuts set it to what they animate.
    Tween& SetTarget(Object* target);
    // With auto-kill off a completed tween stays alive for Restart or Goto.
    Tween& SetAutoKill(bool autoKill);
    // Written values are rounded to whole numbers.
    Tween& SetSnapping(bool snapping);

    Tween& OnStart(TweenCallback callback);
    Tween& OnUpdate(TweenCallback callback);
    Tween& OnStepComplete(TweenCallback callback);
    Tween& OnComplete(TweenCallback callback);
    Tween& OnKill(TweenCallback callback);
    // Calls a named method of `receiver` on completion (nothing once the
    // receiver is gone).
    Tween& OnComplete(Behaviour* receiver, std::string methodName);

    // ---- Control ------------------------------------------------------
    void Pause();
    void Play();
    void TogglePause();
    // Ends the tween where its values stand, or at its end with `complete`.
    void Kill(bool complete = false);
    // Jumps to the end, with the callbacks that brings.
    void Complete();
    // Jumps to `position` seconds (loops included, delay excluded) and
    // pauses there unless `andPlay`.
    void Goto(float position, bool andPlay = false);
    // Back to the start and playing (for tweens with auto-kill off).
    void Restart();

    bool operator==(const Tween& other) const { return index_ == other.index_ && serial_ == other.serial_; }
    explicit operator bool() const { return IsActive(); }

protected:
    friend class TweenManager;
    Tween(std::uint32_t index, std::uint64_t serial) : index_(index), serial_(serial) {}
    std::uint32_t index_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
