#pragma once
// What the scripted player sees of the game in one frame, and what it does
// back: touches on the screen (the way a finger would) and, where a player
// would press a menu button the simulator cannot find, the menus' operation.

#include <cstdint>
#include <span>
#include <vector>

#include "bench/sim/BallSample.h"
#include "engine/input/Touch.h"
#include "engine/scene/Math.h"

namespace sim {

// A flipper as a bar in world units, from its pivot to its tip.
struct FlipperView {
    bool present = false;
    engine::Vector2 pivot{0.0f};
    engine::Vector2 tip{0.0f};
};

// A button on screen, at its centre in screen pixels (origin bottom-left).
struct ButtonView {
    bool present = false;
    engine::Vector2 screen{0.0f};
};

struct TableView {
    double time = 0.0;                    // simulated real seconds since the run began
    engine::Vector2 screen{540.0f, 960.0f};  // screen size in pixels
    std::span<const BallSample> balls;
    FlipperView left;
    FlipperView right;
    // The launcher waits for a finger to start its charge.
    bool launcherArmed = false;
    // The menus wait for play to be pressed, and the button that does it.
    bool waitingForStart = false;
    ButtonView startButton;
    // The game is over and its panel is up, with its restart button.
    bool gameOver = false;
    ButtonView restartButton;
    // A mission raised a badge: its pop-up holds the game until its button.
    bool badgePopUp = false;
    ButtonView badgeButton;
    // A game is under way (pausing makes sense), and whether it is paused.
    bool inPlay = false;
    bool paused = false;
};

enum class MenuRequest : std::uint8_t { None, Play, Restart, Pause, Resume, BackKey, CloseBadge };

struct TouchCommand {
    int finger = 0;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    engine::Vector2 position{0.0f};
};

struct PlayerActions {
    std::vector<TouchCommand> touches;
    MenuRequest menu = MenuRequest::None;
    void Clear() {
        touches.clear();
        menu = MenuRequest::None;
    }
};

}  // namespace sim
