#pragma once
// The simulator's player. Each frame it looks at the table (TableView) and
// answers with touches, the way fingers on a phone would:
//
// - a flipper half is held for a moment when a free ball on that flipper's
//   bar reaches the point the player aims from, after a short reaction time.
//   Each ball that comes is given its own point along the flipper, so some
//   are struck early (near the pivot, sent to the flipper's own side) and
//   some late (near the tip, sent across): the shots spread over the table.
//   A ball falling towards the flipper beyond that point is, now and then,
//   caught: the flipper goes up before it lands, the ball rolls back to the
//   cradle by the pivot, and the player lets it drop and roll down to the
//   point aimed from. A ball at rest on the flipper or its pivot is left to roll down first
//   (flipping at it only holds it there); one that stays put for a few
//   seconds is flipped anyway, to roll it on;
// - the launcher, once armed, gets a finger that holds for a random charge
//   (now and then too short, so the refusal path plays too), drags sideways
//   to aim and lifts to fire;
// - the start and restart buttons are tapped where they stand on screen;
//   so is the badge pop-up's button when a mission raises a badge;
//   when a button cannot be found or does not answer, the player asks the
//   simulator for the menus' own operation instead;
// - with soak on, fingers land anywhere on the screen at random, move and
//   lift or cancel, and the game is paused and resumed now and then (through
//   the menus' pause operation and through the back key, in turn).
//
// Its random numbers come from its own generator, seeded from the run's seed,
// so the player is the same from run to run and never draws from the game's.

#include <array>
#include <cstdint>

#include "bench/sim/SimRandom.h"
#include "bench/sim/TableView.h"

namespace sim {

class ScriptedPlayer {
public:
    // Finger ids the player uses; the soak fingers follow the fixed ones.
    static constexpr int kLeftFinger = 0;
    static constexpr int kRightFinger = 1;
    static constexpr int kLauncherFinger = 2;
    static constexpr int kTapFinger = 3;
    static constexpr int kFirstSoakFinger = 4;
    static constexpr int kSoakFingers = 4;

    // How close (world units, centre to bar) a ball must come for a flip.
    static constexpr float kFlipReach = 1.2f;

    ScriptedPlayer(std::uint64_t seed, bool soak);

    // This frame's touches and menu request; `out` is cleared first.
    void Decide(const TableView& view, PlayerActions& out);

    std::int64_t flips() const { return flips_; }
    // Flips that raised a flipper early to catch a falling ball.
    std::int64_t catches() const { return catches_; }
    std::int64_t launchAttempts() const { return launchAttempts_; }
    std::int64_t shortCharges() const { return shortCharges_; }
    std::int64_t buttonTaps() const { return buttonTaps_; }
    std::int64_t menuFallbacks() const { return menuFallbacks_; }
    std::int64_t randomTouches() const { return randomTouches_; }
    std::int64_t pauses() const { return pauses_; }

    // The distance from a point to the bar from a to b.
    static float DistanceToBar(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);
    // A free ball on or heading for the flipper's bar, not flying off it.
    static bool BallNearFlipper(const TableView& view, const FlipperView& flipper);
    // How far along the flipper a point lies, by x: 0 at the pivot, 1 at the tip.
    static float AlongFlipper(engine::Vector2 p, const FlipperView& flipper);

