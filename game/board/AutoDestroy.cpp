/*
 * Books Die by name when switched on and withdraws it when switched off.
 */
#include "game/board/AutoDestroy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace orvane {

AutoDestroy::AutoDestroy() { callbackFlags_ = 0; }

void AutoDestroy::OnEnable() { Invoke("Die", lifeTime); }

// Without this, an object switched on again could be ended early by its previous countdown.
void AutoDestroy::OnDisable() { CancelInvoke("Die"); }

void AutoDestroy::Die() {
    if (JustDisable) {
        gameObject()->SetActive(false);
    } else {
        engine::Destroy(gameObject());
    }
}

const engine::MethodTable* AutoDestroy::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<AutoDestroy>({{"Die", &AutoDestroy::Die}});
    return &table;
}

}  // namespace orvane
