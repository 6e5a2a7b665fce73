/*
 * Keeps the step counter of the guardian event and runs its finale. Guardians register themselves
 * through AddGuardian, and EnableNextMode shows one marker per step. The fourth step also starts
 * the registered guardians moving and punching, advances the secret mission, pays its reward and
 * shows the banner.
 */
#include "game/board/GuardianController.h"

#include <algorithm>
#include <limits>

#include "engine/scene/GameObject.h"
#include "game/board/Guardian.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/core/HelperMethods.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/ProgressionController.h"
#include "game/table/ScoreManager.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/MissionOverlay.h"

namespace orvane {

namespace {
using GD = GlobalDeclarations;
using BadgeType = GD::BadgeType;

constexpr float kSecretBannerDelay = 4.0f;

// An unset or destroyed marker is skipped, so a missing one does not stop the count.
void Show(const engine::Ref<engine::GameObject>& marker, bool visible) {
    if (engine::GameObject* object = marker.Get()) object->SetActive(visible);
}
}  // namespace

engine::Ref<GuardianController> GuardianController::Instance;

void GuardianController::ResetStatics() { Instance = engine::Ref<GuardianController>(); }

GuardianController::GuardianController() { callbackFlags_ = 0; }

void GuardianController::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    Show(GreenMode, false);
    Show(YellowMode, false);
    Show(RedMode, false);
    Show(BlueMode, false);
    _currentMode = 0;
    // The list starts empty here because guardians add themselves later, from Start. Clearing it
    // after that would leave them out of the finale.
    Guardians = {};
}

// Null is ignored. Entries are not compared, so a guardian is to be added once; a repeated entry
// would be woken twice.
void GuardianController::AddGuardian(Guardian* guardian) {
    if (!guardian) return;
    Guardians.emplace_back(guardian);
}

// The counter holds the steps already taken: the first call sees 0 and shows green, the fourth
// sees 3 and shows blue with the finale. Since the counter then moves to 4, the finale runs once
// per Awake.
void GuardianController::EnableNextMode() {
    switch (_currentMode) {
        case 0: EnableGreenMode(); break;
        case 1: EnableYellowMode(); break;
        case 2: EnableRedMode(); break;
        case 3:
            EnableBlueMode();
            ActivateBumperMovement();
            ActivatePunching();
            break;
        default: break;
    }
    // Later steps only count; the count stops short of overflowing.
    if (_currentMode < std::numeric_limits<int>::max()) ++_currentMode;
}

void GuardianController::EnableGreenMode() { Show(GreenMode, true); }
void GuardianController::EnableYellowMode() { Show(YellowMode, true); }
void GuardianController::EnableRedMode() { Show(RedMode, true); }
void GuardianController::EnableBlueMode() { Show(BlueMode, true); }

void GuardianController::ActivateBumperMovement() {
    for (const engine::Ref<Guardian>& entry : Guardians)
        if (Guardian* guardian = entry.Get()) guardian->StartBumperMovement();
}

void GuardianController::ActivatePunching() {
    for (const engine::Ref<Guardian>& entry : Guardians)
        if (Guardian* guardian = entry.Get()) guardian->StartPunching();

    // The secret mission's completion: no sound, and the lane covers stay.
    const int before = ProgressionController::GetBadgeLevel(BadgeType::SecretMission);
    // The level is read on both sides of this call, so the pop-up opens only when this completion
    // raised it.
    OrvaneMissionManager::IncreaseSecretMission();
    if (ProgressionController::GetBadgeLevel(BadgeType::SecretMission) > before && MenuLogic2d::Instance)
        MenuLogic2d::Instance->OpenBadgeUnlockedPopUp(BadgeType::SecretMission);

    // Worked out once, so the points added and the reward shown in the banner are the same number.
    const int score = ScoreManager::ApplyMultipliers(GD::SecretMissionReward, BadgeType::SecretMission);
    if (ScoreManager::Instance) ScoreManager::Instance->AddScore(score);

    MissionOverlay* overlay = MissionOverlay::Instance.Get();
    // The banner is the last part; without an overlay the mission and the score have already been
    // counted.
    if (!overlay) return;
    OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get();
    const auto index = static_cast<std::size_t>(BadgeType::SecretMission);
    // The text comes from the mission manager if there is one, else from the shared table if the
    // index lies inside it, else it stays empty.
    std::string text = missions ? missions->GetCompletionTextByMission(BadgeType::SecretMission)
                       : index < GlobalStrings::MissionCompleteTexts.size() ? GlobalStrings::MissionCompleteTexts[index]
                                                                            : std::string();
    engine::Sprite* icon = missions ? missions->GetSecretIcon() : nullptr;
    overlay->ShowCurrentGoal(kSecretBannerDelay, text, icon, HelperMethods::FormatRewardText(score, false));
}

}  // namespace orvane
