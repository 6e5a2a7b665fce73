/*
 * Runs a group of coins as one objective. InitializeGroup records the members and their placements
 * the first time, and on each enable resets the coins with a staggered delay. Coins report back
 * through CheckIfGroupIsFinished, and the last one starts _DoGroupFinishProcess, which takes the
 * block off the mission system, waits, then enables the follow-up object and destroys or hides the
 * block. A hidden block that is enabled again starts a new round.
 */
#include "game/board/CurrencyBlock.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/board/Coin2d.h"
#include "game/core/GlobalDeclarations.h"
#include "game/missions/MissionSystem.h"

namespace orvane {

namespace {
using GD = GlobalDeclarations;

// Walks depth first, parent before children, and the list order is the order in which coins
// appear. An inactive object ends its branch, so nothing below it becomes a member.
void CollectMembers(engine::Transform& node, std::vector<engine::Ref<engine::Transform>>& out) {
    engine::GameObject* object = node.gameObject();
    if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return;
    if (object->CompareTag(GD::Tags::Currency)) out.emplace_back(&node);
    for (engine::Transform* child : node.children())
        if (child) CollectMembers(*child, out);
}
}  // namespace

CurrencyBlock::CurrencyBlock() { callbackFlags_ = 0; }

std::vector<engine::Ref<engine::Transform>> CurrencyBlock::FindMembers(engine::Transform* root) {
    std::vector<engine::Ref<engine::Transform>> members;
    if (root) CollectMembers(*root, members);
    return members;
}

void CurrencyBlock::OnEnable() { InitializeGroup(); }

void CurrencyBlock::Start() {
    // An enable before this point leaves registering to Start; later ones register the block
    // themselves.
    _started = true;
    Register();
    _collected = 0;
}

void CurrencyBlock::Register() {
    if (_registered) return;
    MissionSystem::AddCurrencyBlock(gameObject());
    _registered = true;
}

Coin2d* CurrencyBlock::CoinOfMember(std::size_t index) {
    const CoinPlacement& placement = _placements[index];
    // A member still under this block is reused; one that has left, or whose reference is empty,
    // is replaced from the pool using its recorded placement.
    engine::Transform* member = (*_allChildren)[index].Get();
    if (member && (member == transform() || member->IsChildOf(transform())))
        return member->gameObject()->GetComponent<Coin2d>();
    if (!placement.isCoin) return nullptr;
    // The pool has the old coin back (and may have handed it out elsewhere).
    Coin2d* coin = Coin2d::TakeFromPool(placement.isRed, transform(), placement.physicsLayer);
    if (!coin) return nullptr;
    coin->SetInitialValues(placement.position, placement.sortingOrder, placement.scale, placement.sortingLayer,
                           placement.isRed);
    (*_allChildren)[index] = coin->transform();
    return coin;
}

void CurrencyBlock::InitializeGroup() {
    // An unset optional means the search has not run yet, which differs from a search that found
    // nothing.
    if (!_allChildren) {
        _allChildren = FindMembers(transform());
        _placements.assign(_allChildren->size(), CoinPlacement{});
        for (std::size_t i = 0; i < _allChildren->size(); ++i) {
            engine::Transform* member = (*_allChildren)[i].Get();
            const Coin2d* coin = member ? member->gameObject()->GetComponent<Coin2d>() : nullptr;
            if (!coin) continue;
            // Recorded once, because a coin back in the pool may be given other values by its next
            // user.
            _placements[i] = {true, coin->OriginalPosition(), coin->OriginalSortingOrder(), coin->InitialScale(),
                              coin->OriginalSortingLayer(), coin->IsRedCoin(), member->gameObject()->layer()};
        }
    }
    // A block shown again is a fresh group: its coins come back untaken, so
    // counting on from the last round would finish it early (or at once).
    if (_finishing) engine::Scheduler::Kill(_finishHandle);
    _finishing = false;
    _collected = 0;
    // Its coins are back to take, so the level's objectives count it again.
    if (_started) Register();
    for (std::size_t i = 0; i < _allChildren->size(); ++i) {
        Coin2d* coin = CoinOfMember(i);
        if (!coin) continue;
        coin->Manager = this;
        // With 0.2 seconds between coins the first three get delays of 0, 0.2 and 0.4.
        coin->Initialize(static_cast<float>(i) * DelayBetweenCoins);
    }
}

void CurrencyBlock::CheckIfGroupIsFinished() {
    ++_collected;
    // Takes during the closing wait are counted but cannot start a second finish.
    if (_finishing || _collected < MemberCount()) return;
    _finishing = true;
    _finishHandle = StartHandledCoroutine(_DoGroupFinishProcess());
}

engine::Routine CurrencyBlock::_DoGroupFinishProcess() {
    MissionSystem::RemoveCurrencyBlock(gameObject());
    _registered = false;
    MissionSystem::SetGoalState(false);
    // This outlasts the half second after which the last coin is hidden and returned to the pool.
    co_await engine::WaitForSeconds(2.0f);
    _finishing = false;
    if (engine::GameObject* next = EnableOnDeath.Get()) next->SetActive(true);
    if (DestroyOnDeath) {
        engine::Destroy(this);
    } else {
        gameObject()->SetActive(false);
    }
}

engine::Routine CurrencyBlock::EnableDeferred(int currentIndex) {
    return EnableInTurn(_allChildren, currentIndex, DelayBetweenCoins);
}

// The list is held by reference across each co_await, so it must outlive the routine;
// EnableDeferred passes the block's own member.
engine::Routine CurrencyBlock::EnableInTurn(const std::optional<std::vector<engine::Ref<engine::Transform>>>& members,
                                            int from, float delay) {
    for (int i = from; members && i >= 0 && i < static_cast<int>(members->size()); ++i) {
        if (engine::Transform* member = (*members)[static_cast<std::size_t>(i)].Get())
            member->gameObject()->SetActive(true);
        co_await engine::WaitForSeconds(delay);
    }
}

}  // namespace orvane
