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

    // The highest unlocked level: the largest level of the level table whose
    // previous level has stored stars, 1 when none has. It is read from the
    // stored stars alone, so the store and the loadout unlock the same way in
    // every scene, with or without level buttons loaded.
    static int GetMaxUnlockedLevel();
    // Replaces the answer of GetMaxUnlockedLevel (0 gives the stored answer
    // back): for checking the unlocks beyond the levels that exist.
    static void OverrideMaxUnlockedLevel(int level);
    // A won level keeps the better of its stored stars and one star
    // ("Level.{0:000}.StarsCount"); numbers below 1 are refused with a log line.
    static void CompleteLevel(int number);
    static std::string StarsCountKey(int number);

    void Awake() override;

    static void ResetStatics();
};

}  // namespace orvane
