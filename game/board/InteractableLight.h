#pragma once
// One lane light: lit by anything passing through its trigger, then it tells
// its group, which decides whether all three are lit. The group shifts the
// lights' states with the flipper presses.
//
// Its animator's controller holds the on clip first and the off clip second;
// every light starts unlit.

#include <string>

#include "game/board/IInteractable.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

namespace orvane {

class InteractableLight : public VantorBehaviour2D {
public:
    InteractableLight();

    // The group; set by the group on its first frame.
    InteractableRef MyManager;

    // Inverts the state and plays the new state's clip from its start.
    void ChangeAnimationState();
    // Takes the state and plays its clip from its start, changed or not.
    void SetActive(bool State);
    bool IsActive() const { return _isOn; }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void PlayStateClip();

    engine::Ref<engine::Animator> _animator;
    std::string _onAnimationClipName;
    std::string _offAnimationClipName;
    bool _isOn = false;
};

}  // namespace orvane
