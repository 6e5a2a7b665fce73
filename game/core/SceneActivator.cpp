/*
 * Splits the switch in two: OnEnable shows the new root, and a delayed call by name does the rest,
 * so the old part stays untouched until then.
 */
#include "game/core/SceneActivator.h"

#include "engine/scene/GameObject.h"

namespace orvane {

namespace {

constexpr float kCameraSwitchDelay = 0.2f;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    // An empty reference is skipped, so the other objects still switch.
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

SceneActivator::SceneActivator() { callbackFlags_ = 0; }

const engine::MethodTable* SceneActivator::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<SceneActivator>({{"SwitchToOtherCamera", &SceneActivator::SwitchToOtherCamera}});
    return &table;
}

void SceneActivator::OnEnable() {
    SetActive(NextScene, true);
    // The string must match the entry in Methods().
    Invoke("SwitchToOtherCamera", kCameraSwitchDelay);
}

void SceneActivator::SwitchToOtherCamera() {
    SetActive(PreviousSceneCamera, false);
    SetActive(PreviousScene, false);
    SetActive(NextSceneCamera, true);
}

}  // namespace orvane
