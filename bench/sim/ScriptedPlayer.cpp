#include "bench/sim/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

using engine::TouchPhase;
using engine::Vector2;

// Where the flipper fingers rest, as fractions of the screen: low on each half.
constexpr Vector2 kLeftHold{0.18f, 0.22f};
constexpr Vector2 kRightHold{0.82f, 0.22f};

// Reaction and hold times of a flip, in seconds.
constexpr double kReactionMax = 0.05;
constexpr double kFlipHoldMin = 0.12;
constexpr double kFlipHoldMax = 0.40;
constexpr double kFlipRest = 0.05;
// How far ahead a ball's path is checked against the bar.
constexpr float kLookAhead = 0.06f;
// A ball rising faster than this is leaving the flipper, not arriving.
constexpr float kRisingSpeed = 3.0f;
// A ball resting on a raised flipper (or on its pivot) is not flipped at:
// flipping again and again only holds it there. The player lets it roll
// down the flipper first and flips as it comes, as a player would.
constexpr float kRestingSpeed = 0.5f;

// The launcher: thinking time once armed, charge times (the gauge passes its
// minimum after about 0.3 s and is full at 0.8 s), and the aiming drag.
constexpr double kThinkMin = 0.2;
constexpr double kThinkMax = 1.0;
constexpr double kShortChargeChance = 0.1;
constexpr double kAimAfter = 0.35;
constexpr int kAimFramesMax = 10;
constexpr float kAimPixelsPerFrame = 30.0f;

// Buttons: a look before the first tap, then taps a while apart; after this
// many the menus' operation is asked for instead.
constexpr double kButtonLookMin = 0.4;
constexpr double kButtonLookMax = 1.2;
constexpr double kButtonRetry = 1.5;
constexpr int kButtonTaps = 3;
constexpr double kFallbackRetry = 3.0;

// Soak: gaps between random touches, their hold times, and pauses.
constexpr double kSoakGapMin = 0.1;
constexpr double kSoakGapMax = 2.0;
constexpr double kSoakHoldMin = 0.03;
constexpr double kSoakHoldMax = 1.5;
constexpr double kSoakLongHoldChance = 0.15;
constexpr double kSoakLongHoldMax = 6.0;
constexpr double kSoakCancelChance = 0.05;
constexpr float kSoakMovePixels = 25.0f;
constexpr double kPauseGapMin = 10.0;
constexpr double kPauseGapMax = 45.0;
constexpr double kPauseLengthMin = 0.5;
constexpr double kPauseLengthMax = 4.0;
// A pause the player did not make is lifted after this long.
constexpr double kForeignPauseLimit = 8.0;

Vector2 OnScreen(Vector2 fraction, Vector2 screen) { return {fraction.x * screen.x, fraction.y * screen.y}; }

}  // namespace

ScriptedPlayer::ScriptedPlayer(std::uint64_t seed, bool soak) : random_(seed ^ 0x6f7276616e652d70ull), soak_(soak) {
    if (soak_) {
        nextSoakTouch_ = Uniform(kSoakGapMin, kSoakGapMax);
        nextPause_ = Uniform(kPauseGapMin, kPauseGapMax);
    }
}

Vector2 ScriptedPlayer::Clamp(Vector2 p, Vector2 screen) const {
    return {std::clamp(p.x, 0.0f, screen.x - 1.0f), std::clamp(p.y, 0.0f, screen.y - 1.0f)};
}

float ScriptedPlayer::AlongFlipper(Vector2 p, const FlipperView& flipper) {
    const float span = std::fabs(flipper.tip.x - flipper.pivot.x);
    if (span <= 0.0f) return 1.0f;
    return std::min(std::fabs(p.x - flipper.pivot.x) / span, 1.0f);
}

float ScriptedPlayer::DistanceToBar(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + t * ab));
}

bool ScriptedPlayer::BallNearFlipper(const TableView& view, const FlipperView& flipper) {
    if (!flipper.present) return false;
    for (const BallSample& ball : view.balls) {
        if (ball.held || ball.velocity.y > kRisingSpeed) continue;
        if (glm::dot(ball.velocity, ball.velocity) < kRestingSpeed * kRestingSpeed) continue;
        const Vector2 ahead = ball.position + ball.velocity * kLookAhead;
        if (DistanceToBar(ball.position, flipper.pivot, flipper.tip) <= kFlipReach ||
            DistanceToBar(ahead, flipper.pivot, flipper.tip) <= kFlipReach)
            return true;
    }
    return false;
}

