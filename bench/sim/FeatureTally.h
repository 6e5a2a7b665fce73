#pragma once
// How often play met each board feature, read from the game's own state:
// the counters the game keeps in its stored settings (stars, energy atoms,
// seats, drop targets and missions by kind), the HUD's coin count, the balloons' hit
// flags, the ball generator's multiball flag, the board colour level, the
// rainbow road ramp's manager, and each ball's physics layer (its floor).
//
// The stored counters are read when the run starts and when it ends; the
// rest is looked at once a frame and counted on each change.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "bench/sim/BallSample.h"
#include "engine/scene/Object.h"

namespace orvane {
class Dropper;
class RampManager;
}  // namespace orvane

namespace sim {

struct FeatureCounts {
    std::int64_t rampRuns = 0;           // a ball lifted onto a ramp's floor
    std::int64_t secondFloorVisits = 0;  // a ball lifted onto the second floor
    std::int64_t seatsHit = 0;
    std::int64_t rainbowRoadRuns = 0;  // a ball left the rainbow road's end and sent the ramp away
    std::int64_t starsTaken = 0;
    std::int64_t coinsTaken = 0;  // coins the HUD counted, by value
    std::int64_t energyTaken = 0;
    std::int64_t balloonsPopped = 0;
    std::int64_t multiballs = 0;  // multiball started by the game (forced balls not counted)
    int colourLevelMax = 0;
    std::int64_t targetsDown = 0;  // drop targets felled (a beaten worm counts too, as the game counts it)
    std::int64_t targetSets = 0;   // sets of targets cleared
    std::int64_t wormsBeaten = 0;
    // By mission kind, as the game names its stored counters.
    std::map<std::string, std::int64_t> missionsCompleted;
};

class FeatureTally {
public:
    FeatureTally();

    // The stored counters as the run begins (a given data folder may hold some).
    void Begin();
    // A new board was loaded: what is looked at is found again.
    void NewBoard();
    // Once a frame, after it ran. `forcing` is set while the simulator
    // itself keeps multiball going (--balls), which is not the game's.
    void Frame(std::span<const BallSample> balls, bool forcing);
    // The stored counters as the run ends; call before the runtime goes.
    void End();

    const FeatureCounts& counts() const { return counts_; }

private:
    struct BallFloor {
        std::uint64_t id;
        int layer;
    };
    struct Flag {
        engine::Ref<orvane::Dropper> dropper;
        bool hit;
    };
    struct Manager {
        engine::Ref<orvane::RampManager> manager;
        bool active;
    };
    void FindBoardParts();
    std::map<std::string, std::int64_t> ReadStored() const;

    FeatureCounts counts_;
    std::map<std::string, std::int64_t> storedAtStart_;
    std::vector<BallFloor> floors_;
    std::vector<BallFloor> nextFloors_;
    std::vector<Flag> balloons_;
    std::vector<Manager> rampManagers_;
    bool lookForParts_ = true;
    bool wasMultiball_ = false;
    int lastCoins_ = 0;
};

}  // namespace sim
