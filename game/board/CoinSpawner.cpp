/*
 * Creates a coin from a template at a random horizontal offset and offers that action to the
 * engine by name through the method table.
 */
#include "game/board/CoinSpawner.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"

namespace orvane {

CoinSpawner::CoinSpawner() { callbackFlags_ = 0; }

void CoinSpawner::SpawnCoin() {
    if (!CoinPrefab) return;
    // With an XDelta of 2 and the spawner at x 5, the coin appears between 3 and 7.
    const engine::Vector3 at = transform()->position() + engine::Vector3(engine::Random::Range(-XDelta, XDelta), 0, 0);
    engine::Instantiate(*CoinPrefab, at, GlobalDeclarations::QUATERNION_IDENTITY);
}

void CoinSpawner::OnEnable() { CancelInvoke("SpawnCoin"); }

// A pending call is dropped, so it cannot create a coin after the spawner is disabled.
void CoinSpawner::OnDisable() { CancelInvoke("SpawnCoin"); }

const engine::MethodTable* CoinSpawner::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<CoinSpawner>({{"SpawnCoin", &CoinSpawner::SpawnCoin}});
    return &table;
}

}  // namespace orvane
