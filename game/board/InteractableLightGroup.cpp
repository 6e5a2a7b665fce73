/*
 * Ties three lights into one set. Flipper presses reach Interact, which rotates the states among
 * the lights; a touched light calls RaiseInteractionEvent, which pays out and clears the set once
 * all three are lit.
 */
#include "game/board/InteractableLightGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/InteractableLight.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/core/TapInput.h"
#include "game/core/VantorPoolManager.h"
#include "game/table/ScoreManager.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

bool IsLit(const engine::Ref<InteractableLight>& light) {
    const InteractableLight* l = light.Get();
    return l && l->IsActive();
}

void SetLit(const engine::Ref<InteractableLight>& light, bool state) {
    if (InteractableLight* l = light.Get()) l->SetActive(state);
}

}  // namespace

InteractableLightGroup::InteractableLightGroup() { callbackFlags_ = 0; }

void InteractableLightGroup::Start() {
    // Registers for the flipper presses; the loop below gives each light its way back to this
    // group.
    TapInput::AddInteractable(this);
    for (const engine::Ref<InteractableLight>* light : {&LightLeft, &LightCenter, &LightRight})
        if (InteractableLight* l = light->Get()) l->MyManager = InteractableRef(this);
}

void InteractableLightGroup::Interact(bool GoRight) {
    // All three states are read before any is written, because each write overwrites a state that
    // another light still needs. With only the left light lit, a right press lights the centre,
    // and a left press wraps round to the right light. The number of lit lights stays the same, so
    // a shift cannot complete the set.
    const bool left = IsLit(LightLeft);
    const bool centre = IsLit(LightCenter);
    const bool right = IsLit(LightRight);
    if (GoRight) {
        SetLit(LightLeft, right);
        SetLit(LightRight, centre);
        SetLit(LightCenter, left);
    } else {
        SetLit(LightRight, left);
        SetLit(LightLeft, centre);
        SetLit(LightCenter, right);
    }
}

void InteractableLightGroup::RaiseInteractionEvent() {
    // A missing light counts as unlit, so the set pays only when all three exist.
    if (!IsLit(LightLeft) || !IsLit(LightCenter) || !IsLit(LightRight)) return;

    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayStarRamp();
    if (ScoreManager* score = ScoreManager::Instance.Get()) {
        const int points = ScoreManager::ApplyMultipliers(GD::InteractableGroupScore, GD::BadgeType::None);
        score->AddScore(points);
        // The points are added even when there is no centre light to show them at.
        if (const InteractableLight* centre = LightCenter.Get()) score->ShowScore(points, centre->transform()->position());
    }

    LeftCollectedEffect = ShowBurst(LightLeft);
    RightCollectedEffect = ShowBurst(LightRight);
    CenterCollectedEffect = ShowBurst(LightCenter);

    // Switching all three off lets the set be earned again and keeps the next touch from paying at
    // once.
    SetLit(LightCenter, false);
    SetLit(LightRight, false);
    SetLit(LightLeft, false);
}

// Returns an empty reference when the light is gone or the pool has no effect to give; the caller
// stores it as it is.
engine::Ref<engine::GameObject> InteractableLightGroup::ShowBurst(const engine::Ref<InteractableLight>& light) {
    const InteractableLight* l = light.Get();
    if (!l) return nullptr;
    engine::GameObject* burst = VantorPoolManager::GetInteractiveLightsCollectedEffect();
    if (!burst) return nullptr;
    burst->transform()->SetPosition(l->transform()->position());
    HelperMethods::ChangeParticleRendererSortOrder(burst, SortingOrder);
    burst->SetActive(true);
    return burst;
}

}  // namespace orvane