void ScriptedPlayer::Decide(const TableView& view, PlayerActions& out) {
    out.Clear();
    Buttons(view, out);
    Flippers(view, out);
    Launcher(view, out);
    if (soak_) {
        SoakTouches(view, out);
        SoakPauses(view, out);
    }
}

// ---- Flippers --------------------------------------------------------------

void ScriptedPlayer::Flippers(const TableView& view, PlayerActions& out) {
    Flipper(view, view.left, left_, kLeftFinger, OnScreen(kLeftHold, view.screen), out);
    Flipper(view, view.right, right_, kRightFinger, OnScreen(kRightHold, view.screen), out);
}

void ScriptedPlayer::Flipper(const TableView& view, const FlipperView& flipper, FlipperHand& hand, int fingerId,
                             Vector2 at, PlayerActions& out) {
    Finger& f = hand.finger;
    // Holding: lift when the hold is over, or, holding a catch, once the
    // ball lies in the cradle by the pivot.
    if (f.down) {
        if (hand.catching && (BallCradled(view, flipper) || !BallComing(view, flipper))) f.releaseAt = view.time;
        if (view.time < f.releaseAt) return;
        out.touches.push_back({fingerId, TouchPhase::Ended, f.position});
        f.down = false;
        hand.readyAt = view.time + kFlipRest;
        if (hand.catching) {
            // The ball drops from the cradle and rolls down to the point aimed from.
            hand.catching = false;
            hand.willCatch = false;
            hand.restingSince = -1.0;
        }
        return;
    }
    // A ball coming: react after a moment.
    if (hand.pressAt < 0.0) {
        if (view.time >= hand.readyAt) {
            const Move move = WantsFlip(view, flipper, hand);
            if (move != Move::None) {
                hand.pressAt = view.time + Uniform(0.0, kReactionMax);
                hand.pressIsCatch = move == Move::Catch;
            }
        }
        if (hand.pressAt < 0.0 || view.time < hand.pressAt) return;
    } else if (view.time < hand.pressAt) {
        return;
    }
    hand.pressAt = -1.0;
    f.down = true;
    f.position = at;
    if (hand.pressIsCatch) {
        hand.catching = true;
        ++catches_;
        f.releaseAt = view.time + kCatchHoldMax;
    } else {
        hand.aim = -1.0f;
        hand.restingSince = -1.0;
        f.releaseAt = view.time + Uniform(kFlipHoldMin, kFlipHoldMax);
    }
    out.touches.push_back({fingerId, TouchPhase::Began, f.position});
    ++flips_;
}

bool ScriptedPlayer::BallCradled(const TableView& view, const FlipperView& flipper) {
    if (!flipper.present) return false;
    for (const BallSample& ball : view.balls) {
        if (ball.held) continue;
        // The cradle lies over the pivot, between the raised flipper and the inlane guide.
        if (DistanceToBar(ball.position, flipper.pivot, flipper.tip) > kCradleReach) continue;
        if (AlongFlipper(ball.position, flipper) > kCradleFraction) continue;
        // Settling there: rolling slower than this it will not leave the cradle.
        if (glm::dot(ball.velocity, ball.velocity) < kCradledSpeed * kCradledSpeed) return true;
    }
    return false;
}

bool ScriptedPlayer::BallComing(const TableView& view, const FlipperView& flipper) {
    if (!flipper.present) return false;
    return std::any_of(view.balls.begin(), view.balls.end(), [&](const BallSample& ball) {
        return !ball.held && DistanceToBar(ball.position, flipper.pivot, flipper.tip) <= kCatchReach;
    });
}

