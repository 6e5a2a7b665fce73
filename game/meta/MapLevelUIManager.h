#pragma once
// The levels map's level screen. So far only the result pop-up that the
// store and the reward buttons open through it.

#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvane {

class MapLevelUIManager : public VantorBehaviour2D {
public:
    using PurchaseCallback = std::function<void(const std::string&)>;

    MapLevelUIManager() { callbackFlags_ = 0; }

    static engine::Ref<MapLevelUIManager> Instance;

    // The result pop-up (with a LevelPanelManager and a PurchaseResultDialog).
    engine::Ref<engine::GameObject> PurchaseStatusPopUp;

    // No button sound; the callback (none clears it) runs when the pop-up
    // closes.
    void OpenPurchaseStatusPopUp(GlobalDeclarations::PurchaseResult result, PurchaseCallback callback);

    void Awake() override;

    static void ResetStatics();
};

}  // namespace orvane
