/*
 * Start looks up the two components once, and Update then polls the shared setting, so a change
 * made anywhere shows on the next frame without a notification.
 */
#include "game/ui/CameraShakeButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/MenuLogic2d.h"

namespace orvane {

void CameraShakeButton::Start() {
    _button = GetComponent<engine::Button>();
    _buttonImg = GetComponent<engine::Image>();
}

void CameraShakeButton::Update() {
    engine::Sprite* sprite = MenuLogic2d::CamShakeEnabled ? ButtonOn : ButtonOff;
    if (engine::Image* image = _buttonImg.Get()) image->SetSprite(sprite);
    if (engine::Button* button = _button.Get()) {
        // The state is copied, changed and written back, so its other fields keep their values.
        engine::SpriteState state = button->spriteState();
        state.highlightedSprite = sprite;
        state.pressedSprite = sprite;
        state.disabledSprite = sprite;
        button->SetSpriteState(state);
    }
}

}  // namespace orvane
