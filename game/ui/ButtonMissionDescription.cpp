/*
 * Start hooks OnClick to the button by name, and the click then asks whichever menu singleton
 * exists to open the card. The name is resolved through the table that Methods returns.
 */
#include "game/ui/ButtonMissionDescription.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/OrvaneMainMenuManager.h"

namespace orvane {

void ButtonMissionDescription::Start() {
    if (engine::Button* button = GetComponent<engine::Button>()) button->onClick.AddPersistentCall(this, "OnClick");
}

void ButtonMissionDescription::OnClick() {
    // The board menus win when both singletons exist; the return keeps the card from being opened
    // twice.
    if (MenuLogic2d* menus = MenuLogic2d::Instance.Get()) {
        menus->OpenMissionCardsPopUp(MissionType);
        return;
    }
    if (OrvaneMainMenuManager* menu = OrvaneMainMenuManager::Instance.Get()) menu->OpenMissionCardsPopUp(MissionType);
}

const engine::MethodTable* ButtonMissionDescription::Methods() const {
    // The key must match the string given to AddPersistentCall in Start.
    static const engine::MethodTable table = engine::MethodTable::Of<ButtonMissionDescription>(
        {{"OnClick", &ButtonMissionDescription::OnClick}}, VantorBehaviour2D::Methods());
    return &table;
}

}  // namespace orvane
