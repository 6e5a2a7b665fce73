#pragma once
// A shooting target of the board. The colour state of all targets is shared;
// the board state manager writes it with the board's colour level.

#include <string>

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class ShootingTarget : public VantorBehaviour2D {
public:
    // The shared colour state. Setting it also sets the shared colour name:
    // 0 "green", 1 "yellow", 2 "pink", 3 "blue", any other value "blue".
    static int GetAnimationState() { return _animationState; }
    static void SetAnimationState(int value);
    // Empty until the state is first set.
    static const std::string& AnimationColorName() { return _animationColorName; }

    // 2 above 30, 1 above 15, else 0.
    static int GetIndexByMagnitude(float magnitude);

    static void ResetStatics();

private:
    static int _animationState;
    static std::string _animationColorName;
};

}  // namespace orvane