ScriptedPlayer::Move ScriptedPlayer::WantsFlip(const TableView& view, const FlipperView& flipper, FlipperHand& hand) {
    if (!flipper.present) return Move::None;
    const auto within = [&](const BallSample& ball, float reach) {
        if (ball.held || ball.velocity.y > kRisingSpeed) return false;
        const Vector2 ahead = ball.position + ball.velocity * kLookAhead;
        return DistanceToBar(ball.position, flipper.pivot, flipper.tip) <= reach ||
               DistanceToBar(ahead, flipper.pivot, flipper.tip) <= reach;
    };
    const auto near = [&](const BallSample& ball) { return within(ball, kFlipReach); };
    const auto coming = [&](const BallSample& ball) { return within(ball, kCatchReach); };
    if (!std::any_of(view.balls.begin(), view.balls.end(), coming)) {
        hand.aim = -1.0f;
        hand.restingSince = -1.0;
        return Move::None;
    }
    if (hand.aim < 0.0f) {
        hand.aim = static_cast<float>(Uniform(kAimMin, kAimMax));
        hand.willCatch = Chance(kCatchChance);
    }

    bool resting = false;
    for (const BallSample& ball : view.balls) {
        if (!coming(ball)) continue;
        const float along = AlongFlipper(ball.position, flipper);
        // Falling towards the flipper beyond the point aimed from: raise it
        // early so the ball lands on it and rolls back to the cradle.
        if (!near(ball)) {
            // Only a ball dropping on to the flipper from above, not one
            // flying past it.
            const bool dropping = ball.velocity.y < -kCatchFallSpeed &&
                                  std::fabs(ball.velocity.x) < std::fabs(ball.velocity.y) &&
                                  ball.position.y > std::max(flipper.pivot.y, flipper.tip.y);
            if (hand.willCatch && dropping && along > hand.aim + kCatchMargin && along < kTipFraction)
                return Move::Catch;
            continue;
        }
        if (glm::dot(ball.velocity, ball.velocity) < kRestingSpeed * kRestingSpeed) {
            resting = true;
            continue;
        }
        // Struck where the player aimed, or before it rolls off the tip.
        const Vector2 ahead = ball.position + ball.velocity * kLookAhead;
        const float farthest = std::max(along, AlongFlipper(ahead, flipper));
        if (farthest >= hand.aim || farthest >= kTipFraction) return Move::Strike;
    }
    if (!resting) {
        hand.restingSince = -1.0;
        return Move::None;
    }
    if (hand.restingSince < 0.0) {
        hand.restingSince = view.time;
        hand.nudgeAfter = Uniform(kNudgeMin, kNudgeMax);
    }
    return view.time - hand.restingSince >= hand.nudgeAfter ? Move::Strike : Move::None;
}

// ---- Launcher ---------------------------------------------------------------

void ScriptedPlayer::Launcher(const TableView& view, PlayerActions& out) {
    LauncherHand& hand = launcher_;
    Finger& f = hand.finger;
    if (f.down) {
        // Aim by dragging once the gauge has passed its minimum, then fire.
        if (view.time >= hand.aimFrom && hand.aimFrames > 0) {
            --hand.aimFrames;
            f.position = Clamp(f.position + Vector2(hand.aimStep, 0.0f), view.screen);
            out.touches.push_back({kLauncherFinger, TouchPhase::Moved, f.position});
        }
        if (view.time < f.releaseAt) return;
        out.touches.push_back({kLauncherFinger, TouchPhase::Ended, f.position});
        f.down = false;
        hand.readyAt = view.time + 0.4;
        return;
    }
    if (!view.launcherArmed || view.time < hand.readyAt) {
        hand.planAt = -1.0;
        return;
    }
    if (hand.planAt < 0.0) {
        hand.planAt = view.time + Uniform(kThinkMin, kThinkMax);
        return;
    }
    if (view.time < hand.planAt) return;

    hand.planAt = -1.0;
    const bool shortCharge = Chance(kShortChargeChance);
    const double hold = shortCharge ? Uniform(0.05, 0.25) : Uniform(0.4, 1.3);
    f.down = true;
    f.position = OnScreen({static_cast<float>(Uniform(0.3, 0.7)), static_cast<float>(Uniform(0.3, 0.55))}, view.screen);
    f.releaseAt = view.time + hold;
    hand.aimFrom = view.time + kAimAfter;
    hand.aimFrames = static_cast<int>(Uniform(0.0, kAimFramesMax + 1.0));
    hand.aimStep = static_cast<float>(Uniform(-kAimPixelsPerFrame, kAimPixelsPerFrame));
    out.touches.push_back({kLauncherFinger, TouchPhase::Began, f.position});
    ++launchAttempts_;
    if (shortCharge) ++shortCharges_;
}

// ---- Buttons ----------------------------------------------------------------

void ScriptedPlayer::Buttons(const TableView& view, PlayerActions& out) {
    // A tap lifts on the frame after it touched, like a quick finger.
    if (tapDown_) {
        out.touches.push_back({kTapFinger, TouchPhase::Ended, tapAt_});
        tapDown_ = false;
        return;
    }
    Button(view, view.waitingForStart, view.startButton, MenuRequest::Play, start_, out);
    Button(view, view.gameOver, view.restartButton, MenuRequest::Restart, restart_, out);
    Button(view, view.badgePopUp, view.badgeButton, MenuRequest::CloseBadge, badge_, out);
}

