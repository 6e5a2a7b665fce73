// orvane-sim: plays a scene headless with a scripted player and prints one
// JSON summary of the run on stdout.
//
// Exit status: 0 after a run, 2 for bad options or a scene that cannot be
// played, and 1 when the run failed or a --soak run found a fault (an escaped
// ball, a settings database that is not intact or a ball at rest for more than
// 30 seconds), so a soak can gate a build; --strict makes any run a gate.
#include <cstdio>
#include <exception>
#include <string>

#include "bench/sim/SimOptions.h"
#include "bench/sim/Simulator.h"

namespace {

int RunSimulator(const sim::SimOptions& options) {
    sim::Simulator simulator(options);
    std::string error;
    if (!simulator.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    simulator.Run();
    if (!options.screenshot.empty() && !simulator.screenshotWritten()) {
        std::fprintf(stderr, "orvane-sim: the screenshot %s was not written\n", options.screenshot.c_str());
        return 1;
    }
    const sim::SimReport report = simulator.Finish();
    std::printf("%s\n", report.ToJson().dump(2).c_str());

    if (!options.soak && !options.strict) return 0;
    if (report.ballsEscaped > 0) {
        std::fprintf(stderr, "orvane-sim: %lld ball(s) left the table\n", static_cast<long long>(report.ballsEscaped));
        return 1;
    }
    if (!report.settingsOk) {
        std::fprintf(stderr, "orvane-sim: the settings database is damaged: %s\n", report.settingsProblem.c_str());
        return 1;
    }
    if (report.longestStallSeconds > sim::kMaxStallSeconds) {
        std::fprintf(stderr, "orvane-sim: a ball lay still for %.1f s\n", report.longestStallSeconds);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = sim::ParseSimOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), sim::SimUsageText());
        return 2;
    }
    if (options->help) {
        std::printf("%s", sim::SimUsageText());
        return 0;
    }

    // The engine keeps exceptions inside the frame; one that escapes the
    // simulator still ends the run with a line, not an abort.
    try {
        return RunSimulator(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvane-sim: the run failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "orvane-sim: the run failed with an unknown exception\n");
    }
    return 1;
}
