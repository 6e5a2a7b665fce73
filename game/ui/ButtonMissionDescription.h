#pragma once
// A mission's "what is this?" button: a click opens the mission card of
// `MissionType` on the board menus, else on the main menu, else nowhere.

#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class ButtonMissionDescription : public VantorBehaviour2D {
public:
    ButtonMissionDescription() { callbackFlags_ = 0; }

    GlobalDeclarations::BadgeType MissionType = GlobalDeclarations::BadgeType::None;

    // Listens to the button on its own object.
    void Start() override;
    void OnClick();

    const engine::MethodTable* Methods() const override;
};

}  // namespace orvane
