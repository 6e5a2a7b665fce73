#pragma once
// The board's freeze manager: the list of freezable objects, frozen together
// by an ice-ball hit and released together FreezeDuration later. A freeze
// accepted within the 0.5 s lockout of the previous one is ignored whole.

#include <vector>

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class FreezeLogic : public VantorBehaviour2D {
public:
    static engine::Ref<FreezeLogic> Instance;
    // Registered freezable objects in registration order; a new empty list
    // each time a FreezeLogic wakes.
    static std::vector<engine::Ref<engine::GameObject>> FreezableElementsInScene;

    // BaseFreezeDuration + FreezeBallDurationUpgradePerLevel x (ice-ball
    // duration upgrade level - 1), computed when the object wakes.
    float FreezeDuration = 0.0f;

    // Appends the object; no check for duplicates or a missing object.
    static void RegisterWithFreezeManager(engine::GameObject* freezableElement);
    void FreezeEverything();
    // Also the name of its delayed call.
    void UnfreezeEverything();
    // Clears the lockout. Also the name of its delayed call.
    void ReenableFreeze();
    // Keeps, in order, the entries that still exist and carry an IFreezeable,
    // and stores them as the new list.
    std::vector<engine::Ref<engine::GameObject>>& GetFreezableElements();
    bool CantFreeze() const { return _cantFreeze; }

    void Awake() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    bool _cantFreeze = false;
};

}  // namespace orvane
