/*
 * Routes each call to the runner of the handle's segment, with a static front that forwards to one
 * installed scheduler and does nothing when there is none.
 */
#include "engine/routine/Scheduler.h"

namespace engine {

RoutineHandle RoutineScheduler::Run(Routine routine, Segment segment) {
    // The routine runs to its first wait inside Start, so it may already be over when the handle
    // is returned.
    return RoutineHandle{Runner(segment).Start(std::move(routine)), segment};
}

bool RoutineScheduler::Kill(RoutineHandle handle) {
    if (!handle.IsValid()) return false;
    return Runner(handle.segment).Kill(handle.id);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle.IsValid() && Runner(handle.segment).IsRunning(handle.id);
}

void RoutineScheduler::KillAll() {
    for (auto& r : runners_) r.KillAll();
}

namespace {
RoutineScheduler* g_scheduler = nullptr;
}

void Scheduler::Install(RoutineScheduler* scheduler) { g_scheduler = scheduler; }
RoutineScheduler* Scheduler::Instance() { return g_scheduler; }

RoutineHandle Scheduler::Run(Routine routine, Segment segment) {
    // The routine is destroyed without having run, and the handle returned is invalid.
    if (!g_scheduler) return {};
    return g_scheduler->Run(std::move(routine), segment);
}

bool Scheduler::Kill(RoutineHandle handle) { return g_scheduler && g_scheduler->Kill(handle); }

bool Scheduler::IsRunning(RoutineHandle handle) { return g_scheduler && g_scheduler->IsRunning(handle); }

}  // namespace engine
