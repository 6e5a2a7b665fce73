#pragma once
// The board's drop targets and the worm that follows each finished set: a
// set rises, the ball knocks it down target by target, the set is paid and
// the worm comes; when the worm dies it is paid, the targets level rises and
// a larger set rises. Every step runs as a delayed call on this object, in
// game time, so the cycle stands still while the game is paused.

#include <string>
#include <vector>

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class ShootingTarget;

class ShootingTargetGroup : public VantorBehaviour2D {
public:
    ShootingTargetGroup();

    static engine::Ref<ShootingTargetGroup> Instance;
    // From the payment of a finished target set until the payment of the worm.
    static bool IsFightingBoss;
    // Targets still up, or 1 while the worm lives ("{0} targets left").
    static int CurrentTargets;

    // Set when the last target falls; target hits are ignored while it is.
    bool ActivatingNextGroup = false;

    void RegisterNewTarget(ShootingTarget* target);
    // One target, or the worm, is down.
    void NotifyTargetDown();
    // A ball in a spawn zone: brings the worm back during the fight.
    void SpawnWorm();
    // Only while a boss fight runs and the worm is not dying: when a worm
    // object exists, a random gameplay theme starts and the worm is destroyed.
    void DespawnWorm();

    // By name, in game time.
    void ResetGroup();
    void GroupActivated();
    void FinishGroup();
    void ActivateBoss();
    void ShowWormMission();

    // The set size at a targets level: 7 a level, at most 28.
    static int SetSize(int targetsLevel);

    // The worm object of the current fight (kept by ActivateBoss; tests may set it).
    void SetCurrentWorm(engine::GameObject* worm);
    engine::GameObject* GetCurrentWorm() const;
    int TotalTargets() const { return _totalTargets; }
    int ActiveTargets() const { return _activeTargets; }
    const std::vector<engine::Ref<ShootingTarget>>& Targets() const { return _targets; }

    void Awake() override;
    void Start() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    void FinishTargetSet();
    void FinishWorm();
    void SetRemainingLabel(const std::string& text);

    std::vector<engine::Ref<ShootingTarget>> _targets;
    int _totalTargets = 0;
    int _activeTargets = 0;
    engine::Ref<engine::GameObject> _currentWorm;
};

}  // namespace orvane
