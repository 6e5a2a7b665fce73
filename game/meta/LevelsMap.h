#pragma once
// The levels map's controller. Only what the pop-ups ask of it lives here so
// far: whether a map is loaded, and the flag a level panel sets while it is
// up.

#include <string>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class LevelsMap : public VantorBehaviour2D {
public:
    LevelsMap() { callbackFlags_ = 0; }

    static engine::Ref<LevelsMap> Instance;
    // Set by a pop-up panel when it fills; the map's buttons read it.
    static bool IsLevelPanelOpen;

    // A won level keeps the better of its stored stars and one star
    // ("Level.{0:000}.StarsCount"); numbers below 1 are refused with a log line.
    static void CompleteLevel(int number);
    static std::string StarsCountKey(int number);

    void Awake() override;

    static void ResetStatics();
};

}  // namespace orvane
