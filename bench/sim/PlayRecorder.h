#pragma once
// The tallies of a simulated run: frames and physics steps, balls that came
// into play, drained and escaped, the fastest ball, the score over all games
// and the time each frame took.
//
// It only sees samples (BallSample), so it knows nothing of the game: the
// simulator reads the balls and hands them over once per physics step (as
// they enter the solver) and once per frame (as the frame left them).
//
// A ball escapes when, free, it is found beyond the table's bounds and margin
// after it has been on the table. A ball that leaves play without ever having
// been on the table (served off it and lost at once) is counted apart: that
// is a fault of the serve, not a hole in the table.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "bench/sim/BallSample.h"

namespace sim {

struct EscapeRecord {
    std::uint64_t ball = 0;
    std::int64_t frame = 0;
    engine::Vector2 position{0.0f};
    engine::Vector2 velocity{0.0f};
};

class PlayRecorder {
public:
    // Escapes kept in detail; later ones are only counted.
    static constexpr std::size_t kEscapeRecords = 8;

    PlayRecorder(TableBounds bounds, float speedLimit, std::size_t expectedFrames);

    // One physics step: the balls with the velocity the solver starts from.
    void RecordStep(std::span<const BallSample> balls);
    // The end of a frame: the balls in play, and what the frame cost.
    void RecordFrame(std::span<const BallSample> balls, double frameSeconds);
    // The board was built anew: its balls went with the old one, none drained.
    void ForgetBalls();
    // The score of the game under way, once a frame. A score lower than the
    // last one means a new game began; the last game's score is banked.
    void RecordScore(std::int64_t score);

    std::int64_t frames() const { return frames_; }
    std::int64_t fixedSteps() const { return fixedSteps_; }
    std::int64_t ballsServed() const { return ballsServed_; }
    std::int64_t ballsLost() const { return ballsLost_; }
    std::int64_t ballsEscaped() const { return ballsEscaped_; }
    std::int64_t ballsNeverOnTable() const { return ballsNeverOnTable_; }
    const std::vector<EscapeRecord>& escapes() const { return escapes_; }
    float peakBallSpeed() const { return peakBallSpeed_; }
    // Speed of the free balls, averaged over ball-steps: low when balls sit still.
    double meanBallSpeed() const {
        return ballSteps_ > 0 ? speedSum_ / static_cast<double>(ballSteps_) : 0.0;
    }
    float speedLimit() const { return speedLimit_; }
    // Ball-steps that entered the solver faster than the limit.
    std::int64_t stepsOverSpeedLimit() const { return stepsOverSpeedLimit_; }
    // Frames that ended with at least one free ball on the table.
    std::int64_t framesWithBallInPlay() const { return framesWithBall_; }
    int mostBallsInPlay() const { return mostBalls_; }
    // Frames that ended with free balls on the table, every one of them at
    // rest: the table is stuck (a ball wedged somewhere), not played.
    std::int64_t framesAllBallsStill() const { return framesStill_; }
    // Below this speed (units per second) a ball counts as at rest.
    static constexpr float kStillSpeed = 0.05f;
    // Free balls on the table, averaged over the frames that had any.
    double meanBallsInPlay() const {
        return framesWithBall_ > 0 ? static_cast<double>(ballFrames_) / static_cast<double>(framesWithBall_) : 0.0;
    }
    // Points of every game, the one under way included (saturating).
    std::int64_t totalScore() const;
    std::int64_t bestGameScore() const;

    // The frame time at the fraction `q` (0..1) of the sorted times, by
    // nearest rank; 0 without frames.
    double FrameSecondsQuantile(double q) const;

private:
    struct Tracked {
        std::uint64_t id;
        bool entered;  // has been on the table
        bool escaped;
    };
    Tracked* Find(std::uint64_t id);

    TableBounds bounds_;
    float speedLimit_;
    std::int64_t frames_ = 0;
    std::int64_t fixedSteps_ = 0;
    std::int64_t ballsServed_ = 0;
    std::int64_t ballsLost_ = 0;
    std::int64_t ballsEscaped_ = 0;
    std::int64_t ballsNeverOnTable_ = 0;
    std::int64_t stepsOverSpeedLimit_ = 0;
    std::int64_t framesWithBall_ = 0;
    std::int64_t ballFrames_ = 0;  // sum over frames of the free balls
    std::int64_t framesStill_ = 0;
    int mostBalls_ = 0;
    float peakBallSpeed_ = 0.0f;
    double speedSum_ = 0.0;
    std::int64_t ballSteps_ = 0;
    std::vector<EscapeRecord> escapes_;
    // The balls in play at the end of the last frame, and this frame's.
    std::vector<Tracked> inPlay_;
    std::vector<Tracked> next_;
    std::vector<float> frameSeconds_;

    std::int64_t bankedScore_ = 0;
    std::int64_t bestScore_ = 0;
    std::int64_t currentScore_ = 0;
};

}  // namespace sim
