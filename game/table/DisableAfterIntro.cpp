/*
 * Destroys the listed objects on request, either through Instance or by name through the method
 * table. Empty entries are skipped, and the list itself is not cleared.
 */
#include "game/table/DisableAfterIntro.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace orvane {

engine::Ref<DisableAfterIntro> DisableAfterIntro::Instance;

void DisableAfterIntro::ResetStatics() { Instance.Reset(); }

void DisableAfterIntro::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

void DisableAfterIntro::DisableObjects() {
    for (const engine::Ref<engine::GameObject>& entry : GameObjectsToDisable)
        if (engine::GameObject* object = entry.Get()) engine::Destroy(object);
}

const engine::MethodTable* DisableAfterIntro::Methods() const {
    // Built on the first call and shared by all instances afterwards.
    static const engine::MethodTable table =
        engine::MethodTable::Of<DisableAfterIntro>({{"DisableObjects", &DisableAfterIntro::DisableObjects}});
    return &table;
}

}  // namespace orvane
