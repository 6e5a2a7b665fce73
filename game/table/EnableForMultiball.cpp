/*
 * Switches scene objects on and off around a multiball, through Instance or by name through the
 * method table. The two operations are not mirror images: enabling also calls SetAllActive on the
 * vicinity zones, while disabling touches only the plain objects.
 */
#include "game/table/EnableForMultiball.h"

#include "engine/scene/GameObject.h"
#include "game/table/FlipperVicinity.h"

namespace orvane {

engine::Ref<EnableForMultiball> EnableForMultiball::Instance;

void EnableForMultiball::ResetStatics() { Instance.Reset(); }

EnableForMultiball::EnableForMultiball() { callbackFlags_ = 0; }

void EnableForMultiball::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    // The zones the scene lists stay: they are what a multiball wakes.
}

void EnableForMultiball::EnableObjects() {
    for (const engine::Ref<engine::GameObject>& entry : GameObjects)
        if (engine::GameObject* object = entry.Get()) object->SetActive(true);
    for (const engine::Ref<FlipperVicinity>& entry : FlipperVicinities)
        if (FlipperVicinity* zone = entry.Get()) zone->SetAllActive();
}

void EnableForMultiball::DisableObjects() {
    for (const engine::Ref<engine::GameObject>& entry : GameObjects)
        if (engine::GameObject* object = entry.Get()) object->SetActive(false);
}

const engine::MethodTable* EnableForMultiball::Methods() const {
    // Scene events find the operations by these strings, so the text must stay the same if a
    // method is renamed.
    static const engine::MethodTable table = engine::MethodTable::Of<EnableForMultiball>(
        {{"EnableObjects", &EnableForMultiball::EnableObjects}, {"DisableObjects", &EnableForMultiball::DisableObjects}});
    return &table;
}

}  // namespace orvane
