// The real board, played by the simulator's scripted player: the cost of one
// physics step (bodies pushed, the Box2D step, bodies pulled, the contacts
// handed to the game) and of one whole frame, with 1 and with 6 balls in
// play (more than one is forced multiball, as orvane-sim --balls does), and
// the same board's shapes stepped in plain Box2D for comparison.
//
// Only frames that begin with the balls asked for are timed: between them the
// game may serve a new ball, and those frames run untimed (manual timing).
#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <string>

#include "bench/sim/Simulator.h"
#include "engine/physics/BarePhysicsBoard.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Runtime.h"

namespace {

using Clock = std::chrono::steady_clock;

// Simulated seconds allowed for the player to get the balls onto the table.
constexpr double kWarmUpLimit = 180.0;

sim::SimOptions BoardOptions(int balls) {
    sim::SimOptions o;
    o.minutes = 60.0;
    o.seed = 1;
    o.balls = balls;
    return o;
}

// Steps untimed frames until `balls` free balls are on the table.
bool BringBallsIn(sim::Simulator& s, int balls, double realDelta) {
    for (double t = 0.0; s.freeBallsInPlay() < balls; t += realDelta) {
        if (t > kWarmUpLimit) return false;
        s.StepFrame(realDelta);
    }
    return true;
}

bool StartBoard(benchmark::State& state, sim::Simulator& s, int balls) {
    std::string error;
    if (!s.Start(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    if (!BringBallsIn(s, balls, sim::Simulator::kFrameSeconds)) {
        state.SkipWithError("the balls never came into play");
        return false;
    }
    return true;
}

void BM_BoardPhysicsStep(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    sim::Simulator s(BoardOptions(balls));
    if (!StartBoard(state, s, balls)) return;

    // The physics step is everything in the frame's FixedStep phase.
    Clock::time_point begin;
    double stepSeconds = 0.0;
    engine::Runtime& runtime = *s.runtime();
    runtime.AddHook(engine::Phase::FixedStep, INT_MIN, [&] { begin = Clock::now(); });
    runtime.AddHook(engine::Phase::FixedStep, INT_MAX,
                    [&] { stepSeconds += std::chrono::duration<double>(Clock::now() - begin).count(); });

    // A real delta of one physics step gives exactly one step a frame.
    constexpr double kStep = 0.02;
    for (auto _ : state) {
        if (!BringBallsIn(s, balls, kStep)) {
            state.SkipWithError("the balls never came back into play");
            break;
        }
        stepSeconds = 0.0;
        s.StepFrame(kStep);
        state.SetIterationTime(stepSeconds);
    }
    state.counters["balls"] = balls;
}

// The same board's shapes in a plain Box2D world with the same number of
// balls and nothing of ours around it: the floor under BM_BoardPhysicsStep.
void BM_BarePhysicsBoard(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    sim::Simulator s(BoardOptions(balls));
    if (!StartBoard(state, s, balls)) return;
    engine::BarePhysicsBoard bare(s.runtime()->Module<engine::PhysicsWorld>(), balls);

    for (auto _ : state) bare.Step(0.02f);
    state.counters["balls"] = balls;
    state.counters["bodies"] = bare.bodyCount();
    state.counters["served_again"] = bare.ballsServedAgain();
}

void BM_BoardFrame(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    sim::Simulator s(BoardOptions(balls));
    if (!StartBoard(state, s, balls)) return;

    for (auto _ : state) {
        if (!BringBallsIn(s, balls, sim::Simulator::kFrameSeconds)) {
            state.SkipWithError("the balls never came back into play");
            break;
        }
        s.StepFrame();
        state.SetIterationTime(s.lastFrameSeconds());
    }
    state.counters["balls"] = balls;
}

}  // namespace

// A fixed number of iterations: the board is built once per benchmark, and a
// few thousand frames cover launches, flips and drains.
BENCHMARK(BM_BoardPhysicsStep)->Arg(1)->Arg(3)->Arg(6)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePhysicsBoard)->Arg(1)->Arg(3)->Arg(6)->Iterations(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFrame)->Arg(1)->Arg(6)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);
