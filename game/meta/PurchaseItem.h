#pragma once
// The buy button of a store entry: sends its catalogue row id to the
// inventory and reports a refusal through the result pop-up of the scene.

#include <string>

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class PurchaseItem : public VantorBehaviour2D {
public:
    PurchaseItem() { callbackFlags_ = 0; }

    std::string ItemCode;
    // Busy overlay while a purchase runs (optional).
    engine::Ref<engine::GameObject> Foreground;

    // Bound to the button's tap.
    void DoPurchase();
    void PurchaseSuccessCallback(const std::string& result);
    static bool MustShowPurchaseStatusPopUp(GlobalDeclarations::PurchaseResult result);

    void OnEnable() override;
    const engine::MethodTable* Methods() const override;
};

}  // namespace orvane
