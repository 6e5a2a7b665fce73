/*
 * Chooses between an entry's picture and its lock once, in Start, so a level unlocked later does
 * not change an entry that has already started.
 */
#include "game/meta/RidarudEntryEnabler.h"

#include "game/meta/LevelsMap.h"
#include "game/meta/StoreTabBase.h"

namespace orvane {

void RidarudEntryEnabler::Start() {
    // The bound is inclusive: with EnableAtLevel 5, a highest unlocked level of 4 shows the lock
    // and 5 shows the picture.
    const bool unlocked = LevelsMap::GetMaxUnlockedLevel() >= EnableAtLevel;
    StoreTabBase::SetChildActive(gameObject(), "ItemBg", unlocked);
    StoreTabBase::SetChildActive(gameObject(), "LockIcon", !unlocked);
}

}  // namespace orvane
