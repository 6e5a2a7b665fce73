#pragma once
// The animation-event hook of the pause panel's clips.

#include "game/ui/PopUpAnimationBase.h"

namespace orvane {

class PausePopUpAnimation : public PopUpAnimationBase {};

}  // namespace orvane
