#pragma once
// The class-wide switch of the pause menu: the pause button, the back key and
// the map button act only while it is set. The component on the pause button
// makes its button pressable exactly while the flag is set, checked at once
// and then every second of game time ("CheckIfEnabled").

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Button;
}

namespace orvane {

class PauseMenuEnabled : public VantorBehaviour2D {
public:
    static bool IsPauseMenuEnabled;

    void CheckIfEnabled();

    void Start() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    engine::Ref<engine::Button> _pauseButton;
};

}  // namespace orvane
