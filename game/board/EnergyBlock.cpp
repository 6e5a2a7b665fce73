/*
 * Counts the taken atoms of a group and runs its finish once the count reaches the number of
 * members. Enabling the block schedules InitializeGroup by name, which gives each atom a link back
 * to the block. Through that link atoms report a take with CheckIfGroupIsFinished and a return
 * with NotifyEnergyReset.
 */
#include "game/board/EnergyBlock.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "game/board/CurrencyBlock.h"
#include "game/board/EnergyBall.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/OrvaneMissionManager.h"

namespace orvane {

namespace {
using GD = GlobalDeclarations;
}

EnergyBlock::EnergyBlock() { callbackFlags_ = 0; }

void EnergyBlock::OnEnable() { Invoke("InitializeGroup", engine::Random::Range(4.0f, 5.0f)); }

void EnergyBlock::Start() {
    MissionSystem::AddCurrencyBlock(gameObject());
    if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get()) missions->EnergyBlocks.emplace_back(this);
    _collected = 0;
}

void EnergyBlock::InitializeGroup() {
    // The list is built once and kept, so later set-ups work on the same members.
    if (!_allChildren) _allChildren = CurrencyBlock::FindMembers(transform());
    for (std::size_t i = 0; i < _allChildren->size(); ++i) {
        engine::Transform* member = (*_allChildren)[i].Get();
        if (!member) continue;
        EnergyBall* atom = member->gameObject()->GetComponent<EnergyBall>();
        if (!atom) continue;
        atom->Manager = this;
        // The index sets the stagger: at 0.1 s the third member (i = 2) waits 0.2 s on top of the
        // first-time delay.
        atom->Initialize(static_cast<float>(i) * DelayBetweenCoins + GD::EnergyFirstTimeDelay, 1);
    }
}

void EnergyBlock::CheckIfGroupIsFinished() {
    ++_collected;
    // With three members the takes 1 and 2 return here and the third starts the finish. The flag
    // keeps a take during the 2 s wait from starting it again.
    if (_finishing || _collected < MemberCount()) return;
    _finishing = true;
    StartHandledCoroutine(_DoGroupFinishProcess());
}

engine::Routine EnergyBlock::_DoGroupFinishProcess() {
    MissionSystem::RemoveCurrencyBlock(gameObject());
    MissionSystem::SetGoalState(false);
    DisableAssociatedIndicators();
    co_await engine::WaitForSeconds(2.0f);
    _finishing = false;
    if (engine::GameObject* next = EnableOnDeath.Get()) next->SetActive(true);
    if (DestroyOnDeath) engine::Destroy(this);
}

void EnergyBlock::DisableAssociatedIndicators() {
    if (MatchingObjectiveIds.empty()) return;
    if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get())
        missions->NotifyMissionTargetDown(BadgeType::CollectEnergy, MatchingObjectiveIds.front());
}

void EnergyBlock::MissionChanged(BadgeType currMission) {
    // Before the first set-up both counts are 0 and would compare equal, so an unlisted group has
    // to be turned away here.
    if (currMission != BadgeType::CollectEnergy || !_allChildren) return;
    if (_collected == MemberCount()) DisableAssociatedIndicators();
}

void EnergyBlock::NotifyEnergyReset() {
    if (_collected > 0) --_collected;
}

engine::Routine EnergyBlock::EnableDeferred(int currentIndex) {
    return CurrencyBlock::EnableInTurn(_allChildren, currentIndex, DelayBetweenCoins);
}

const engine::MethodTable* EnergyBlock::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<EnergyBlock>({{"InitializeGroup", &EnergyBlock::InitializeGroup}});
    return &table;
}

}  // namespace orvane
