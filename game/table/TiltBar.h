#pragma once
// The cool-down of the player's tilt: not ready from the board's first frame
// until TiltReadyTime of game time later, and again for that long after each
// use. The tilt itself belongs to the board menus' tilt button.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class TiltBar : public VantorBehaviour2D {
public:
    static engine::Ref<TiltBar> Instance;
    static void ResetStatics();

    void UseTilt();
    bool IsTiltReady() const { return _tiltReady; }
    // Fills the bar from 0 to 1 over TiltReadyTime. A new call starts a new
    // fill and leaves an earlier one running.
    void LoadBar();
    // Ready once the fill has reached 1.
    void TweenOnUpdateCallBack(float newValue);

    void Awake() override;
    void Start() override;

protected:
    bool _tiltReady = false;
};

}  // namespace orvane
