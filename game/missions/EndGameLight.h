#pragma once
// The light-and-door effect that opens and closes a level: two side light
// bars (filled images) and a cabin door plate over the table. Opening: the
// lights take the start colour and drain from full to empty while the door
// lifts 20 units and the effect switches itself off. Closing: the lights take
// the end colour and fill up, the sparks start and the door comes back down.
// The effect deactivates its own object when it wakes; content activates it
// before opening or closing a level.

#include "engine/motion/Tween.h"
#include "engine/scene/Math.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace orvane {

class EndGameLight : public VantorBehaviour2D {
public:
    // ---- Scene values.
    engine::Ref<engine::Image> LightLeft;
    engine::Ref<engine::Image> LightRight;
    engine::Ref<engine::GameObject> ParticleSystem;
    engine::Ref<engine::GameObject> CabinDoor;
    float IntroLength = 1.0f;
    engine::Color StartLevelLight = engine::Color::White();
    engine::Color EndLevelLight = engine::Color::White();

    void OpenLevel();
    void CloseLevel();
    void BringCabinDoorUp();
    void BringCabinDoorDown();
    // The opening tween's value goes to CloseTweenOnUpdateCallBack and the
    // closing tween's to OpenTweenOnUpdateCallBack.
    void OpenTweenOnUpdateCallBack(float newValue);
    void CloseTweenOnUpdateCallBack(float newValue);
    // Also the delayed call after the door has lifted.
    void Disable();

    const engine::Vector3& CabinInitialPosition() const { return _cabinInitialPosition; }

    void Awake() override;
    const engine::MethodTable* Methods() const override;

private:
    void SetLights(const engine::Color& colour);
    void SetFill(float value);
    void StartLightTween(float from, float to, bool opening);

    engine::Vector3 _cabinInitialPosition{};
    bool _animatingCabinDoor = false;
    float _lightValue = 0.0f;
    engine::Tween _lightTween;
};

}  // namespace orvane
