#pragma once
// The press flags of the board scene: IsLeftScreenPressed and
// IsRightScreenPressed are true while at least one finger holds that half of
// the screen. The touch handler (MutliFingersScreenTouch) is the only writer,
// through the four press operations; each of them hands the flags to the
// flipper drive at once, and so does every physics step from the first frame
// on, so a flipper lock that clears applies the flags as they stand.
//
// A half's first finger also tells the board's interactable objects (the lane
// lights), a left press as GoRight false, a right press as GoRight true.
//
// One per board scene; it publishes itself in Instance when it wakes.

#include <vector>

#include "engine/scene/Object.h"
#include "game/board/IInteractable.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class TapInput : public VantorBehaviour2D {
public:
    TapInput();

    static engine::Ref<TapInput> Instance;
    // Filled by the objects themselves on their first frame (AddInteractable);
    // a new empty list each time a TapInput wakes. Entries are never removed:
    // they are held weakly, so one whose object went away is skipped.
    static std::vector<InteractableRef> InteractableObjects;

    // Adds an interactable behaviour to the list; null is ignored.
    static void AddInteractable(IInteractable* object);

    bool IsLeftScreenPressed = false;
    bool IsRightScreenPressed = false;

    // Set the side's flag; with interactWithObjects, tell the interactable
    // objects; then drive the flippers.
    void LeftFlipperPressed(bool interactWithObjects);
    void RightFlipperPressed(bool interactWithObjects);
    // Clear the side's flag, then drive the flippers.
    void LeftFlipperLetGo();
    void RightFlipperLetGo();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    static void ResetStatics();

private:
    void InteractWithObjects(bool GoRight);
    // Nothing while the flipper lock is set or the game is not being played.
    void MoveFlippers();

    bool _initialized = false;
};

}  // namespace orvane
