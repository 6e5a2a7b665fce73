/*
 * Turns the lock flag and the derived class's held ball into one of three looks by switching the
 * slot's child objects.
 */
#include "game/meta/BaseBoosterButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace orvane {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void BaseBoosterButton::SetButtonState(bool isLocked) {
    const bool holding = ShownPowerUp() != GlobalDeclarations::PowerUps::NormalBall;
    Show(UnlockedBox, !isLocked);
    Show(LockedBox, isLocked);
    Show(RemoveButton, !isLocked && holding);
    Show(ItemIcon, !isLocked && holding);
    Show(UnequippedIcon, !isLocked && !holding);
    // Only clearing happens here: an unlocked, holding slot keeps its text, and the caller writes
    // the count.
    if (isLocked || !holding)
        if (engine::Text* quantity = ItemQuantity.Get()) quantity->SetText("");
}

}  // namespace orvane