    // Where along the flipper the player aims from (drawn for each ball that
    // comes), and past which it always flips: the ball is about to leave.
    static constexpr float kAimMin = 0.2f;
    static constexpr float kAimMax = 0.9f;
    static constexpr float kTipFraction = 0.9f;
    // Catching: how far from the bar a falling ball is seen coming, how fast
    // it must fall, how far beyond the aim it must be, how often the player
    // catches, where the cradle ends and the longest hold of a catch.
    static constexpr float kCatchReach = 2.6f;
    static constexpr float kCatchFallSpeed = 2.0f;
    static constexpr float kCatchMargin = 0.15f;
    static constexpr double kCatchChance = 0.5;
    static constexpr float kCradleFraction = 0.3f;
    static constexpr float kCradledSpeed = 1.5f;
    static constexpr float kCradleReach = 1.6f;
    static constexpr double kCatchHoldMax = 3.5;
    // A ball resting near a flipper this long is flipped at to roll it on.
    static constexpr double kNudgeMin = 2.0;
    static constexpr double kNudgeMax = 4.0;

private:
    struct Finger {
        bool down = false;
        engine::Vector2 position{0.0f};
        double releaseAt = 0.0;
    };
    struct FlipperHand {
        Finger finger;
        double pressAt = -1.0;  // a reaction under way
        double readyAt = 0.0;
        float aim = -1.0f;            // the point aimed from, while a ball is near
        bool willCatch = false;       // this ball is to be caught first
        bool pressIsCatch = false;    // the press under way raises the flipper to catch
        bool catching = false;        // held up for a catch
        double restingSince = -1.0;   // a ball has rested near the flipper since
        double nudgeAfter = 0.0;
    };
    enum class Move { None, Strike, Catch };
    // What this frame's view calls for on this flipper.
    Move WantsFlip(const TableView& view, const FlipperView& flipper, FlipperHand& hand);
    // A ball lies (or settles) in the cradle by the flipper's pivot.
    static bool BallCradled(const TableView& view, const FlipperView& flipper);
    // Some free ball is still near enough to the flipper to land on it.
    static bool BallComing(const TableView& view, const FlipperView& flipper);
    struct LauncherHand {
        Finger finger;
        double planAt = -1.0;   // when the armed launcher gets the finger
        double readyAt = 0.0;
        double aimFrom = 0.0;
        int aimFrames = 0;
        float aimStep = 0.0f;
    };
    struct ButtonHand {
        double seenAt = -1.0;
        double delay = 0.0;
        int taps = 0;
        double lastTap = -1e9;
        double lastFallback = -1e9;
    };
    struct SoakFinger {
        Finger finger;
        bool moves = false;
    };

    double Uniform(double lo, double hi) { return random_.Uniform(lo, hi); }
    bool Chance(double p) { return random_.Chance(p); }
    engine::Vector2 Clamp(engine::Vector2 p, engine::Vector2 screen) const;

    void Flippers(const TableView& view, PlayerActions& out);
    void Flipper(const TableView& view, const FlipperView& flipper, FlipperHand& hand, int fingerId,
                 engine::Vector2 at, PlayerActions& out);
    void Launcher(const TableView& view, PlayerActions& out);
    void Buttons(const TableView& view, PlayerActions& out);
    void Button(const TableView& view, bool waiting, const ButtonView& button, MenuRequest fallback,
                ButtonHand& hand, PlayerActions& out);
    void SoakTouches(const TableView& view, PlayerActions& out);
    void SoakPauses(const TableView& view, PlayerActions& out);

    SimRandom random_;
    bool soak_;

    FlipperHand left_;
    FlipperHand right_;
    LauncherHand launcher_;
    ButtonHand start_;
    ButtonHand restart_;
    ButtonHand badge_;
    bool tapDown_ = false;
    engine::Vector2 tapAt_{0.0f};
    std::array<SoakFinger, kSoakFingers> soakFingers_{};
    double nextSoakTouch_ = 0.0;
    double nextPause_ = 0.0;
    bool pausing_ = false;
    bool pauseByKey_ = false;
    double resumeAt_ = 0.0;
    double pausedSince_ = -1.0;

    std::int64_t flips_ = 0;
    std::int64_t catches_ = 0;
    std::int64_t launchAttempts_ = 0;
    std::int64_t shortCharges_ = 0;
    std::int64_t buttonTaps_ = 0;
    std::int64_t menuFallbacks_ = 0;
    std::int64_t randomTouches_ = 0;
    std::int64_t pauses_ = 0;
};

}  // namespace sim
