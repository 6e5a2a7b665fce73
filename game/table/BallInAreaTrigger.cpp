/*
 * Counts balls entering and leaving the zones and switches the background grid through
 * BoardStateManager. Enter and exit work on one static count and flag, so the grid goes off only
 * when the count reaches zero.
 */
#include "game/table/BallInAreaTrigger.h"

#include <limits>

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BoardStateManager.h"

namespace orvane {

namespace {
void SetGrid(bool state) {
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->SetGridEnabled(state);
}
}  // namespace

bool BallInAreaTrigger::IsBallInArea = false;
int BallInAreaTrigger::NumberOfBallsInArea = 0;

void BallInAreaTrigger::ResetStatics() {
    IsBallInArea = false;
    NumberOfBallsInArea = 0;
}

void BallInAreaTrigger::Start() { SetGrid(IsBallInArea); }

void BallInAreaTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    if (NumberOfBallsInArea < std::numeric_limits<int>::max()) ++NumberOfBallsInArea;
    IsBallInArea = true;
    SetGrid(true);
}

void BallInAreaTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    // The clamp keeps an exit without a counted entry from making the count negative. With two
    // balls inside, the first exit leaves 1 and returns; the second reaches 0 and turns the grid
    // off.
    NumberOfBallsInArea = NumberOfBallsInArea > 0 ? NumberOfBallsInArea - 1 : 0;
    if (NumberOfBallsInArea != 0) return;
    IsBallInArea = false;
    SetGrid(false);
}

}  // namespace orvane
