#pragma once
// What the process has used so far, read from the kernel.

namespace sim {

class ProcessStats {
public:
    // CPU seconds of the whole process (every thread), user and system.
    static double CpuSeconds();
    // Peak resident memory (VmHWM of /proc/self/status) in MiB; 0 when unreadable.
    static double PeakRssMegabytes();
};

}  // namespace sim
