#pragma once
// What the ice ball can freeze. Implementers are behaviours that also derive
// from this interface, so the freeze manager finds them with GetComponent.

namespace orvane {

class IFreezeable {
public:
    virtual ~IFreezeable() = default;

    // Stop and show the frozen state.
    virtual void Freeze() = 0;
    // Leave the frozen state.
    virtual void Unfreeze() = 0;
    // Put the implementer's own object into FreezeLogic's list.
    virtual void RegisterWithFreezeManager() = 0;
};

}  // namespace orvane
