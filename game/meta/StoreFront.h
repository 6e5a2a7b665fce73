#pragma once
// The coin store screen: the coin total and the three tabs (Redeem,
// Upgrades, Ridarud) with their buttons, each button showing its "Active" or
// "Inactive" child.

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvane {

class StoreFront : public VantorBehaviour2D {
public:
    StoreFront() { callbackFlags_ = kWantsUpdate; }

    static engine::Ref<StoreFront> Instance;

    engine::Ref<engine::GameObject> RedeemTabButton;
    engine::Ref<engine::GameObject> UpgradesTabButton;
    engine::Ref<engine::GameObject> RidarudTabButton;
    engine::Ref<engine::GameObject> RedeemTab;
    engine::Ref<engine::GameObject> UpgradesTab;
    engine::Ref<engine::GameObject> RidarudTab;
    engine::Ref<engine::Text> TokenLabel;

    void SetCoinLabel();
    void DisableAllTabs();
    // Bound to the tab buttons.
    void EnableRedeemTab();
    void EnableUpgradesTab();
    void EnableRidarudTab();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    void ShowTab(engine::GameObject* tab, engine::GameObject* button);
};

}  // namespace orvane
