#pragma once
// The global routine scheduler: routines that belong to no behaviour, run in
// one of four segments, and live until they end or are killed by handle.

#include <cstdint>

#include "engine/routine/RoutineRunner.h"

namespace engine {

enum class Segment : std::uint8_t { Update, RealtimeUpdate, FixedUpdate, LateUpdate };

struct RoutineHandle {
    std::uint64_t id = 0;
    Segment segment = Segment::Update;
    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineScheduler {
public:
    RoutineHandle Run(Routine routine, Segment segment = Segment::Update);
    // Killing an ended, killed or empty handle does nothing.
    bool Kill(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    void KillAll();

    RoutineRunner& Runner(Segment segment) { return runners_[static_cast<int>(segment)]; }
    const RoutineRunner& Runner(Segment segment) const { return runners_[static_cast<int>(segment)]; }

private:
    RoutineRunner runners_[4];
};

// Static front used by game code; the Runtime installs its scheduler here.
class Scheduler {
public:
    static RoutineHandle Run(Routine routine, Segment segment = Segment::Update);
    static bool Kill(RoutineHandle handle);
    static bool IsRunning(RoutineHandle handle);

    static void Install(RoutineScheduler* scheduler);
    static RoutineScheduler* Instance();
};

}  // namespace engine
