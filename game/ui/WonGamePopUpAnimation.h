#pragma once
// The animation-event hook of the mission-complete panel's clips.

#include "game/ui/PopUpAnimationBase.h"

namespace orvane {

class WonGamePopUpAnimation : public PopUpAnimationBase {};

}  // namespace orvane
