#include "game/core/TapInput.h"

#include "game/core/GlobalDeclarations.h"
#include "game/table/BoardStateManager.h"
#include "game/table/GameLogic2d.h"

namespace orvane {

engine::Ref<TapInput> TapInput::Instance;
std::vector<TapInput::Interactable> TapInput::InteractableObjects;

TapInput::TapInput() {
    // Only the physics step drives the flippers; no per-frame work.
    callbackFlags_ = kWantsFixedUpdate;
}

void TapInput::ResetStatics() {
    Instance = nullptr;
    InteractableObjects.clear();
}

void TapInput::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    InteractableObjects.clear();
}

void TapInput::Start() { _initialized = true; }

void TapInput::FixedUpdate() {
    if (_initialized) MoveFlippers();
}

void TapInput::LeftFlipperPressed(bool interactWithObjects) {
    IsLeftScreenPressed = true;
    if (interactWithObjects) InteractWithObjects(false);
    MoveFlippers();
}

void TapInput::RightFlipperPressed(bool interactWithObjects) {
    IsRightScreenPressed = true;
    if (interactWithObjects) InteractWithObjects(true);
    MoveFlippers();
}

void TapInput::LeftFlipperLetGo() {
    IsLeftScreenPressed = false;
    MoveFlippers();
}

void TapInput::RightFlipperLetGo() {
    IsRightScreenPressed = false;
    MoveFlippers();
}

void TapInput::InteractWithObjects(bool GoRight) {
    // By index: an object may register another while it is told.
    for (std::size_t i = 0; i < InteractableObjects.size(); ++i) {
        const Interactable entry = InteractableObjects[i];
        engine::Behaviour* object = entry.object.Get();
        if (!object || !entry.interact) continue;
        entry.interact(*object, GoRight);
    }
}

void TapInput::MoveFlippers() {
    if (GameLogic2d::AreFlippersDisabled) return;
    GameLogic2d* logic = GameLogic2d::Instance.Get();
    if (!logic || logic->State != GlobalDeclarations::STATE::Game) return;
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->MoveFlippers();
}

}  // namespace orvane
