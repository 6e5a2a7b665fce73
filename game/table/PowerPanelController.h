#pragma once
// The power-up panel: holds the board's saver references and turns a spawned
// ball's saver power-up into a fresh saver.

#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class PowerPanelController : public VantorBehaviour2D {
public:
    static engine::Ref<PowerPanelController> Instance;
    // The saver root; activating it raises the saver, deactivating it removes it at once.
    static engine::Ref<engine::GameObject> SaverBallRoot;
    // The root's child "SaverBall"; its being active is what the claws show.
    static engine::Ref<engine::GameObject> SaverBall;
    static void ResetStatics();

    // Only the saver power-up does anything; infiniteTime has no effect.
    void ConvertToSpecialBall(GlobalDeclarations::PowerUps selectedPowerUp, bool infiniteTime);

    void Awake() override;
};

}  // namespace orvane
