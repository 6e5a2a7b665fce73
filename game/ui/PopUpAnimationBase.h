#pragma once
// The animation-event hook on a pop-up's animated object: its opening and
// closing clips call EnterMenu and ExitMenu, which play the swoosh. A panel
// whose LevelPanelManager also plays it sets one of the two PlaySounds off.

#include "engine/scene/MethodTable.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class PopUpAnimationBase : public VantorBehaviour2D {
public:
    bool PlaySounds = true;

    void EnterMenu();
    void ExitMenu();

    const engine::MethodTable* Methods() const override;

protected:
    PopUpAnimationBase() { callbackFlags_ = 0; }
};

}  // namespace orvane
