// orvane-sim as its callers see it: a process with options, one JSON object
// on stdout and an exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/sim/SimReport.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct SimRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs orvane-sim with `args`, with `env` (assignments) before it.
SimRun Sim(const std::string& args, const std::string& env = "") {
    testing_support::TempDir scratch;
    const std::string errFile = scratch.path() + "/stderr";
    const std::string command = env + " " ORVANE_SIM_EXECUTABLE " " + args + " 2>" + errFile;
    SimRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errFile);
    std::stringstream text;
    text << err.rdbuf();
    run.err = text.str();
    return run;
}

json Parse(const SimRun& run) {
    json j = json::parse(run.out, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << run.out;
    return j;
}

json WithoutTiming(json j) {
    for (std::string_view field : sim::kTimingFields) j.erase(std::string(field));
    return j;
}

// Twenty simulated seconds with three balls forced: the board, a served ball,
// flips and forced spawns all happen within it.
const std::string kShortRun = "--minutes 0.34 --balls 3 --seed 42";

TEST(SimulatorRun, PrintsOneSummaryWithEveryField) {
    const SimRun run = Sim(kShortRun);
    ASSERT_EQ(run.status, 0) << run.err;
    const json j = Parse(run);
    ASSERT_TRUE(j.is_object());
    for (const char* field : {"frames", "fixed_steps", "balls_served", "balls_lost", "balls_escaped", "score"})
        EXPECT_TRUE(j.contains(field) && j[field].is_number_integer()) << field;
    for (const char* field : {"simulated_seconds", "game_seconds", "cpu_seconds", "sim_seconds_per_cpu_second", "peak_ball_speed",
                              "peak_rss_mb", "frame_seconds_p50", "frame_seconds_p99"})
        EXPECT_TRUE(j.contains(field) && j[field].is_number()) << field;
    EXPECT_TRUE(j["settings_ok"].is_boolean());
    EXPECT_TRUE(j["escapes"].is_array());
    // Where balls came to rest, and what play met on the board.
    for (const char* field : {"stalls", "ramp_runs", "second_floor_visits", "seats_hit", "rainbow_road_runs",
                              "stars_taken", "coins_taken", "energy_taken", "balloons_popped", "multiballs",
                              "colour_level_max", "targets_down", "target_sets", "worms_beaten"})
        EXPECT_TRUE(j.contains(field) && j[field].is_number_integer()) << field;
    for (const char* field : {"stall_seconds", "longest_stall_seconds"})
        EXPECT_TRUE(j.contains(field) && j[field].is_number()) << field;
    EXPECT_TRUE(j["stall_positions"].is_array());
    ASSERT_TRUE(j["missions_completed"].is_object());
    for (const char* kind : {"collect_energy", "hit_targets", "activate_multiball", "collect_stars", "get_points",
                             "activate_letters", "defeat_worm", "clear_theater", "secret_mission"})
        EXPECT_TRUE(j["missions_completed"].contains(kind)) << kind;
    // Forced balls are the simulator's multiball, not the game's.
    EXPECT_EQ(j["multiballs"], 0);

    // 0.34 minutes at 30 frames a second, and a 0.02 s physics step on the
    // game's clock, which stands still while a pop-up holds the game.
    EXPECT_EQ(j["frames"], 612);
    EXPECT_NEAR(j["simulated_seconds"].get<double>(), 20.4, 1e-9);
    const double gameSeconds = j["game_seconds"].get<double>();
    EXPECT_GT(gameSeconds, 10.0);
    EXPECT_LE(gameSeconds, 20.4 + 1e-3);
    EXPECT_NEAR(j["fixed_steps"].get<double>(), gameSeconds / 0.02, 2.0);
    EXPECT_GT(j["peak_rss_mb"].get<double>(), 0.0);
    EXPECT_LE(j["frame_seconds_p50"].get<double>(), j["frame_seconds_p99"].get<double>());
    EXPECT_GE(j["balls_served"].get<int>(), 1);
    EXPECT_TRUE(j["settings_ok"].get<bool>()) << j["settings_problem"];
}

TEST(SimulatorRun, TheSameSeedPlaysTheSameGame) {
    const SimRun first = Sim(kShortRun);
    const SimRun second = Sim(kShortRun);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    const json a = WithoutTiming(Parse(first));
    const json b = WithoutTiming(Parse(second));
    EXPECT_EQ(a, b) << json::diff(a, b).dump(1);

    // And the seed matters: another one plays differently.
    const SimRun other = Sim("--minutes 0.34 --balls 3 --seed 43");
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_NE(a, WithoutTiming(Parse(other)));
}

TEST(SimulatorRun, SoakKeepsTheSettingsIntactInTheGivenFolder) {
    testing_support::TempDir dir;
    const SimRun run = Sim("--minutes 0.5 --soak --seed 5 --data-dir " + dir.path());
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const json j = Parse(run);
    EXPECT_GT(j["random_touches"].get<int>(), 0);
    EXPECT_EQ(j["balls_escaped"], 0);
    EXPECT_TRUE(j["settings_ok"].get<bool>()) << j["settings_problem"];
    // A folder that was given is kept, with the database in it.
    EXPECT_TRUE(fs::exists(fs::path(dir.path()) / "settings.db"));
}

TEST(SimulatorRun, ATemporaryDataFolderIsRemovedAtExit) {
    testing_support::TempDir tmp;
    const SimRun run = Sim("--minutes 0.05", "TMPDIR=" + tmp.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_empty(tmp.path()));
}

TEST(SimulatorRun, RefusesWhatItCannotPlayWithStatusTwo) {
    struct Case {
        const char* args;
        const char* says;
    };
    const Case cases[] = {
        {"--scene NoSuchScene --minutes 0.01", "there is no scene named 'NoSuchScene'"},
        {"--minutes 0", "--minutes"},
        {"--balls 99", "--balls"},
        {"--no-such-option", "unknown option"},
    };
    for (const Case& c : cases) {
        const SimRun run = Sim(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_TRUE(run.out.empty()) << c.args << ": " << run.out;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
    }
}

}  // namespace
