#pragma once
// The board objects that react to the player's flipper presses (the lane
// lights). A press of the right flipper is Interact(true), of the left one
// Interact(false); RaiseInteractionEvent is how one of the object's own parts
// tells it that something on the board touched it.
//
// Implementers are behaviours. Whoever keeps one across frames keeps an
// InteractableRef: it holds the behaviour weakly, so an object that has gone
// away reads as empty instead of being called.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace orvane {

class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual void Interact(bool GoRight) = 0;
    virtual void RaiseInteractionEvent() = 0;

protected:
    IInteractable() = default;
    IInteractable(const IInteractable&) = default;
    IInteractable& operator=(const IInteractable&) = default;
};

// A weak handle on an interactable behaviour.
class InteractableRef {
public:
    InteractableRef() = default;
    // Empty for a null object or one that is not a behaviour (which could not
    // be told apart from a destroyed one later).
    explicit InteractableRef(IInteractable* object) : _owner(dynamic_cast<engine::Behaviour*>(object)) {}

    // The interactable while its behaviour lives; null once it is destroyed.
    IInteractable* Get() const { return dynamic_cast<IInteractable*>(_owner.Get()); }
    engine::Behaviour* Behaviour() const { return _owner.Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const IInteractable* other) const { return other && Get() == other; }

private:
    engine::Ref<engine::Behaviour> _owner;
};

}  // namespace orvane
