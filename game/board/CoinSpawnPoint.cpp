#include "game/board/CoinSpawnPoint.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "game/board/Coin2d.h"
#include "game/core/VantorPoolManager.h"

namespace orvane {

CoinSpawnPoint::CoinSpawnPoint() { callbackFlags_ = 0; }

void CoinSpawnPoint::Awake() {
    VantorBehaviour2D::Awake();
    engine::GameObject* coinObject = IsRedCoin ? VantorPoolManager::GetRedCoin() : VantorPoolManager::GetCoin();
    Coin2d* coin = coinObject ? coinObject->GetComponent<Coin2d>() : nullptr;
    if (!coin) {
        engine::Log::Warning("CoinSpawnPoint: no coin to place at " + gameObject()->name());
        return;
    }
    coinObject->SetActive(true);
    coinObject->transform()->SetParent(transform()->parent(), true);
    coinObject->SetLayer(gameObject()->layer());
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
    coin->SetInitialValues(transform()->position(), order, transform()->localScale(), layer, IsRedCoin);
    engine::Destroy(gameObject());
}

}  // namespace orvane