void ScriptedPlayer::Button(const TableView& view, bool waiting, const ButtonView& button, MenuRequest fallback,
                            ButtonHand& hand, PlayerActions& out) {
    if (!waiting) {
        hand = ButtonHand{};
        return;
    }
    if (hand.seenAt < 0.0) {
        hand.seenAt = view.time;
        hand.delay = Uniform(kButtonLookMin, kButtonLookMax);
    }
    if (view.time < hand.seenAt + hand.delay || tapDown_) return;
    if (view.time < hand.lastTap + kButtonRetry) return;

    if (button.present && hand.taps < kButtonTaps) {
        ++hand.taps;
        hand.lastTap = view.time;
        tapDown_ = true;
        tapAt_ = button.screen;
        out.touches.push_back({kTapFinger, TouchPhase::Began, tapAt_});
        ++buttonTaps_;
        return;
    }
    if (out.menu != MenuRequest::None || view.time < hand.lastFallback + kFallbackRetry) return;
    hand.lastFallback = view.time;
    out.menu = fallback;
    ++menuFallbacks_;
}

// ---- Soak -------------------------------------------------------------------

void ScriptedPlayer::SoakTouches(const TableView& view, PlayerActions& out) {
    for (int i = 0; i < kSoakFingers; ++i) {
        SoakFinger& s = soakFingers_[static_cast<std::size_t>(i)];
        Finger& f = s.finger;
        if (!f.down) continue;
        const int id = kFirstSoakFinger + i;
        if (view.time >= f.releaseAt) {
            out.touches.push_back({id, Chance(kSoakCancelChance) ? TouchPhase::Canceled : TouchPhase::Ended, f.position});
            f.down = false;
            continue;
        }
        if (s.moves) {
            const Vector2 step{static_cast<float>(Uniform(-kSoakMovePixels, kSoakMovePixels)),
                               static_cast<float>(Uniform(-kSoakMovePixels, kSoakMovePixels))};
            f.position = Clamp(f.position + step, view.screen);
            out.touches.push_back({id, TouchPhase::Moved, f.position});
        }
    }

    if (view.time < nextSoakTouch_) return;
    nextSoakTouch_ = view.time + Uniform(kSoakGapMin, kSoakGapMax);
    for (int i = 0; i < kSoakFingers; ++i) {
        SoakFinger& s = soakFingers_[static_cast<std::size_t>(i)];
        if (s.finger.down) continue;
        s.finger.down = true;
        s.finger.position = Clamp({static_cast<float>(Uniform(0.0, view.screen.x)),
                                   static_cast<float>(Uniform(0.0, view.screen.y))},
                                  view.screen);
        s.finger.releaseAt = view.time + (Chance(kSoakLongHoldChance) ? Uniform(kSoakHoldMax, kSoakLongHoldMax)
                                                                        : Uniform(kSoakHoldMin, kSoakHoldMax));
        s.moves = Chance(0.5);
        out.touches.push_back({kFirstSoakFinger + i, TouchPhase::Began, s.finger.position});
        ++randomTouches_;
        return;
    }
}

void ScriptedPlayer::SoakPauses(const TableView& view, PlayerActions& out) {
    if (out.menu != MenuRequest::None) return;

    // Something else paused the game (a stray touch, a pop-up): play on.
    if (!pausing_ && view.paused) {
        if (pausedSince_ < 0.0) pausedSince_ = view.time;
        if (view.time - pausedSince_ >= kForeignPauseLimit) {
            out.menu = MenuRequest::Resume;
            pausedSince_ = view.time;
        }
        return;
    }
    pausedSince_ = -1.0;

    if (pausing_) {
        if (view.time < resumeAt_) return;
        pausing_ = false;
        nextPause_ = view.time + Uniform(kPauseGapMin, kPauseGapMax);
        if (view.paused) out.menu = pauseByKey_ ? MenuRequest::BackKey : MenuRequest::Resume;
        return;
    }
    if (!view.inPlay || view.paused || view.time < nextPause_) return;
    pausing_ = true;
    pauseByKey_ = !pauseByKey_;
    resumeAt_ = view.time + Uniform(kPauseLengthMin, kPauseLengthMax);
    out.menu = pauseByKey_ ? MenuRequest::BackKey : MenuRequest::Pause;
    ++pauses_;
}

}  // namespace sim
