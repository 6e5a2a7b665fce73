#pragma once
// The badge pop-up of the board: which badge just rose a level. The board
// menus set it before they open the pop-up; the pop-up's view reads it.

#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class BadgeUnlockedPopUp : public VantorBehaviour2D {
public:
    BadgeUnlockedPopUp() { callbackFlags_ = 0; }
    GlobalDeclarations::BadgeType BadgeType = GlobalDeclarations::BadgeType::None;
};

}  // namespace orvane
