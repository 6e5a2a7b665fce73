/*
 * Turns per-frame ball samples into stall counts and times. Record matches each sample by id to
 * its entry from the call before, builds the new list in next_ and swaps it into watched_, so
 * absent balls drop out. A stall's seconds stay in the running totals, rebuilt on every Record,
 * until Close moves them to the closed ones; the getters combine both.
 */
#include "bench/sim/StallWatch.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {
constexpr std::size_t kBallCapacity = 64;
}  // namespace

StallWatch::StallWatch() {
    watched_.reserve(kBallCapacity);
    next_.reserve(kBallCapacity);
    records_.reserve(kStallRecords);
}

void StallWatch::Close(Watched& w, double gameTime) {
    // -1 means no stall to end; kUnrecorded still adds to the totals but has no entry in records_
    // to update.
    if (w.record != -1) {
        const double seconds = gameTime - w.anchorTime;
        closedSeconds_ += seconds;
        longestClosed_ = std::max(longestClosed_, seconds);
        if (w.record >= 0) records_[static_cast<std::size_t>(w.record)].seconds = seconds;
    }
    w.record = -1;
}

void StallWatch::Record(std::span<const BallSample> balls, double gameTime) {
    runningSeconds_ = 0.0;
    longestRunning_ = 0.0;
    next_.clear();
    for (const BallSample& ball : balls) {
        auto known = std::find_if(watched_.begin(), watched_.end(), [&](const Watched& w) { return w.id == ball.id; });
        Watched w;
        if (known != watched_.end()) {
            w = *known;
        } else {
            w.id = ball.id;
            w.anchor = ball.position;
            w.anchorTime = gameTime;
        }
        const bool finite = std::isfinite(ball.position.x) && std::isfinite(ball.position.y);
        if (ball.held || !finite) {
            // Held by the game: a running stall ends here, and the next
            // stretch starts where the game lets the ball go.
            Close(w, gameTime);
            w.anchor = ball.position;
            w.anchorTime = gameTime;
            next_.push_back(w);
            continue;
        }
        // Measured from the anchor, not the last sample, so a slow creep also ends the stretch
        // once it adds up to more than the radius.
        if (glm::length(ball.position - w.anchor) > kStallRadius) {
            Close(w, gameTime);
            w.anchor = ball.position;
            w.anchorTime = gameTime;
        } else if (w.record == -1 && gameTime - w.anchorTime >= kStallSeconds) {
            // A new stall, dated from when the ball stopped.
            ++stalls_;
            if (records_.size() < kStallRecords) {
                // The index is the size before the push. A ball at rest from 5 s gets its record
                // at 15 s, with since 5 and seconds set to 10 just below.
                w.record = static_cast<int>(records_.size());
                records_.push_back({ball.id, w.anchorTime, 0.0, w.anchor, ball.layer, ball.scale});
            } else {
                w.record = kUnrecorded;
            }
        }
        if (w.record != -1) {
            const double seconds = gameTime - w.anchorTime;
            runningSeconds_ += seconds;
            longestRunning_ = std::max(longestRunning_, seconds);
            if (w.record >= 0) records_[static_cast<std::size_t>(w.record)].seconds = seconds;
        }
        next_.push_back(w);
    }
    // Balls that left play end their stalls.
    for (Watched& w : watched_) {
        // Balls still sampled carry their stall on in next_; closing them here too would count it
        // twice.
        const bool stillThere = std::any_of(next_.begin(), next_.end(), [&](const Watched& n) { return n.id == w.id; });
        if (!stillThere) Close(w, gameTime);
    }
    watched_.swap(next_);
}

void StallWatch::Forget(double gameTime) {
    for (Watched& w : watched_) Close(w, gameTime);
    watched_.clear();
    // Close has just moved these seconds to the closed totals, so keeping them would count them
    // twice.
    runningSeconds_ = 0.0;
    longestRunning_ = 0.0;
}

double StallWatch::stallSeconds() const { return closedSeconds_ + runningSeconds_; }

double StallWatch::longestStallSeconds() const { return std::max(longestClosed_, longestRunning_); }

std::vector<StallRecord> StallWatch::firstStalls() const { return records_; }

}  // namespace sim
