#pragma once
// Keeps a one-time entry (the extra slots and the base levels) in step with
// the inventory: owned, locked or buyable, with the frame that says so.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"

namespace engine {
class GameObject;
}

namespace orvane {

class UpdateSlotUpgrade : public engine::Behaviour {
public:
    GlobalDeclarations::PurchaseType PurchaseType = GlobalDeclarations::PurchaseType::Other;
    engine::Ref<engine::GameObject> BuyButton;
    engine::Ref<engine::GameObject> PurchasedButton;

    void Start() override;
    void Update() override;

private:
    void ShowOwned();
    void ShowLocked();
    void ShowBuyable(GlobalDeclarations::StoreFramesIndexColors frame);
    void ShowMarker(const std::string& text, GlobalDeclarations::StoreFramesIndexColors frame);
};

}  // namespace orvane
