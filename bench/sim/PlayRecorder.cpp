#include "bench/sim/PlayRecorder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sim {

namespace {

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return out;
}

// Enough room that a busy multiball never grows the lists mid-run.
constexpr std::size_t kBallCapacity = 64;

}  // namespace

PlayRecorder::PlayRecorder(TableBounds bounds, float speedLimit, std::size_t expectedFrames)
    : bounds_(bounds), speedLimit_(speedLimit) {
    inPlay_.reserve(kBallCapacity);
    next_.reserve(kBallCapacity);
    escapes_.reserve(kEscapeRecords);
    frameSeconds_.reserve(expectedFrames);
}

PlayRecorder::Tracked* PlayRecorder::Find(std::uint64_t id) {
    for (Tracked& t : inPlay_)
        if (t.id == id) return &t;
    return nullptr;
}

void PlayRecorder::RecordStep(std::span<const BallSample> balls) {
    ++fixedSteps_;
    // A tiny tolerance: the game's own cap rescales to the limit exactly,
    // and a float round-off above it is no fault.
    const float tolerated = speedLimit_ * 1.0005f;
    for (const BallSample& ball : balls) {
        if (ball.held) continue;
        const float speed = std::hypot(ball.velocity.x, ball.velocity.y);
        // NaN compares false everywhere; a NaN ball shows up as escaped instead.
        if (speed > peakBallSpeed_) peakBallSpeed_ = speed;
        if (std::isfinite(speed)) {
            speedSum_ += speed;
            ++ballSteps_;
        }
        if (speed > tolerated) ++stepsOverSpeedLimit_;
    }
}

void PlayRecorder::RecordFrame(std::span<const BallSample> balls, double frameSeconds) {
    ++frames_;
    frameSeconds_.push_back(static_cast<float>(frameSeconds));

    // Is each ball new, and has a free one left the table?
    next_.clear();
    int free = 0;
    bool allStill = true;
    const TableBounds table{bounds_.halfWidth, bounds_.halfHeight, 0.0f};
    for (const BallSample& ball : balls) {
        Tracked* known = Find(ball.id);
        Tracked t{ball.id, known && known->entered, known && known->escaped};
        if (!known) ++ballsServed_;
        if (table.Contains(ball.position)) t.entered = true;
        if (!ball.held) {
            ++free;
            if (!(std::hypot(ball.velocity.x, ball.velocity.y) < kStillSpeed)) allStill = false;
            if (t.entered && !t.escaped && !bounds_.Contains(ball.position)) {
                t.escaped = true;
                ++ballsEscaped_;
                if (escapes_.size() < kEscapeRecords)
                    escapes_.push_back({ball.id, frames_ - 1, ball.position, ball.velocity});
            }
        }
        next_.push_back(t);
    }

    // Balls of the last frame that are gone drained (or were taken by the game).
    for (const Tracked& t : inPlay_) {
        const bool stillThere = std::any_of(next_.begin(), next_.end(), [&](const Tracked& n) { return n.id == t.id; });
        if (stillThere) continue;
        ++ballsLost_;
        if (!t.entered) ++ballsNeverOnTable_;
    }
    inPlay_.swap(next_);

    if (free > 0) ++framesWithBall_;
    if (free > 0 && allStill) ++framesStill_;
    ballFrames_ += free;
    mostBalls_ = std::max(mostBalls_, free);
}

void PlayRecorder::ForgetBalls() { inPlay_.clear(); }

void PlayRecorder::RecordScore(std::int64_t score) {
    if (score < currentScore_) {
        bankedScore_ = SaturatingAdd(bankedScore_, currentScore_);
        bestScore_ = std::max(bestScore_, currentScore_);
    }
    currentScore_ = score;
}

std::int64_t PlayRecorder::totalScore() const { return SaturatingAdd(bankedScore_, currentScore_); }

std::int64_t PlayRecorder::bestGameScore() const { return std::max(bestScore_, currentScore_); }

double PlayRecorder::FrameSecondsQuantile(double q) const {
    if (frameSeconds_.empty()) return 0.0;
    std::vector<float> sorted(frameSeconds_);
    const double clamped = std::clamp(q, 0.0, 1.0);
    // Nearest rank: the smallest time with at least q of the frames at or below it.
    auto rank = static_cast<std::size_t>(std::ceil(clamped * static_cast<double>(sorted.size())));
    rank = std::clamp<std::size_t>(rank, 1, sorted.size());
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank - 1), sorted.end());
    return sorted[rank - 1];
}

}  // namespace sim
