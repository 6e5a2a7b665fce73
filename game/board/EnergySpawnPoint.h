#pragma once
// Marks where an energy atom lies. 2 to 3 s after it wakes it takes an atom
// from the effect pool, puts it under its own parent with its own drawing
// order and layer, and removes itself.

#include "engine/scene/MethodTable.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class EnergySpawnPoint : public VantorBehaviour2D {
public:
    EnergySpawnPoint();

    // The delayed call "Spawn".
    void Spawn();

    void Awake() override;
    const engine::MethodTable* Methods() const override;
};

}  // namespace orvane
