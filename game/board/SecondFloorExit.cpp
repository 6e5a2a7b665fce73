/*
 * Brings balls back down and hides the second floor once its shared list is empty. A trigger
 * callback leads to ChangeOrderAndLayer, which restores the ball and takes it off the list at
 * once; _PlaceInLowerFloor then waits, undoes the sort order and asks for the fade-out if no ball
 * is left. Update covers balls that vanish without passing a trigger. The list is static, so all
 * exits and the entrance work on the same one.
 */
#include "game/board/SecondFloorExit.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/Ramp.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Ball2d.h"
#include "game/table/BoardStateManager.h"

namespace orvane {

using GD = GlobalDeclarations;

namespace {
constexpr float kPlaceDelay = 0.2f;
constexpr float kFadeOutDuration = 1.2f;
}  // namespace

std::optional<std::vector<engine::Ref<engine::GameObject>>> SecondFloorExit::BallsInSecondFloor;
engine::Ref<engine::GameObject> SecondFloorExit::_listBoard;

SecondFloorExit::SecondFloorExit() { callbackFlags_ = kWantsUpdate; }

void SecondFloorExit::ResetStatics() {
    BallsInSecondFloor.reset();
    _listBoard.Reset();
}

// The first exit to wake on a board empties the list; later ones find the same root and keep it.
// The exits of one board must therefore share a root object, or one waking would clear what
// another already uses.
void SecondFloorExit::Awake() {
    VantorBehaviour2D::Awake();
    if (!BallsInSecondFloor) BallsInSecondFloor.emplace();
    engine::GameObject* board = transform()->root()->gameObject();
    if (_listBoard.Get() == board) return;
    BallsInSecondFloor->clear();
    _listBoard = board;
}

void SecondFloorExit::Update() {
    // Only a ball that went away some other way is looked for here; a list
    // already empty costs nothing.
    if (!BallsInSecondFloor || BallsInSecondFloor->empty()) return;
    // Asks only in the frame in which an entry went. With several exits the first to update prunes
    // the shared list, so the others find nothing gone and do not ask again.
    if (ForgetGoneBalls() > 0 && NoBallUpstairs()) FadeOutSecondFloor();
}

void SecondFloorExit::OnTriggerEnter2D(engine::Collider2D& other) {
    if (OnEnter) ChangeOrderAndLayer(other.gameObject());
}

void SecondFloorExit::OnTriggerExit2D(engine::Collider2D& other) {
    if (OnExit) ChangeOrderAndLayer(other.gameObject());
}

void SecondFloorExit::ChangeOrderAndLayer(engine::GameObject* other) {
    try {
        Ball2d* ball = Ramp::BallOf(other);
        if (!ball) return;
        if (!IgnoreLayer && other->layer() == GD::Layers::Ball) return;
        ball->SetTrailRenderersEnabled(true);
        Ramp::PutOnLayer(*ball, GD::Layers::Ball);
        Ramp::ScaleBallThrough(*ball, 0.7f, 0.2f, 1.0f, 0.7f);
        RemoveBall(other);
        StartHandledCoroutine(_PlaceInLowerFloor(engine::Ref<Ball2d>(ball), kPlaceDelay));
    } catch (...) {
        // A failing step leaves the steps before it done; nothing to report.
    }
}

// Both parameters are copies that the routine holds across the wait. The ball may be gone by then,
// which skips only the sort order. The list is checked after the wait, so a ball that arrived
// meanwhile keeps the floor shown.
engine::Routine SecondFloorExit::_PlaceInLowerFloor(engine::Ref<Ball2d> ball, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (Ball2d* placed = ball.Get()) Ramp::UndoSortOrder(*placed, SortOrderLayerAfterRamp);
    ForgetGoneBalls();
    if (NoBallUpstairs()) FadeOutSecondFloor();
}

bool SecondFloorExit::RemoveBall(const engine::GameObject* ball) {
    if (!BallsInSecondFloor || !ball) return false;
    auto& balls = *BallsInSecondFloor;
    const auto gone = std::remove_if(balls.begin(), balls.end(),
                                     [ball](const engine::Ref<engine::GameObject>& b) { return b.Get() == ball; });
    const bool found = gone != balls.end();
    balls.erase(gone, balls.end());
    return found;
}

int SecondFloorExit::ForgetGoneBalls() {
    if (!BallsInSecondFloor) return 0;
    auto& balls = *BallsInSecondFloor;
    const auto gone =
        std::remove_if(balls.begin(), balls.end(), [](const engine::Ref<engine::GameObject>& b) { return !b.Get(); });
    // Counted before the erase, which invalidates the iterator.
    const int count = static_cast<int>(balls.end() - gone);
    balls.erase(gone, balls.end());
    return count;
}

bool SecondFloorExit::NoBallUpstairs() { return !BallsInSecondFloor || BallsInSecondFloor->empty(); }

void SecondFloorExit::FadeOutSecondFloor() {
    if (BoardStateManager* board = BoardStateManager::Instance.Get())
        board->FadeOutSecondFloor(kFadeOutDuration, true, false);
}

}  // namespace orvane
