/*
 * Counts the theater's standing seats down to zero and pays out when the last one goes. Start and
 * the seats themselves feed AddSeatToList, broken seats report through HitSeat, and the report
 * that brings the count to zero runs CompleteTheater. That marks the theater for a reset when no
 * theater droppers remain, and ResetSeats acts only on the mark. AddSeatToList, HitSeat and
 * ResetSeats each copy the new count to OrvaneMissionManager::TheaterSeats.
 */
#include "game/board/SeatController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/Seat.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/ProgressionController.h"
#include "game/table/BoardStateManager.h"
#include "game/table/ScoreManager.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/MissionOverlay.h"

namespace orvane {

namespace {
using GD = GlobalDeclarations;
using BadgeType = GD::BadgeType;
}  // namespace

engine::Ref<SeatController> SeatController::Instance;

SeatController::SeatController() { callbackFlags_ = 0; }

void SeatController::ResetStatics() { Instance.Reset(); }

void SeatController::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    Seats.clear();
    _totalSeats = 0;
    _currentSeats = 0;
}

void SeatController::Start() {
    engine::Transform* root = SeatsRoot.Get();
    if (!root) return;
    for (Seat* seat : root->gameObject()->GetComponentsInChildren<Seat>(true)) AddSeatToList(seat);
}

void SeatController::AddSeatToList(Seat* newSeat) {
    if (!newSeat) return;
    // Counting a seat twice would leave the theater one seat short of done forever.
    const bool known = std::any_of(Seats.begin(), Seats.end(),
                                   [newSeat](const engine::Ref<Seat>& seat) { return seat.Get() == newSeat; });
    if (known) return;
    Seats.emplace_back(newSeat);
    ++_totalSeats;
    ++_currentSeats;
    OrvaneMissionManager::TheaterSeats = _currentSeats;
}

void SeatController::HitSeat() {
    // A report with no seat left standing (a seat the controller never
    // counted) must not complete the theater a second time.
    const bool wasComplete = _currentSeats <= 0;
    // With three seats the reports give 2, 1 and 0, and the third completes the theater. A fourth
    // is held at 0 and stops at the test below, though it still goes through IncreaseTotalSeats.
    _currentSeats = std::max(_currentSeats - 1, 0);
    OrvaneMissionManager::TheaterSeats = _currentSeats;
    OrvaneMissionManager::IncreaseTotalSeats(1);
    if (_currentSeats > 0 || wasComplete) return;
    CompleteTheater();
}

void SeatController::CompleteTheater() {
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayRainbowRoadActivationSound();

    const int reward = ScoreManager::ApplyMultipliers(GD::TheatreReward, BadgeType::ClearTheater);
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->AddScore(reward);

    OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get();
    // Read before GetCompletionTextByMission, which moves the missions on; afterwards the current
    // mission may be another one, and the lane covers and the reward text both depend on this
    // answer.
    const bool lanesRestored = missions && missions->GetCurrentMission() == BadgeType::ClearTheater;
    if (lanesRestored)
        if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->LowerLaneCovers();

    if (missions) {
        // Asked even without a banner: it also moves the missions on.
        const std::string text = missions->GetCompletionTextByMission(BadgeType::ClearTheater);
        if (MissionOverlay* overlay = MissionOverlay::Instance.Get())
            overlay->ShowCurrentGoal(1.0f, text, missions->GetTheatreIcon(),
                                     HelperMethods::FormatRewardText(reward, lanesRestored));
    }

    // Taken before the increase, so that the pop-up opens only when this completion raises the
    // badge level.
    const int badgeBefore = ProgressionController::GetBadgeLevel(BadgeType::ClearTheater);
    OrvaneMissionManager::IncreaseClearTheater();
    if (ProgressionController::GetBadgeLevel(BadgeType::ClearTheater) > badgeBefore)
        if (MenuLogic2d* menus = MenuLogic2d::Instance.Get()) menus->OpenBadgeUnlockedPopUp(BadgeType::ClearTheater);

    // Theater droppers still left keep the mark off, and ResetSeats then returns without touching
    // the seats.
    OrvaneMissionManager::IsTheaterPendingReset = OrvaneMissionManager::TheaterRelatedDroppers == 0;
}

void SeatController::ResetSeats() {
    if (!OrvaneMissionManager::IsTheaterPendingReset) return;
    // AddSeatToList grows the list and the total together. The total is clamped to 0 before the
    // cast, since a negative int would turn into a huge unsigned count.
    const std::size_t count = std::min(Seats.size(), static_cast<std::size_t>(std::max(_totalSeats, 0)));
    for (std::size_t i = 0; i < count; ++i)
        if (Seat* seat = Seats[i].Get()) seat->Reset();
    _currentSeats = _totalSeats;
    OrvaneMissionManager::TheaterSeats = _totalSeats;
    OrvaneMissionManager::IsTheaterPendingReset = false;
}

}  // namespace orvane
