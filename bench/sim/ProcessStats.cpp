/*
 * Asks the kernel afresh on each call and keeps no state; a failed read yields 0 instead of an
 * error.
 */
#include "bench/sim/ProcessStats.h"

#include <time.h>

#include <fstream>
#include <sstream>
#include <string>

namespace sim {

double ProcessStats::CpuSeconds() {
    timespec ts{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0) return 0.0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double ProcessStats::PeakRssMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) != 0) continue;
        // Drops the six characters of "VmHWM:"; the extraction then skips the padding and stops
        // before the unit.
        std::istringstream fields(line.substr(6));
        double kilobytes = 0.0;
        if (!(fields >> kilobytes)) return 0.0;
        // For example, 204800 kB gives 200.
        return kilobytes / 1024.0;
    }
    return 0.0;
}

}  // namespace sim
