/*
 * Turns the command line into an Options value in one pass from left to right, stopping at the
 * first argument it cannot use. A failure comes back as an empty optional with the message in
 * `error`, which main prints before it exits with 2. Clashes between options are not looked for
 * here: main itself turns down --screenshot with --headless.
 */
#include "app/Options.h"

#include <cstring>
#include <string_view>

#include "engine/scene/ParseNumber.h"

namespace app {

using engine::ParseNumber;

const char* UsageText() {
    return "usage: orvane [--scene NAME] [--data-dir DIR] [--headless] [--frames N] [--seed N]\n"
           "              [--screenshot FILE.png]\n"
           "Without --headless the game opens a window; --screenshot writes the last frame (with\n"
           "--frames N, frame N) as PNG. Keys: Left/Z/Left-Shift and Right/M/Right-Shift flip,\n"
           "Space/Down charge the launcher, T tilts, Escape/Backspace is back, F11 or Alt+Enter full screen.\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like: `--scene --headless` makes "--headless"
        // the scene name. Advancing i here keeps the loop from reading the value again as an
        // option.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = "orvane: option " + std::string(arg) + " needs a value (orvane --help lists the options)";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a later unknown option still fails the whole call.
            o.help = true;
        } else if (arg == "--scene") {
            if (!value(v)) return std::nullopt;
            o.scene = std::string(v);
            o.sceneGiven = true;
        } else if (arg == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = std::string(v);
        } else if (arg == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = std::string(v);
        } else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            // A negative count is refused because Options keeps values below 0 for "run until
            // quit"; 0 is accepted.
            if (!ParseNumber(v, o.frames) || o.frames < 0) {
                error = "orvane: --frames wants a whole number of frames, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.seed)) {
                error = "orvane: --seed wants a whole number, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            // Lets main tell `--seed 0` from no seed at all, for which it takes the clock.
            o.seedGiven = true;
        } else {
            error = "orvane: unknown option '" + std::string(arg) + "' (orvane --help lists the options)";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
