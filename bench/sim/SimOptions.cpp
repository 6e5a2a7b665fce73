/*
 * Turns the command line into a SimOptions, reading the arguments once from left to right. Options
 * that take a value fetch it through a small lambda that also moves the loop on. The first fault
 * ends parsing with nullopt and one line in `error`, so a caller never sees half-read options.
 * Limits that involve two options are checked after the loop, when the order they came in no
 * longer matters.
 */
#include "bench/sim/SimOptions.h"

#include <cmath>
#include <string_view>

#include "engine/scene/ParseNumber.h"

namespace sim {

using engine::ParseNumber;

const char* SimUsageText() {
    return "usage: orvane-sim [--scene NAME] [--minutes M] [--seed N] [--balls N] [--data-dir DIR]\n"
           "                  [--soak] [--strict] [--log] [--trace] [--screenshot FILE.png --at SECONDS]\n"
           "Plays a scene headless with a scripted player for M simulated minutes (default 1) at\n"
           "30 frames a second and prints one JSON summary on stdout. --balls N keeps N balls in\n"
           "play; --soak adds random touches and pauses; --log echoes the engine log and --trace\n"
           "every frame's balls and touches on stderr.\n"
           "--strict (and every --soak run) exits with status 1 on an escaped ball, a settings\n"
           "database that is not intact or a ball at rest for more than 30 seconds.\n"
           "Without --data-dir the settings live in a temporary folder removed at exit.\n"
           "--screenshot draws the table off screen and writes the frame at SECONDS of play (the\n"
           "run's length stays --minutes).\n";
}

std::optional<SimOptions> ParseSimOptions(int argc, char** argv, std::string& error) {
    SimOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view v;
        // Steps `i` onto the value, so the loop does not read it again as an option. Whatever
        // comes next is taken as the value, even with dashes: `--scene --log` asks for a scene
        // named "--log".
        auto value = [&]() {
            if (i + 1 >= argc) {
                error = "orvane-sim: option " + std::string(arg) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        // Parsing goes on after this, so a bad option later on the line still gives an error
        // instead of the help.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--soak") {
            o.soak = true;
        } else if (arg == "--strict") {
            o.strict = true;
        } else if (arg == "--log") {
            o.echoLog = true;
        } else if (arg == "--trace") {
            o.trace = true;
        } else if (arg == "--scene") {
            if (!value()) return std::nullopt;
            if (v.empty()) {
                error = "orvane-sim: --scene wants a scene name";
                return std::nullopt;
            }
            o.scene = std::string(v);
        } else if (arg == "--data-dir") {
            if (!value()) return std::nullopt;
            o.dataDir = std::string(v);
        } else if (arg == "--minutes") {
            if (!value()) return std::nullopt;
            double minutes = 0.0;
            // The finite check is needed for NaN, which passes both range comparisons because each
            // of them is false for it. The upper limit works out at 7 * 24 * 60 = 10080 minutes.
            if (!ParseNumber(v, minutes) || !std::isfinite(minutes) || minutes <= 0.0 || minutes > kMaxMinutes) {
                error = "orvane-sim: --minutes wants a number of minutes above 0 and at most " +
                        std::to_string(static_cast<int>(kMaxMinutes)) + ", not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.minutes = minutes;
        } else if (arg == "--seed") {
            if (!value()) return std::nullopt;
            // Parsed straight into the options; on failure they are dropped whole, so what the
            // seed then holds does not matter.
            if (!ParseNumber(v, o.seed)) {
                error = "orvane-sim: --seed wants a whole number, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            if (!value()) return std::nullopt;
            if (v.empty()) {
                error = "orvane-sim: --screenshot wants a file name";
                return std::nullopt;
            }
            o.screenshot = std::string(v);
        } else if (arg == "--at") {
            if (!value()) return std::nullopt;
            double at = 0.0;
            // Zero is allowed and means the first frame. The upper limit depends on --minutes,
            // which may come later, so it waits until after the loop.
            if (!ParseNumber(v, at) || !std::isfinite(at) || at < 0.0) {
                error = "orvane-sim: --at wants a number of seconds from 0, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.screenshotAt = at;
        } else if (arg == "--balls") {
            if (!value()) return std::nullopt;
            int balls = 0;
            // Zero is refused although it is the default: forced multiball is turned off by
            // leaving the option out.
            if (!ParseNumber(v, balls) || balls < 1 || balls > kMaxForcedBalls) {
                error = "orvane-sim: --balls wants a whole number from 1 to " + std::to_string(kMaxForcedBalls) +
                        ", not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.balls = balls;
        } else {
            error = "orvane-sim: unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    // With --minutes 2 the run lasts 120 seconds, so --at 120 is accepted and --at 121 is not.
    // Without --screenshot the time is not checked, since nothing uses it.
    if (!o.screenshot.empty() && o.screenshotAt > o.minutes * 60.0) {
        error = "orvane-sim: --at falls after the end of the run";
        return std::nullopt;
    }
    return o;
}

}  // namespace sim
