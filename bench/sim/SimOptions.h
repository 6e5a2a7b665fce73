#pragma once
// Command line of orvane-sim.

#include <cstdint>
#include <optional>
#include <string>

namespace sim {

struct SimOptions {
    std::string scene = "OrvaneBoard";
    double minutes = 1.0;      // simulated minutes of play
    std::uint64_t seed = 1;
    int balls = 0;             // > 0: keep this many balls in play (forced multiball)
    std::string dataDir;       // empty: a fresh temporary folder, removed at exit
    bool soak = false;         // random touches anywhere, pauses and resumes
    bool strict = false;       // exit 1 on a fault of play (soak runs always are)
    bool echoLog = false;      // the engine log on stderr (muted by default)
    bool trace = false;        // every frame's balls and the player's touches on stderr
    std::string screenshot;    // non-empty: draw the table and write this PNG at screenshotAt
    double screenshotAt = 0.0; // simulated seconds into the run
    bool help = false;
};

// Most balls --balls accepts: more than the table can hold apart is no test.
inline constexpr int kMaxForcedBalls = 16;
// With --strict (and --soak) a ball at rest this long is a fault of the table.
inline constexpr double kMaxStallSeconds = 30.0;
// Longest run accepted, in simulated minutes (a week of play).
inline constexpr double kMaxMinutes = 7.0 * 24.0 * 60.0;

// Parses argv. On failure returns nullopt and fills `error` with one line.
std::optional<SimOptions> ParseSimOptions(int argc, char** argv, std::string& error);
const char* SimUsageText();

}  // namespace sim
