#pragma once
// The two sub-tabs of the Ridarud catalogue: power balls and special balls.

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class RidarudTabbedMenu : public VantorBehaviour2D {
public:
    RidarudTabbedMenu() { callbackFlags_ = 0; }

    engine::Ref<engine::GameObject> PowerBallsTab;
    engine::Ref<engine::GameObject> SpecialBallsTab;
    engine::Ref<engine::GameObject> PowerBallsActiveTab;
    engine::Ref<engine::GameObject> SpecialBallsActiveTab;

    // Bound to the sub-tab buttons.
    void EnablePowerBallsTab();
    void EnableSpecialBallsTab();
    const engine::MethodTable* Methods() const override;

private:
    void Show(bool powerBalls);
};

}  // namespace orvane
