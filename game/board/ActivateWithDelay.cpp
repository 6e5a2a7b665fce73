/*
 * Books a delayed call in OnEnable by name; the string given to Invoke has to match the entry in
 * Methods.
 */
#include "game/board/ActivateWithDelay.h"

#include "engine/scene/GameObject.h"

namespace orvane {

ActivateWithDelay::ActivateWithDelay() { callbackFlags_ = 0; }

void ActivateWithDelay::OnEnable() { Invoke("Activate", Delay); }

void ActivateWithDelay::Activate() {
    // Nothing happens if the target is unset or gone by then.
    if (engine::GameObject* target = ToActivate.Get()) target->SetActive(true);
}

const engine::MethodTable* ActivateWithDelay::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<ActivateWithDelay>({{"Activate", &ActivateWithDelay::Activate}});
    return &table;
}

}  // namespace orvane
