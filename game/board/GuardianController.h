#pragma once
// Counts the worm victories in colour steps and, at the fourth, wakes the
// guardians: they start moving, swap their bumper looks for spinning gloves,
// and the secret mission is completed. The mission manager steps it each time
// the targets are completed.

#include <vector>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvane {

class Guardian;

class GuardianController : public VantorBehaviour2D {
public:
    static engine::Ref<GuardianController> Instance;
    static void ResetStatics();

    // The markers of the four steps, hidden when the controller wakes.
    engine::Ref<engine::GameObject> GreenMode;
    engine::Ref<engine::GameObject> YellowMode;
    engine::Ref<engine::GameObject> RedMode;
    engine::Ref<engine::GameObject> BlueMode;
    // Filled by the guardians on their first frame.
    std::vector<engine::Ref<Guardian>> Guardians;

    GuardianController();

    void Awake() override;

    // One colour step; the fifth and later steps only count.
    void EnableNextMode();
    void EnableGreenMode();
    void EnableYellowMode();
    void EnableRedMode();
    void EnableBlueMode();
    void ActivateBumperMovement();
    // Sets every guardian punching and completes the secret mission.
    void ActivatePunching();

    void AddGuardian(Guardian* guardian);
    int CurrentMode() const { return _currentMode; }

private:
    int _currentMode = 0;
};

}  // namespace orvane
