#pragma once
// The objective list of the current board level (the pause panel's list).

#include "game/ui/BasePopUpMissions.h"

namespace orvane {

class PausePopUpMissions : public BasePopUpMissions {
public:
    void SetMissionText() override;
};

}  // namespace orvane
