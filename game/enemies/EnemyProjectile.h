#pragma once
// An invader's shot: a laser or a bomb. Shots carry the tag
// "ENEMYPROJECTILE"; the game flow controller bursts the bombs in flight at
// the end of a level. So far it has its kind, the freeze contract and the burst.

#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"
#include "game/enemies/IFreezeable.h"

namespace orvane {

class EnemyProjectile : public VantorBehaviour2D, public IFreezeable {
public:
    GlobalDeclarations::EnemyProjectileType ProjectileType = GlobalDeclarations::EnemyProjectileType::Laser;

    // The shot bursts: it leaves play (its object is deactivated).
    void Explode();
    bool IsFrozen() const { return _frozen; }

    void Freeze() override;
    void Unfreeze() override;
    void RegisterWithFreezeManager() override;

    // Registers with the freeze manager.
    void Start() override;

private:
    bool _frozen = false;
};

}  // namespace orvane
