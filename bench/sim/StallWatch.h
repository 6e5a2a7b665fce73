#pragma once
// Where free balls come to rest. A stall is a stretch in which a free ball
// stays within kStallRadius of where the stretch began for at least
// kStallSeconds of game time; it lasts until the ball moves out of that
// circle, is held by the game or leaves play. The watch reports how many
// stalls there were, their seconds in total, the longest, and where the
// first few were.
//
// It counts game time, so a pause (time scale 0) adds nothing to a stall,
// and it only sees samples, so it knows nothing of what holds the ball.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "bench/sim/BallSample.h"

namespace sim {

struct StallRecord {
    std::uint64_t ball = 0;
    double since = 0.0;    // game seconds, when the ball stopped moving
    double seconds = 0.0;  // how long it stayed (to the end of the run if it never moved)
    engine::Vector2 position{0.0f};
    int layer = 12;      // the ball's floor when it stopped
    float scale = 1.0f;  // and its size against the normal one
};

class StallWatch {
public:
    static constexpr float kStallRadius = 0.5f;
    static constexpr double kStallSeconds = 10.0;
    static constexpr std::size_t kStallRecords = 10;

    StallWatch();

    // The balls at the end of a frame and the game clock then.
    void Record(std::span<const BallSample> balls, double gameTime);
    // The board was built anew: its balls are gone; their stalls end now.
    void Forget(double gameTime);

    std::int64_t stalls() const { return stalls_; }
    // Closed stalls plus the ones still running at the last Record.
    double stallSeconds() const;
    double longestStallSeconds() const;
    // The first kStallRecords stalls; a running one with its seconds so far.
    std::vector<StallRecord> firstStalls() const;

private:
    struct Watched {
        std::uint64_t id = 0;
        engine::Vector2 anchor{0.0f};
        double anchorTime = 0.0;
        // Its running stall: an index in records_, kUnrecorded past the
        // detailed ones, or -1 while it is not stalled.
        int record = -1;
    };
    static constexpr int kUnrecorded = -2;
    void Close(Watched& w, double gameTime);

    std::vector<Watched> watched_;
    std::vector<Watched> next_;
    std::vector<StallRecord> records_;  // the first few, kept in detail
    std::int64_t stalls_ = 0;
    double closedSeconds_ = 0.0;
    double longestClosed_ = 0.0;
    // Running stalls beyond the detailed ones still count their seconds.
    double runningSeconds_ = 0.0;
    double longestRunning_ = 0.0;
};

}  // namespace sim
