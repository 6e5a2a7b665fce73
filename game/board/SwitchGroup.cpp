/*
 * Collects its member switches on waking and gives each a link back to itself. Every press then
 * comes in through that link, and the group looks through all its members again instead of keeping
 * a count, so a reset switch needs no bookkeeping here.
 */
#include "game/board/SwitchGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/Switch.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/ScoreManager.h"

namespace orvane {

SwitchGroup::SwitchGroup() {
    // Driven by its switches; no frame callbacks.
    callbackFlags_ = 0;
}

void SwitchGroup::Awake() {
    VantorBehaviour2D::Awake();
    _allChildren.clear();
    for (engine::Transform* child : gameObject()->GetComponentsInChildren<engine::Transform>()) {
        _allChildren.emplace_back(child);
        if (Switch* member = child->gameObject()->GetComponent<Switch>()) member->MyManager = this;
    }
}

void SwitchGroup::OnSwitchDeactivated(engine::Vector3 lastSwitchPosition) {
    for (const engine::Ref<engine::Transform>& entry : _allChildren) {
        const engine::Transform* child = entry.Get();
        if (!child) continue;
        const Switch* member = child->gameObject()->GetComponent<Switch>();
        // One switch still up ends the check: in a group of three, the first two presses stop here
        // and the third goes on to pay. Children that are no switches are passed over.
        if (member && !member->_pressed) return;
    }
    engine::GameObject* reward = EnableOnDeath.Get();
    if (!reward) return;
    using GD = GlobalDeclarations;
    const int points = ScoreManager::ApplyMultipliers(GD::SwitchGroupScore, GD::BadgeType::ActivateMultiball);
    if (ScoreManager* score = ScoreManager::Instance.Get()) {
        score->AddScore(points);
        score->ShowScore(points, lastSwitchPosition);
    }
    // Comes after the payment, which is made with or without a score display because only the
    // manager is optional.
    reward->SetActive(true);
}

void SwitchGroup::ResetGroup() {
    for (const engine::Ref<engine::Transform>& entry : _allChildren) {
        const engine::Transform* child = entry.Get();
        if (!child) continue;
        if (Switch* member = child->gameObject()->GetComponent<Switch>()) member->Reset();
    }
}

}  // namespace orvane
