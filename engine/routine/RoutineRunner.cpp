/*
 * Drives coroutine trees, each tracked by one record that holds the root frame, the innermost
 * suspended frame and the current wait. Start and the ticks go through Resume, which runs the
 * routine to its next suspension; AfterResume then either arms the new wait against the runner's
 * clocks or retires the record through Finish. Records leave the list only in Compact, which is
 * held off while ticking_ is above zero, so loops can walk the list by index while routines start
 * and kill one another.
 */
#include "engine/routine/RoutineRunner.h"

#include <algorithm>
#include <utility>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/routine/AsyncOperation.h"

namespace engine {

namespace {
RoutineErrorSink g_errorSink = nullptr;
// Shared by all runners, so ids are unique across them; starting at 1 leaves 0 free to mean no
// routine.
std::uint64_t g_nextRoutineId = 1;
// Accumulated clocks are sums of frame deltas; without a little slack a wait
// of exactly N frames' worth of time would land one frame late.
constexpr double kClockSlack = 1e-9;
}  // namespace

void SetRoutineErrorSink(RoutineErrorSink sink) { g_errorSink = sink; }

void ReportRoutineError(const char* message) {
    if (g_errorSink) g_errorSink(message);
    else std::fprintf(stderr, "%s\n", message);
}

// ---- Coroutine plumbing -------------------------------------------------

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A child hands control straight back to the routine that awaited it.
    if (p.continuation) {
        // Later waits must resume the parent, so it becomes the innermost frame before control
        // passes to it.
        if (p.record) p.record->current = p.continuation;
        return p.continuation;
    }
    // Only a root gets here, having no continuation; the noop handle returns control to Resume.
    if (p.record) p.record->finished = true;
    return std::noop_coroutine();
}

// The exception ends here: after the report the coroutine goes on to its final suspend, so a
// parent awaiting a failed child carries on as if the child had ended normally.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        ReportRoutineError((std::string("Exception: ") + e.what()).c_str());
    } catch (...) {
        ReportRoutineError("Exception: unknown error in a routine");
    }
}

// The child shares its parent's record, so a wait inside it suspends the whole tree. Returning its
// handle starts it at once, without waiting for a tick.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutineRecord* record = parent.promise().record;
    handle_.promise().record = record;
    handle_.promise().continuation = parent;
    if (record) record->current = handle_;
    return handle_;
}

// ---- Runner -------------------------------------------------------------

RoutineRunner::~RoutineRunner() { KillAll(); }

std::uint64_t RoutineRunner::Start(Routine routine, std::uint64_t owner) {
    auto handle = routine.Release();
    const std::uint64_t id = g_nextRoutineId++;
    // An empty routine still uses up an id, but it is never registered, so IsRunning is false for
    // it.
    if (!handle) return id;

    auto record = std::make_unique<RoutineRecord>();
    record->runner = this;
    record->id = id;
    record->owner = owner;
    record->root = handle;
    record->current = handle;
    handle.promise().record = record.get();

    RoutineRecord* raw = record.get();
    records_.push_back(std::move(record));
    byId_[id] = raw;
    // The routine may end in here and its record be freed by Compact, so only the local id is used
    // afterwards.
    Resume(*raw);
    return id;
}

void RoutineRunner::Resume(RoutineRecord& record) {
    record.running = true;
    // Cleared so that a wait from the previous suspension cannot be taken for the new one.
    record.wait = RoutineWait{};
    record.current.resume();
    record.running = false;
    AfterResume(record);
}

void RoutineRunner::AfterResume(RoutineRecord& record) {
    // Killed while it ran (by itself or by something it called)?
    if (record.killed || record.finished || record.root.done()) {
        Finish(record);
        return;
    }
    // Arm the wait against this runner's clocks.
    RoutineWait& w = record.wait;
    w.suspendedTick = tick_;
    w.armed = true;
    // With the clock at 2.0, a wait of 0.5 is over at 2.5. The clock is the one given to the last
    // Tick, not the moment of the call.
    if (w.kind == RoutineWait::Kind::Seconds) w.until = clock_ + w.duration;
    else if (w.kind == RoutineWait::Kind::RealSeconds) w.until = realClock_ + w.duration;
    else if (w.kind == RoutineWait::Kind::FixedStep) w.suspendedTick = fixedTick_;
}

