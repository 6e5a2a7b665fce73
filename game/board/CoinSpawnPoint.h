#pragma once
// Marks where a coin lies. When it wakes it takes a coin from the effect
// pool, puts it under its own parent with its own drawing order, layer and
// scale, and removes itself; the coin waits there for its block.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class CoinSpawnPoint : public VantorBehaviour2D {
public:
    CoinSpawnPoint();

    // Which coin to take: red (worth ten) or yellow (worth one).
    bool IsRedCoin = false;

    void Awake() override;
};

}  // namespace orvane
