#pragma once
// The board's shooting targets and the worm that comes out when a set is
// down. So far it has the registry and counts the mission cycle reads, the
// boss-fight flag and sending the worm away.

#include <vector>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class ShootingTarget;

class ShootingTargetGroup : public VantorBehaviour2D {
public:
    static engine::Ref<ShootingTargetGroup> Instance;
    // From the payment of a finished target set until the payment of the worm.
    static bool IsFightingBoss;
    // Targets still up, or 1 while the worm lives ("{0} targets left").
    static int CurrentTargets;

    // Set when the last target falls; target hits are ignored while it is.
    bool ActivatingNextGroup = false;

    void RegisterNewTarget(ShootingTarget* target);
    // Only while a boss fight runs: when a worm object exists, a random
    // gameplay theme starts and the worm object is destroyed.
    void DespawnWorm();
    // The worm object of the current fight (set by whoever spawns it).
    void SetCurrentWorm(engine::GameObject* worm);
    engine::GameObject* GetCurrentWorm() const;
    int TotalTargets() const { return _totalTargets; }
    int ActiveTargets() const { return _activeTargets; }

    void Awake() override;

    static void ResetStatics();

private:
    std::vector<engine::Ref<ShootingTarget>> _targets;
    int _totalTargets = 0;
    int _activeTargets = 0;
    engine::Ref<engine::GameObject> _currentWorm;
};

}  // namespace orvane