void RoutineRunner::Finish(RoutineRecord& record) {
    // Destroying a frame runs destructors that may kill other routines; hold
    // compaction off until this record is fully retired.
    ++ticking_;
    // The record gives up the frame and its id before the frame is destroyed, so a destructor that
    // tries to kill this same routine finds nothing to kill.
    auto root = std::exchange(record.root, {});
    record.current = {};
    record.finished = true;
    byId_.erase(record.id);
    needsCompact_ = true;
    if (root) root.destroy();
    --ticking_;
    if (ticking_ == 0) Compact();
}

// The strict tick comparison keeps a wait armed in this tick, even one of 0 seconds, from being
// over before the next. A missing condition or operation counts as met.
bool RoutineRunner::Ready(const RoutineRecord& r, bool fixedWaitsToo) const {
    const RoutineWait& w = r.wait;
    if (!w.armed) return false;
    using K = RoutineWait::Kind;
    switch (w.kind) {
        case K::None:
        case K::NextFrame: return w.suspendedTick < tick_;
        case K::Seconds: return w.suspendedTick < tick_ && clock_ + kClockSlack >= w.until;
        case K::RealSeconds: return w.suspendedTick < tick_ && realClock_ + kClockSlack >= w.until;
        case K::FixedStep: return fixedWaitsToo && w.suspendedTick < fixedTick_;
        case K::Condition: return w.suspendedTick < tick_ && (!w.condition || w.condition());
        case K::Async: return w.suspendedTick < tick_ && (!w.operation || w.operation->IsDone());
    }
    return false;
}

void RoutineRunner::Tick(double clock, double realClock, bool fixedWaitsToo) {
    ++tick_;
    if (fixedWaitsToo) ++fixedTick_;
    clock_ = clock;
    realClock_ = realClock;
    ++ticking_;
    // Records started during this tick are appended and already ran; they
    // suspended in this tick, so Ready() keeps them waiting.
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Starting a routine can reallocate the vector, but the record is held by pointer, so this
        // reference stays good.
        RoutineRecord& r = *records_[i];
        if (r.finished || r.killed || r.running) continue;
        if (!Ready(r, fixedWaitsToo)) continue;
        Resume(r);
    }
    --ticking_;
    if (ticking_ == 0 && needsCompact_) Compact();
}

void RoutineRunner::TickFixed() {
    ++fixedTick_;
    ++ticking_;
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& r = *records_[i];
        if (r.finished || r.killed || r.running) continue;
        if (r.wait.kind != RoutineWait::Kind::FixedStep || !Ready(r, true)) continue;
        Resume(r);
    }
    --ticking_;
    if (ticking_ == 0 && needsCompact_) Compact();
}

bool RoutineRunner::Kill(std::uint64_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return false;
    RoutineRecord& r = *it->second;
    if (r.killed) return false;
    r.killed = true;
    // A routine cannot destroy its own frame while it runs; AfterResume will.
    if (!r.running) Finish(r);
    return true;
}

void RoutineRunner::KillOwner(std::uint64_t owner) {
    // Owner 0 means no owner, so it must not match all the unowned routines.
    if (owner == 0) return;
    ++ticking_;
    // The size is read again on each pass, so routines that a destructor starts for this owner
    // during the loop are killed too.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        RoutineRecord& r = *records_[i];
        if (r.owner == owner && !r.finished && !r.killed) Kill(r.id);
    }
    --ticking_;
    if (ticking_ == 0 && needsCompact_) Compact();
}

void RoutineRunner::KillAll() {
    ++ticking_;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        RoutineRecord& r = *records_[i];
        if (!r.finished && !r.killed) Kill(r.id);
    }
    --ticking_;
    if (ticking_ == 0 && needsCompact_) Compact();
}

// A routine that kills itself still counts here until it suspends, because Finish is what removes
// its id; HasOwner leaves it out at once.
bool RoutineRunner::IsRunning(std::uint64_t id) const { return byId_.count(id) != 0; }

std::size_t RoutineRunner::Count() const { return byId_.size(); }

bool RoutineRunner::HasOwner(std::uint64_t owner) const {
    for (const auto& r : records_)
        if (r->owner == owner && !r->finished && !r->killed) return true;
    return false;
}

void RoutineRunner::Compact() {
    needsCompact_ = false;
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [](const std::unique_ptr<RoutineRecord>& r) { return r->finished && !r->running; }),
                   records_.end());
}

}  // namespace engine
