#pragma once
// Lowers the screen resolution to 90 % of each side, once per run of the
// game (later scenes keep it), in full screen.
//
// Where the game owns its screen (a phone, or a headless run) that is what
// happens. In a desktop window the window decides the size and whether it
// fills the display, so the player's window is left as it is.

#include "engine/scene/Behaviour.h"

namespace orvane {

class ScreenOrientationSetter : public engine::Behaviour {
public:
    ScreenOrientationSetter();

    void Awake() override;

    static bool resolutionSet() { return _setRes; }
    static void ResetStatics();

private:
    static bool _setRes;
};

}  // namespace orvane
