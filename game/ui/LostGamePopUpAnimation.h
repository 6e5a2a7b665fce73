#pragma once
// The animation-event hook of the game-over panel's clips.

#include "game/ui/PopUpAnimationBase.h"

namespace orvane {

class LostGamePopUpAnimation : public PopUpAnimationBase {};

}  // namespace orvane
