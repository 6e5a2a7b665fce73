#pragma once
// The animation-event hook of the confirm panel's clips.

#include "game/ui/PopUpAnimationBase.h"

namespace orvane {

class CancelConfirmPopUpAnimation : public PopUpAnimationBase {};

}  // namespace orvane
