/*
 * Freezes and thaws registered objects together. Objects join a static list through
 * RegisterWithFreezeManager; FreezeEverything prunes it, calls Freeze on each entry and schedules
 * two delayed calls by name, one to thaw and one to lift the lockout. Awake empties the list, so
 * objects must register after it has run.
 */
#include "game/enemies/FreezeLogic.h"

#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/IFreezeable.h"
#include "game/meta/InventoryManager.h"

namespace orvane {

engine::Ref<FreezeLogic> FreezeLogic::Instance;
std::vector<engine::Ref<engine::GameObject>> FreezeLogic::FreezableElementsInScene;

namespace {

IFreezeable* FreezeableOf(engine::GameObject* object) {
    return object ? object->GetComponent<IFreezeable>() : nullptr;
}

}  // namespace

void FreezeLogic::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    FreezableElementsInScene.clear();
    const int iceLevel = InventoryManager::GetDurationUpgradeLevel(GlobalDeclarations::PowerUps::IceBall);
    // Level 1 gives the base duration alone; level 3 adds two upgrade steps.
    FreezeDuration = GlobalDeclarations::BaseFreezeDuration +
                     GlobalDeclarations::FreezeBallDurationUpgradePerLevel * static_cast<float>(iceLevel - 1);
}

void FreezeLogic::RegisterWithFreezeManager(engine::GameObject* freezableElement) {
    FreezableElementsInScene.emplace_back(freezableElement);
}

void FreezeLogic::FreezeEverything() {
    // Requests within the lockout are ignored whole.
    if (_cantFreeze) return;
    _cantFreeze = true;

    // Every accepted freeze restarts the full freeze time from now.
    CancelInvoke("UnfreezeEverything");
    // A leftover call could lift the new lockout early if ReenableFreeze was called directly in
    // between.
    CancelInvoke("ReenableFreeze");
    Invoke("UnfreezeEverything", FreezeDuration);
    Invoke("ReenableFreeze", GlobalDeclarations::FreezeCountdown);

    // A frozen object may register or go while it freezes: work on a copy.
    const std::vector<engine::Ref<engine::GameObject>> elements = GetFreezableElements();
    for (const auto& element : elements)
        if (IFreezeable* freezeable = FreezeableOf(element.Get())) freezeable->Freeze();
}

void FreezeLogic::UnfreezeEverything() {
    // The list is read afresh, so objects registered since the freeze also get Unfreeze without a
    // Freeze before it.
    const std::vector<engine::Ref<engine::GameObject>> elements = GetFreezableElements();
    for (const auto& element : elements)
        if (IFreezeable* freezeable = FreezeableOf(element.Get())) freezeable->Unfreeze();
}

void FreezeLogic::ReenableFreeze() { _cantFreeze = false; }

std::vector<engine::Ref<engine::GameObject>>& FreezeLogic::GetFreezableElements() {
    // Missing objects and those without an IFreezeable are dropped, but duplicates stay and get
    // each call twice.
    std::erase_if(FreezableElementsInScene,
                  [](const engine::Ref<engine::GameObject>& element) { return !FreezeableOf(element.Get()); });
    return FreezableElementsInScene;
}

// Delayed calls find their methods by these names, so they must match the strings given to Invoke.
const engine::MethodTable* FreezeLogic::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<FreezeLogic>(
        {
            {"UnfreezeEverything", &FreezeLogic::UnfreezeEverything},
            {"ReenableFreeze", &FreezeLogic::ReenableFreeze},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

void FreezeLogic::ResetStatics() {
    Instance = nullptr;
    FreezableElementsInScene.clear();
}

}  // namespace orvane
