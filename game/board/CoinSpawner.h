#pragma once
// Drops coins made from its own template (not from the pool) around its
// position; driven by the scene through the named call "SpawnCoin".

#include "engine/scene/MethodTable.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
struct Template;
}  // namespace engine

namespace orvane {

class CoinSpawner : public VantorBehaviour2D {
public:
    CoinSpawner();

    // The coin to create; nothing is created without one.
    const engine::Template* CoinPrefab = nullptr;
    // Horizontal spread either side of the spawner.
    float XDelta = 0.0f;

    // Creates one coin, with no parent and no rotation; nothing without a template.
    void SpawnCoin();

    void OnEnable() override;
    void OnDisable() override;
    const engine::MethodTable* Methods() const override;
};

}  // namespace orvane
