#pragma once
// The experience block of the pop-up that ends a game. For now it only
// records the points it is given and refreshes the cached player level; the
// experience bar it animates comes with the statistics panel.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class LevelUpBlock : public VantorBehaviour2D {
public:
    LevelUpBlock() { callbackFlags_ = 0; }

    // Saves `score` (the points gained since the panel's previous tally) and
    // returns how long the tally runs, in seconds.
    float AnimateScoreTally(int score);

    // Points given to the last tally (0 before any).
    int LastTalliedScore() const { return _score; }

private:
    int _score = 0;
};

}  // namespace orvane
