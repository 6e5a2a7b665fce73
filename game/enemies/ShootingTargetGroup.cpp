/*
 * Drives the board's cycle of target set and worm as a chain of delayed calls by name. Start
 * queues ResetGroup, which raises a set; falls come in through NotifyTargetDown, and the one that
 * brings the count to zero queues FinishGroup. That pays for the set and queues ActivateBoss, or
 * pays for the worm and queues ResetGroup; IsFightingBoss decides which. The worm counts as a
 * single target, so both halves share one counter, label and goal. FinishGroup stops the balls and
 * the next step releases them, so the chain must not break in between.
 */
#include "game/enemies/ShootingTargetGroup.h"

#include <algorithm>
#include <string>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/GameplayMusicManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/core/VantorPoolManager.h"
#include "game/enemies/DeformablePiece.h"
#include "game/enemies/PiecedEnemyController.h"
#include "game/enemies/ShootingTarget.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/ProgressionController.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardStateManager.h"
#include "game/table/ScoreManager.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/MissionOverlay.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;
using BadgeType = GD::BadgeType;

void PauseBalls() {
    if (BallGenerator2d* generator = BallGenerator2d::Instance.Get()) generator->PauseAllBalls();
}

void ResumeBalls() {
    if (BallGenerator2d* generator = BallGenerator2d::Instance.Get()) generator->ResumeAllBalls();
}

void SetGoal(int goal) {
    if (MenuLogic2d* menus = MenuLogic2d::Instance.Get()) menus->SetGoal(goal, true);
}

// A step of the hand-over that cannot run on this board is written down and
// skipped alone: the balls stand still until the next step, so that one must
// always come.
void Missing(const char* what) { engine::Log::Warning(std::string("Exception: no ") + what + " on this board"); }

}  // namespace

engine::Ref<ShootingTargetGroup> ShootingTargetGroup::Instance;
bool ShootingTargetGroup::IsFightingBoss = false;
int ShootingTargetGroup::CurrentTargets = 0;

ShootingTargetGroup::ShootingTargetGroup() { callbackFlags_ = 0; }

