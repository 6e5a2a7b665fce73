/*
 * Builds the JSON summary of a run from the plain fields of the report. ToJson only copies: it
 * computes nothing and changes nothing, so it can be called more than once. The two lists of
 * records are built first, then the keys are added group by group.
 */
#include "bench/sim/SimReport.h"

#include <cmath>

namespace sim {

namespace {

// JSON has no NaN or infinity; such a value is written as null.
nlohmann::ordered_json Number(double value) {
    // A null pointer becomes JSON null in the tree itself, so code that reads the returned object
    // sees it as well as the printed text.
    if (!std::isfinite(value)) return nullptr;
    return value;
}

}  // namespace

// An ordered_json keeps its keys in the order they are added, so the order of the statements below
// is the order in the output.
nlohmann::ordered_json SimReport::ToJson() const {
    // Made as an array from the start, so a run without escapes gives [] and not null. Each inner
    // pair begins with a string, which makes the library read the braces as one object per record.
    nlohmann::ordered_json escapeList = nlohmann::ordered_json::array();
    for (const EscapeRecord& e : escapes)
        escapeList.push_back({{"ball", e.ball},
                              {"frame", e.frame},
                              {"x", Number(e.position.x)},
                              {"y", Number(e.position.y)},
                              {"vx", Number(e.velocity.x)},
                              {"vy", Number(e.velocity.y)}});

    nlohmann::ordered_json stallList = nlohmann::ordered_json::array();
    for (const StallRecord& st : stallPositions)
        stallList.push_back({{"ball", st.ball},
                             {"x", Number(st.position.x)},
                             {"y", Number(st.position.y)},
                             {"since", Number(st.since)},
                             {"seconds", Number(st.seconds)},
                             {"layer", st.layer},
                             {"scale", Number(st.scale)}});

    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // The options that shaped the play come first, so the run can be repeated from its own
    // summary. "balls" is the number asked for, 0 when none was forced.
    out["scene"] = scene;
    out["seed"] = seed;
    out["minutes"] = minutes;
    out["balls"] = forcedBalls;
    out["soak"] = soak;

    out["frames"] = frames;
    out["fixed_steps"] = fixedSteps;
    out["simulated_seconds"] = simulatedSeconds;
    out["game_seconds"] = gameSeconds;
    out["seconds_with_ball_in_play"] = secondsWithBallInPlay;
    out["seconds_all_balls_still"] = secondsAllBallsStill;
    // The timing keys here are spelled again in kTimingFields in the header; renaming one means
    // changing both, or comparisons of two runs would take it for a simulated value.
    out["cpu_seconds"] = Number(cpuSeconds);
    out["sim_seconds_per_cpu_second"] = Number(simSecondsPerCpuSecond);
    out["frame_seconds_p50"] = frameSecondsP50;
    out["frame_seconds_p99"] = frameSecondsP99;
    out["peak_rss_mb"] = peakRssMb;

    out["balls_served"] = ballsServed;
    out["balls_lost"] = ballsLost;
    out["balls_escaped"] = ballsEscaped;
    out["escapes"] = escapeList;
    out["balls_never_on_table"] = ballsNeverOnTable;
    out["most_balls_in_play"] = mostBallsInPlay;
    out["mean_balls_in_play"] = meanBallsInPlay;
    // Speeds held as float are widened to double here, so a float 0.1 would print as
    // 0.10000000149011612.
    out["peak_ball_speed"] = Number(peakBallSpeed);
    out["mean_ball_speed"] = meanBallSpeed;
    out["ball_speed_limit"] = ballSpeedLimit;
    out["steps_over_speed_limit"] = stepsOverSpeedLimit;
    out["stalls"] = stalls;
    out["stall_seconds"] = Number(stallSeconds);
    out["longest_stall_seconds"] = Number(longestStallSeconds);
    out["stall_positions"] = stallList;

    out["ramp_runs"] = features.rampRuns;
    out["second_floor_visits"] = features.secondFloorVisits;
    out["seats_hit"] = features.seatsHit;
    out["rainbow_road_runs"] = features.rainbowRoadRuns;
    out["stars_taken"] = features.starsTaken;
    out["coins_taken"] = features.coinsTaken;
    out["energy_taken"] = features.energyTaken;
    out["balloons_popped"] = features.balloonsPopped;
    out["multiballs"] = features.multiballs;
    // An explicit object, so that no finished mission gives {} and not null. The keys are the
    // kinds found in the tally, so they can differ between runs.
    nlohmann::ordered_json missions = nlohmann::ordered_json::object();
    for (const auto& [kind, count] : features.missionsCompleted) missions[kind] = count;
    out["missions_completed"] = missions;
    out["colour_level_max"] = features.colourLevelMax;
    out["targets_down"] = features.targetsDown;
    out["target_sets"] = features.targetSets;
    out["worms_beaten"] = features.wormsBeaten;

    out["score"] = score;
    out["best_game_score"] = bestGameScore;
    out["games"] = games;
    out["board_loads"] = boardLoads;

    out["flips"] = flips;
    out["catches"] = catches;
    out["launch_attempts"] = launchAttempts;
    out["short_charges"] = shortCharges;
    out["button_taps"] = buttonTaps;
    out["menu_fallbacks"] = menuFallbacks;
    out["random_touches"] = randomTouches;
    out["pauses"] = pauses;
    out["forced_spawns"] = forcedSpawns;

    out["log_errors"] = logErrors;
    out["log_warnings"] = logWarnings;
    // Holds the text of the first error alone, while the count above takes in every error and
    // exception.
    out["first_error"] = firstError;
    out["settings_ok"] = settingsOk;
    // Stays empty when settings_ok is true, because the check writes a reason only when it fails.
    out["settings_problem"] = settingsProblem;
    return out;
}

}  // namespace sim
