#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

// Runs a set of routines against one clock. The engine has one runner for
// behaviour routines and one per scheduler segment.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Starts `routine` at once: it runs synchronously up to its first wait.
    // Returns its id (never 0), also when it finished before waiting.
    std::uint64_t Start(Routine routine, std::uint64_t owner = 0);

    // One tick: advances the clocks and resumes every routine whose wait is
    // over. Routines that suspended during this tick wait for the next one.
    // With `fixedWaitsToo`, fixed-step waits count as ready as well (the
    // scheduler's fixed segment, where every tick is a fixed step).
    void Tick(double clock, double realClock, bool fixedWaitsToo = false);
    // Resumes only the routines waiting for a fixed step.
    void TickFixed();

    // Killing is idempotent; a killed routine never resumes and its frame is
    // destroyed (at once, or as soon as it stops running if it is the caller).
    bool Kill(std::uint64_t id);
    void KillOwner(std::uint64_t owner);
    void KillAll();

    bool IsRunning(std::uint64_t id) const;
    std::size_t Count() const;
    bool HasOwner(std::uint64_t owner) const;

    double Clock() const { return clock_; }
    double RealClock() const { return realClock_; }

private:
    void Resume(RoutineRecord& record);
    void AfterResume(RoutineRecord& record);
    bool Ready(const RoutineRecord& record, bool fixedWaitsToo) const;
    void Finish(RoutineRecord& record);
    void Compact();

    std::vector<std::unique_ptr<RoutineRecord>> records_;
    std::unordered_map<std::uint64_t, RoutineRecord*> byId_;
    double clock_ = 0.0;
    double realClock_ = 0.0;
    std::uint64_t tick_ = 0;
    std::uint64_t fixedTick_ = 0;
    int ticking_ = 0;
    bool needsCompact_ = false;
};

// Failures inside routines are caught at the routine's boundary and handed to
// this sink (the scene layer points it at the engine log).
using RoutineErrorSink = void (*)(const char* message);
void SetRoutineErrorSink(RoutineErrorSink sink);
void ReportRoutineError(const char* message);

}  // namespace engine
