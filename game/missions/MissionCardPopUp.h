#pragma once
// The mission-card pop-up: the mission kind whose card it shows. The menus
// set it before they open the pop-up.

#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class MissionCardPopUp : public VantorBehaviour2D {
public:
    MissionCardPopUp() { callbackFlags_ = 0; }
    GlobalDeclarations::BadgeType CurrentMission = GlobalDeclarations::BadgeType::None;
};

}  // namespace orvane
