#pragma once
// The animation-event hook of the level start panel's clips.

#include "game/ui/PopUpAnimationBase.h"

namespace orvane {

class StartGamePopUpAnimation : public PopUpAnimationBase {};

}  // namespace orvane