// Invoke, IsInvoking and CancelInvoke name a step by its string, so a renamed step needs its entry
// here and its callers' strings changed together. The table is static and is built at the first
// call.
const engine::MethodTable* ShootingTargetGroup::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<ShootingTargetGroup>(
        {
            {"ResetGroup", &ShootingTargetGroup::ResetGroup},
            {"GroupActivated", &ShootingTargetGroup::GroupActivated},
            {"FinishGroup", &ShootingTargetGroup::FinishGroup},
            {"ActivateBoss", &ShootingTargetGroup::ActivateBoss},
            {"ShowWormMission", &ShootingTargetGroup::ShowWormMission},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

// Empties the list and the counts before Start, so that targets registering afterwards add to a
// clean count. The latest group to awake becomes Instance.
void ShootingTargetGroup::Awake() {
    VantorBehaviour2D::Awake();
    _targets.clear();
    _totalTargets = 0;
    _activeTargets = 0;
    CurrentTargets = 0;
    Instance = this;
}

void ShootingTargetGroup::Start() {
    // The targets register meanwhile.
    Invoke("ResetGroup", 1.0f);
}

// With 7 a level and the cap of 28, level 3 gives 21, level 5 gives 35 and is cut to 28, and a
// negative level counts as 0. The product is 64 bits wide, so a huge level meets the cap instead
// of overflowing an int.
int ShootingTargetGroup::SetSize(int targetsLevel) {
    const long long n = static_cast<long long>(GD::TargetsPerLevel) * std::max(targetsLevel, 0);
    return static_cast<int>(std::min<long long>(n, GD::MaxNumberOfTargets));
}

// A newcomer counts as active at once; ResetGroup later replaces that count with the number it
// raised, while the total stays.
void ShootingTargetGroup::RegisterNewTarget(ShootingTarget* target) {
    _targets.emplace_back(target);
    ++_totalTargets;
    ++_activeTargets;
    CurrentTargets = _activeTargets;
}

void ShootingTargetGroup::SetRemainingLabel(const std::string& text) {
    if (MenuLogic2d* menus = MenuLogic2d::Instance.Get()) menus->SetTotalRemainingEnemies(text);
}

void ShootingTargetGroup::ResetGroup() {
    IsFightingBoss = false;
    // After a worm the balls still stand paused from FinishGroup, and this is where they move
    // again.
    ResumeBalls();

    int n = SetSize(OrvaneMissionManager::CurrentTargetsLevel);
    const int registered = static_cast<int>(_targets.size());
    if (n > registered) {
        // Raising more than stand would leave the count above what can fall,
        // and the set could never end.
        engine::Log::Warning("ShootingTargetGroup: " + std::to_string(n) + " targets wanted, only " +
                             std::to_string(registered) + " on the board");
        n = registered;
    }
    // Shuffling and then taking the first n picks n different targets at random, for example 7 of
    // 28 at level 1.
    HelperMethods::Shuffle(_targets);
    int raised = 0;
    for (int i = 0; i < n; ++i) {
        ShootingTarget* target = _targets[static_cast<std::size_t>(i)].Get();
        if (!target) continue;
        target->PlayAnimationUp();
        target->SetIsHit(false);
        ++raised;
    }
    // Counts what was raised and not n, because a target that is gone is skipped: 14 wanted with
    // one gone leaves 13. Were 14 kept, the last fall would leave 1 and FinishGroup would not be
    // queued.
    _activeTargets = raised;
    CurrentTargets = raised;
    SetRemainingLabel(std::to_string(raised));
    Invoke("GroupActivated", 0.1f);
}

// Ends the time in which hits are ignored. Counted from the last fall of a set, FinishGroup runs
// at 1 s, ActivateBoss at 2 s and this at 2.5 s; after a worm the steps come at 1, 2 and 2.1 s.
void ShootingTargetGroup::GroupActivated() {
    ActivatingNextGroup = false;
    SetGoal(_activeTargets);
}

void ShootingTargetGroup::NotifyTargetDown() {
    // Held at zero, so a surplus report cannot make the count negative.
    _activeTargets = std::max(_activeTargets - 1, 0);
    CurrentTargets = _activeTargets;
    OrvaneMissionManager::IncreaseTotalTargets(1);
    SetRemainingLabel(std::to_string(_activeTargets));
    SetGoal(_activeTargets);
    // A further report at zero must not queue FinishGroup again: a second run would find
    // IsFightingBoss already turned over and pay for the other half of the cycle.
    if (_activeTargets != 0 || IsInvoking("FinishGroup")) return;
    ActivatingNextGroup = true;
    Invoke("FinishGroup", 1.0f);
}

void ShootingTargetGroup::FinishGroup() {
    PauseBalls();
    // The flag still tells what was just beaten; each branch turns it over as its first act.
    if (!IsFightingBoss) {
        FinishTargetSet();
    } else {
        FinishWorm();
    }
}

void ShootingTargetGroup::FinishTargetSet() {
    // From here on SpawnWorm is accepted, even before the delayed ActivateBoss arrives.
    IsFightingBoss = true;
    // Worked out apart from the score manager, because the banner shows the amount too.
    const int reward = ScoreManager::ApplyMultipliers(GD::HitTargetsReward, BadgeType::HitTargets);
    if (ScoreManager* score = ScoreManager::Instance.Get()) {
        score->AddScore(reward);
    } else {
        Missing("ScoreManager");
    }

    OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get();
    // Must be read before the completion text is fetched: that call moves the missions on, and the
    // current mission might then be a different one.
    const bool lanesRestored = missions && missions->GetCurrentMission() == BadgeType::HitTargets;
    if (lanesRestored)
        if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->LowerLaneCovers();

    if (missions) {
        // Asked exactly once, after paying: it also moves the missions on.
        const std::string text = missions->GetCompletionTextByMission(BadgeType::HitTargets);
        // A board without the banner shows none, as for every other completer.
        if (MissionOverlay* overlay = MissionOverlay::Instance.Get())
            overlay->ShowCurrentGoal(0.5f, text, missions->GetTargetsMissionIcon(),
                                     HelperMethods::FormatRewardText(reward, lanesRestored));
    } else {
        Missing("OrvaneMissionManager");
    }

    // The level is taken before and after the increase, so the pop-up opens just when this set
    // lifted the badge.
    const int badgeBefore = ProgressionController::GetBadgeLevel(BadgeType::HitTargets);
    OrvaneMissionManager::IncreaseHitTargets();
    if (ProgressionController::GetBadgeLevel(BadgeType::HitTargets) > badgeBefore) {
        if (MenuLogic2d* menus = MenuLogic2d::Instance.Get()) {
            menus->OpenBadgeUnlockedPopUp(BadgeType::HitTargets);
        } else {
            Missing("MenuLogic2d");
        }
    }
    // Queued whatever was missing above, since ActivateBoss is what lets the paused balls go.
    Invoke("ActivateBoss", 1.0f);
}

void ShootingTargetGroup::FinishWorm() {
    IsFightingBoss = false;
    if (GameplayMusicManager* music = GameplayMusicManager::Instance.Get()) music->PlayRandomGameplayMusic();
    const int reward = ScoreManager::ApplyMultipliers(GD::WormReward, BadgeType::DefeatWorm);
    if (ScoreManager* score = ScoreManager::Instance.Get()) {
        score->AddScore(reward);
    } else {
        Missing("ScoreManager");
    }

    OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get();
    const bool lanesRestored = missions && missions->GetCurrentMission() == BadgeType::DefeatWorm;
    if (lanesRestored)
        if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->LowerLaneCovers();

    if (missions) {
        const std::string text = missions->GetCompletionTextByMission(BadgeType::DefeatWorm);
        if (MissionOverlay* overlay = MissionOverlay::Instance.Get())
            overlay->ShowCurrentGoal(0.5f, text, missions->GetWormIcon(),
                                     HelperMethods::FormatRewardText(reward, lanesRestored));
        // Has to come before the queued ResetGroup, which reads the targets level for the size of
        // the next set.
        missions->TargetsComplete();
    } else {
        Missing("OrvaneMissionManager");
    }

    const int badgeBefore = ProgressionController::GetBadgeLevel(BadgeType::DefeatWorm);
    OrvaneMissionManager::IncreaseDefeatWorm();
    if (ProgressionController::GetBadgeLevel(BadgeType::DefeatWorm) > badgeBefore) {
        if (MenuLogic2d* menus = MenuLogic2d::Instance.Get()) {
            menus->OpenBadgeUnlockedPopUp(BadgeType::DefeatWorm);
        } else {
            Missing("MenuLogic2d");
        }
    }
    // With the old reference kept, the next ActivateBoss could take this worm for one already
    // brought in and fetch none.
    _currentWorm = nullptr;
    Invoke("ResetGroup", 1.0f);
}

// Reached from the delayed call or early from SpawnWorm. Either way it releases the balls and sets
// the counts to one target, the worm.
void ShootingTargetGroup::ActivateBoss() {
    ResumeBalls();
    IsFightingBoss = true;
    if (_currentWorm.Get()) {
        // Already brought in by a spawn zone: one worm a fight.
        _activeTargets = CurrentTargets = 1;
        SetRemainingLabel("1");
        return;
    }

    engine::GameObject* worm = VantorPoolManager::GetWorm();
    if (!worm) {
        engine::Log::Warning("ShootingTargetGroup: no worm in the pool");
        _activeTargets = CurrentTargets = 1;
        SetRemainingLabel("1");
        Invoke("GroupActivated", 0.5f);
        return;
    }
    worm->transform()->SetParent(transform(), false);
    worm->transform()->SetLocalPosition(GD::VECTOR_ZERO);
    // The head's piece gets its Manager before the worm is switched on. A worm without that child
    // or component still appears, just without the link.
    if (engine::Transform* head = worm->transform()->Find("BossController/Head"))
        if (DeformablePiece* piece = head->gameObject()->GetComponent<DeformablePiece>()) piece->Manager = this;
    worm->SetActive(true);
    _activeTargets = CurrentTargets = 1;
    _currentWorm = worm;
    SetRemainingLabel("1");
    Invoke("GroupActivated", 0.5f);
    Invoke("ShowWormMission", 4.0f);
}

void ShootingTargetGroup::ShowWormMission() {
    if (MissionOverlay* overlay = MissionOverlay::Instance.Get()) overlay->ShowCurrentGoal(1.0f);
}

void ShootingTargetGroup::SpawnWorm() {
    // Refused outside a fight, while the worm is dying and while one is present, so a ball
    // crossing the zone repeatedly brings in one worm at most.
    if (!IsFightingBoss || PiecedEnemyController::IsDying || _currentWorm.Get()) return;
    // A worm called in before the delayed one arrives is the fight's worm.
    CancelInvoke("ActivateBoss");
    ActivateBoss();
}

void ShootingTargetGroup::SetCurrentWorm(engine::GameObject* worm) { _currentWorm = worm; }
engine::GameObject* ShootingTargetGroup::GetCurrentWorm() const { return _currentWorm.Get(); }

void ShootingTargetGroup::DespawnWorm() {
    // The worm comes back later; the counts stay at one target (the worm).
    if (!IsFightingBoss || PiecedEnemyController::IsDying) return;
    engine::GameObject* worm = _currentWorm.Get();
    if (!worm) return;
    if (GameplayMusicManager* music = GameplayMusicManager::Instance.Get()) music->PlayRandomGameplayMusic();
    engine::Destroy(worm);
    // The empty reference lets SpawnWorm pass its check again; IsFightingBoss stays set, so the
    // fight goes on without a worm.
    _currentWorm = nullptr;
}

void ShootingTargetGroup::ResetStatics() {
    Instance = nullptr;
    IsFightingBoss = false;
    CurrentTargets = 0;
}

}  // namespace orvane
