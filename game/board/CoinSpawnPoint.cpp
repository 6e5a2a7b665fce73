/*
 * Swaps a marker for a pooled coin in Awake: the coin gets the marker's look and place through
 * SetInitialValues, then the marker is destroyed. The coin stays hidden until Initialize is called
 * on it.
 */
#include "game/board/CoinSpawnPoint.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "game/board/Coin2d.h"

namespace orvane {

CoinSpawnPoint::CoinSpawnPoint() { callbackFlags_ = 0; }

void CoinSpawnPoint::Awake() {
    VantorBehaviour2D::Awake();
    Coin2d* coin = Coin2d::TakeFromPool(IsRedCoin, transform()->parent(), gameObject()->layer());
    if (!coin) {
        engine::Log::Warning("CoinSpawnPoint: no coin to place at " + gameObject()->name());
        // The marker stays in the scene when there is no coin to replace it.
        return;
    }
    engine::GameObject* coinObject = coin->gameObject();
    // Without a marker sprite the coin keeps the look its template gives it.
    int order = 0;
    int layer = 0;
    if (engine::SpriteRenderer* marker = spriteRenderer()) {
        order = marker->sortingOrder();
        layer = marker->sortingLayerID();
    } else if (engine::SpriteRenderer* own = coinObject->GetComponent<engine::SpriteRenderer>()) {
        order = own->sortingOrder();
        layer = own->sortingLayerID();
    }
    // The local scale can be passed on as it is because the coin now has the same parent as the
    // marker.
    coin->SetInitialValues(transform()->position(), order, transform()->localScale(), layer, IsRedCoin);
    engine::Destroy(gameObject());
}

}  // namespace orvane
