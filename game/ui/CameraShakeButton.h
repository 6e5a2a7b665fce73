#pragma once
// The pause panel's camera-shake switch: each frame its image and every
// pressed, highlighted and disabled look of its button show the sprite of
// the current setting (MenuLogic2d::CamShakeEnabled).

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace orvane {

class CameraShakeButton : public VantorBehaviour2D {
public:
    CameraShakeButton() { callbackFlags_ = kWantsUpdate; }

    engine::Sprite* ButtonOn = nullptr;
    engine::Sprite* ButtonOff = nullptr;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _buttonImg;
};

}  // namespace orvane
