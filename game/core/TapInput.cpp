/*
 * Turns the two press flags into flipper movement. A press or release changes its side's flag and
 * then asks the board to move the flippers; the physics step repeats that request once Start has
 * run. MoveFlippers is the shared gate: a request it turns down leaves the flags as they are, so a
 * later step can still act on them.
 */
#include "game/core/TapInput.h"

#include "engine/scene/Log.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BoardStateManager.h"
#include "game/table/GameLogic2d.h"

namespace orvane {

engine::Ref<TapInput> TapInput::Instance;
std::vector<InteractableRef> TapInput::InteractableObjects;

TapInput::TapInput() {
    // Only the physics step drives the flippers; no per-frame work.
    callbackFlags_ = kWantsFixedUpdate;
}

void TapInput::ResetStatics() {
    Instance = nullptr;
    InteractableObjects.clear();
}

void TapInput::AddInteractable(IInteractable* object) {
    InteractableRef entry(object);
    // The reference is empty both for null and for an object that is not a behaviour; only the
    // second case is logged.
    if (!entry) {
        if (object) engine::Log::Warning("TapInput: an interactable that is not a behaviour is not kept");
        return;
    }
    InteractableObjects.push_back(entry);
}

void TapInput::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    // Drops whatever was registered before this point, so objects must register after this Awake
    // to be told of presses.
    InteractableObjects.clear();
}

void TapInput::Start() { _initialized = true; }

void TapInput::FixedUpdate() {
    if (_initialized) MoveFlippers();
}

void TapInput::LeftFlipperPressed(bool interactWithObjects) {
    IsLeftScreenPressed = true;
    // The flag is already set here, so an object that reads it while being told sees the new
    // press.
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
        if (IInteractable* object = InteractableObjects[i].Get()) object->Interact(GoRight);
    }
}

void TapInput::MoveFlippers() {
    if (GameLogic2d::AreFlippersDisabled) return;
    GameLogic2d* logic = GameLogic2d::Instance.Get();
    if (!logic || logic->State != GlobalDeclarations::STATE::Game) return;
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->MoveFlippers();
}

}  // namespace orvane
