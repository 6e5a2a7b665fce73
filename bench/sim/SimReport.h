#pragma once
// The summary of one simulated run, printed as one JSON object.
//
// The fields named in kTimingFields depend on the machine and its load; every
// other field depends only on the options, so two runs with the same options
// print the same values for them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/sim/FeatureTally.h"
#include "bench/sim/PlayRecorder.h"
#include "bench/sim/StallWatch.h"

namespace sim {

struct SimReport {
    // The run.
    std::string scene;
    std::uint64_t seed = 0;
    double minutes = 0.0;
    int forcedBalls = 0;
    bool soak = false;

    // Frames and time.
    std::int64_t frames = 0;
    std::int64_t fixedSteps = 0;
    double simulatedSeconds = 0.0;
    // The game's own clock: stands still while a panel holds the time scale at 0.
    double gameSeconds = 0.0;
    double secondsWithBallInPlay = 0.0;
    double secondsAllBallsStill = 0.0;
    double cpuSeconds = 0.0;
    double simSecondsPerCpuSecond = 0.0;
    double frameSecondsP50 = 0.0;
    double frameSecondsP99 = 0.0;
    double peakRssMb = 0.0;

    // The balls.
    std::int64_t ballsServed = 0;
    std::int64_t ballsLost = 0;
    std::int64_t ballsEscaped = 0;
    std::int64_t ballsNeverOnTable = 0;
    std::vector<EscapeRecord> escapes;
    int mostBallsInPlay = 0;
    double meanBallsInPlay = 0.0;
    float peakBallSpeed = 0.0f;
    double meanBallSpeed = 0.0;
    float ballSpeedLimit = 0.0f;
    std::int64_t stepsOverSpeedLimit = 0;
    // Free balls that stayed within half a unit for ten seconds of game time.
    std::int64_t stalls = 0;
    double stallSeconds = 0.0;
    double longestStallSeconds = 0.0;
    std::vector<StallRecord> stallPositions;

    // The board features play met.
    FeatureCounts features;

    // The games.
    std::int64_t score = 0;
    std::int64_t bestGameScore = 0;
    std::int64_t games = 0;
    std::int64_t boardLoads = 0;

    // The player.
    std::int64_t flips = 0;
    std::int64_t catches = 0;
    std::int64_t launchAttempts = 0;
    std::int64_t shortCharges = 0;
    std::int64_t buttonTaps = 0;
    std::int64_t menuFallbacks = 0;
    std::int64_t randomTouches = 0;
    std::int64_t pauses = 0;
    std::int64_t forcedSpawns = 0;

    // The engine log and the stored settings.
    std::int64_t logErrors = 0;
    std::int64_t logWarnings = 0;
    std::string firstError;
    bool settingsOk = false;
    std::string settingsProblem;

    nlohmann::ordered_json ToJson() const;
};

// Fields whose values come from the clock or the machine, not the simulation.
inline constexpr std::array<std::string_view, 5> kTimingFields = {
    "cpu_seconds", "sim_seconds_per_cpu_second", "peak_rss_mb", "frame_seconds_p50", "frame_seconds_p99"};

}  // namespace sim
