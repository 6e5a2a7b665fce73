#pragma once
// A booster slot's look: locked, unlocked and empty, or unlocked and holding
// a power-up ball (its icon, its count and a remove button).

#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvane {

class BaseBoosterButton : public VantorBehaviour2D {
public:
    // 1 to 3.
    int SlotNumber = 1;
    engine::Ref<engine::GameObject> RemoveButton;
    engine::Ref<engine::GameObject> UnlockedBox;
    engine::Ref<engine::GameObject> LockedBox;
    engine::Ref<engine::GameObject> ItemIcon;
    engine::Ref<engine::GameObject> UnequippedIcon;
    engine::Ref<engine::Text> ItemQuantity;

    void SetButtonState(bool isLocked);

protected:
    BaseBoosterButton() = default;
    // What the slot shows it holds (NormalBall: nothing).
    virtual GlobalDeclarations::PowerUps ShownPowerUp() const = 0;
};

}  // namespace orvane
