#pragma once
// A headless run of one scene with the scripted player: a Runtime with the
// game's content, its settings in the run's data folder, a fixed 1/30 s
// real delta per frame and the engine's random numbers seeded from the run's
// seed, so the same options give the same run.
//
// The player acts only through injected touches and keys, and through the
// board menus' own operations where a player would press a button (start,
// restart, pause, resume). The simulator reads the game's state to show the
// player the table (balls, flippers, launcher, menus) and to keep its tallies.
// The one thing it does to the game itself is forced multiball (--balls N):
// like the multiball gate, it asks the ball generator for more balls.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/sim/FeatureTally.h"
#include "bench/sim/PlayRecorder.h"
#include "bench/sim/ScriptedPlayer.h"
#include "bench/sim/SimOptions.h"
#include "bench/sim/SimRandom.h"
#include "bench/sim/SimReport.h"
#include "bench/sim/StallWatch.h"
#include "bench/sim/TableView.h"
#include "bench/sim/TempDataDir.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace sim {

class Simulator {
public:
    static constexpr double kFrameSeconds = 1.0 / 30.0;

    explicit Simulator(SimOptions options);
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Opens the data folder, builds the runtime and loads the scene. False,
    // with one line in `error`, when that cannot be done (an unknown scene).
    bool Start(std::string& error);
    // One frame: the player's touches, the frame, the tallies. Runs use the
    // game's 1/30 s; benchmarks may step 0.02 s to get one physics step a frame.
    void StepFrame(double realDelta = kFrameSeconds);
    // Frames until the run's simulated minutes are over.
    void Run();
    // Ends the run: the fingers lift, the runtime shuts down (writing the
    // settings), the settings database is checked. Call once, after Start.
    SimReport Finish();

    engine::Runtime* runtime() { return runtime_.get(); }
    std::int64_t plannedFrames() const { return plannedFrames_; }
    // With --screenshot: whether the picture was written.
    bool screenshotWritten() const;
    std::int64_t framesDone() const { return recorder_.frames(); }
    // Free balls on the table at the end of the last frame.
    int freeBallsInPlay() const;
    // Wall-clock seconds the last frame's Runtime::Step took.
    double lastFrameSeconds() const { return lastFrameSeconds_; }
    const PlayRecorder& recorder() const { return recorder_; }
    const StallWatch& stalls() const { return stalls_; }
    const FeatureTally& features() const { return features_; }
    const ScriptedPlayer& player() const { return player_; }

private:
    void ReadBalls(std::vector<BallSample>& out) const;
    void BuildView();
    void Apply(const PlayerActions& actions);
    void ForceMultiball();
    void TrackBoard();
    void OnFixedStep();
    void Trace() const;

    SimOptions options_;
    std::int64_t plannedFrames_ = 0;
    bool screenshotRequested_ = false;
    // Declared before the runtime: the folder outlives everything that writes to it.
    std::unique_ptr<TempDataDir> dataDir_;
    std::unique_ptr<engine::Runtime> runtime_;
    PlayRecorder recorder_;
    StallWatch stalls_;
    FeatureTally features_;
    ScriptedPlayer player_;
    TableView view_;
    PlayerActions actions_;
    std::vector<BallSample> frameBalls_;
    std::vector<BallSample> stepBalls_;

    double time_ = 0.0;  // simulated real seconds
    double lastFrameSeconds_ = 0.0;
    double cpuAtStart_ = 0.0;
    double cpuSeconds_ = 0.0;
    bool backKeyDown_ = false;
    double nextForcedSpawn_ = 0.0;
    SimRandom multiballKicks_;
    std::int64_t forcedSpawns_ = 0;

    // The board under way: its generator and flow controller, by instance id.
    std::uint64_t generatorId_ = 0;
    std::uint64_t logicId_ = 0;
    bool gameRunning_ = false;
    bool sawBoard_ = false;
    double boardMissingSince_ = -1.0;
    std::int64_t boardLoads_ = 0;
    std::int64_t games_ = 0;

    int logListener_ = 0;
    std::int64_t logErrors_ = 0;
    std::int64_t logWarnings_ = 0;
    std::string firstError_;
    bool finished_ = false;
};

}  // namespace sim
