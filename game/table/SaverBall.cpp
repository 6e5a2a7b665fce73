/*
 * Runs the timed barrier over the drain. Awake publishes the root and its child through
 * PowerPanelController, hides both and works out Duration. Activating the root then triggers
 * OnEnable, which plays clip 0 and starts Timer; Timer and FastDisableRoutine each play clip 1
 * before they end in Hide.
 */
#include "game/table/SaverBall.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/meta/InventoryManager.h"
#include "game/missions/LevelController.h"
#include "game/table/PowerPanelController.h"

namespace orvane {

namespace {
using GD = GlobalDeclarations;
}

engine::Ref<SaverBall> SaverBall::Instance;
float SaverBall::Duration = 0.0f;

void SaverBall::ResetStatics() {
    Instance.Reset();
    Duration = 0.0f;
}

void SaverBall::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    PowerPanelController::SaverBallRoot = gameObject();
    engine::Transform* child = transform()->Find("SaverBall");
    PowerPanelController::SaverBall = child ? engine::Ref<engine::GameObject>(child->gameObject())
                                            : engine::Ref<engine::GameObject>();
    _initialized = true;
    Hide();
    // Levels run from 1 up; a stored level below 1 counts as 1 so the saver never
    // lasts less than its base time.
    const int level = std::clamp(InventoryManager::GetDurationUpgradeLevel(GD::PowerUps::SaverBall), 1,
                                 GD::BallDurationUpgradeMaxLevel);
    // Level 1 gives the base time alone; level 3 adds two upgrade steps.
    Duration = GD::BaseSaverBallDuration + GD::SaverBallDurationUpgradePerLevel * static_cast<float>(level - 1);
}

void SaverBall::OnEnable() {
    // An enable before Awake has done its setup must not start a timer.
    if (!_initialized) return;
    StopAllCoroutines();
    StopMyCoroutines();
    PlayClip(0);
    // With infinite balls no timer runs, so the barrier stays up until something else hides it.
    if (LevelController* level = LevelController::Instance.Get(); level && level->InfiniteBalls) return;
    StartHandledCoroutine(Timer(Duration), engine::Segment::Update);
}

void SaverBall::FastDisable() { StartCoroutine(FastDisableRoutine()); }

engine::Routine SaverBall::Timer(float duration) {
    // The end clip fills the last second: a duration of 10 waits 9, plays clip 1, waits 1 and
    // hides.
    co_await engine::WaitForSeconds(duration - 1.0f);
    PlayClip(1);
    co_await engine::WaitForSeconds(1.0f);
    Hide();
}

engine::Routine SaverBall::FastDisableRoutine() {
    PlayClip(1);
    // Real time, so a changed game time scale does not delay the hide.
    co_await engine::WaitForSecondsRealtime(0.5f);
    Hide();
}

void SaverBall::PlayClip(int index) {
    engine::Animator* clips = animator();
    if (!clips) return;
    const auto& list = clips->animationClips();
    if (index >= static_cast<int>(list.size())) return;
    clips->Play(list[static_cast<std::size_t>(index)].name, 0, 0.0f);
}

void SaverBall::Hide() {
    // The child needs its own flag cleared, because SaverBallClaw reads activeSelf, which ignores
    // the parent.
    if (engine::GameObject* child = PowerPanelController::SaverBall.Get()) child->SetActive(false);
    gameObject()->SetActive(false);
}

const engine::MethodTable* SaverBall::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<SaverBall>({{"FastDisable", &SaverBall::FastDisable}});
    return &table;
}

}  // namespace orvane
