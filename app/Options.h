#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::string scene;       // the first scene of the build list unless sceneGiven
    bool sceneGiven = false;
    std::string dataDir;     // empty: the default data folder
    std::string screenshot;  // PNG written after the last frame
    bool headless = false;
    std::int64_t frames = -1;  // < 0: run until quit
    std::uint64_t seed = 0;
    bool seedGiven = false;
    bool help = false;
};

// Parses argv. On failure returns nullopt and fills `error` with one line
// (which names --help for the list of options).
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();

}  // namespace app
