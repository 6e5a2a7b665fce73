/*
 * Runs one light tween at a time and lets its value trigger the door. OpenLevel and CloseLevel set
 * the colour and start the tween, whose updates fill the bars and, once past a threshold, start
 * the door move a single time per run. _animatingCabinDoor is the latch for that, so both entry
 * points clear it first. Awake must have stored the door's resting position before either is used.
 */
#include "game/missions/EndGameLight.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/MusicManager.h"

namespace orvane {

namespace {

// The door clears the view when it has risen this far.
constexpr float kDoorLift = 20.0f;
// With an IntroLength of 1 the door takes 1.2 to rise, a little longer than the lights take to
// drain.
constexpr float kDoorUpLengthFactor = 1.2f;
// The door starts up at once on opening (the tween starts at full), and
// down as soon as the closing lights begin to fill.
constexpr float kDoorUpAt = 0.7f;
constexpr float kDoorDownAt = 0.07f;

}  // namespace

void EndGameLight::Awake() {
    VantorBehaviour2D::Awake();
    // Taken before anything moves the door, as both door moves are worked out from this position.
    if (CabinDoor) _cabinInitialPosition = CabinDoor->transform()->position();
    gameObject()->SetActive(false);
}

void EndGameLight::SetLights(const engine::Color& colour) {
    for (engine::Image* light : {LightLeft.Get(), LightRight.Get()})
        if (light) light->SetColor(colour);
}

void EndGameLight::SetFill(float value) {
    for (engine::Image* light : {LightLeft.Get(), LightRight.Get()})
        if (light) light->SetFillAmount(value);
}

void EndGameLight::StartLightTween(float from, float to, bool opening) {
    // A run still in progress is stopped first, otherwise two tweens would write _lightValue and
    // the fill in turn.
    _lightTween.Kill();
    _lightValue = from;
    _lightTween = engine::Tweens::To(
        this, [this] { return _lightValue; },
        [this, opening](float value) {
            _lightValue = value;
            if (opening)
                CloseTweenOnUpdateCallBack(value);
            else
                OpenTweenOnUpdateCallBack(value);
        },
        to, IntroLength);
}

void EndGameLight::OpenLevel() {
    _animatingCabinDoor = false;
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayCabinDoorSound();
    SetLights(StartLevelLight);
    StartLightTween(1.0f, 0.0f, true);
}

void EndGameLight::CloseLevel() {
    _animatingCabinDoor = false;
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayCabinDoorSound();
    SetLights(EndLevelLight);
    StartLightTween(0.0f, 1.0f, false);
}

void EndGameLight::CloseTweenOnUpdateCallBack(float newValue) {
    SetFill(newValue);
    // The value falls from 1 here, so the first updates are above 0.7 and start the lift; the
    // latch keeps later ones from restarting it.
    if (newValue < kDoorUpAt || _animatingCabinDoor) return;
    _animatingCabinDoor = true;
    BringCabinDoorUp();
}

void EndGameLight::OpenTweenOnUpdateCallBack(float newValue) {
    SetFill(newValue);
    // The value rises from 0: at 0.05 only the bars change, at 0.08 the sparks and the door start.
    if (newValue < kDoorDownAt || _animatingCabinDoor) return;
    _animatingCabinDoor = true;
    if (ParticleSystem) ParticleSystem->SetActive(true);
    BringCabinDoorDown();
}

void EndGameLight::BringCabinDoorUp() {
    const float length = IntroLength * kDoorUpLengthFactor;
    if (CabinDoor) {
        // Measured from the stored position, not the current one, so repeated calls don't add up:
        // a resting y of 3 always gives 23.
        engine::Vector3 up = _cabinInitialPosition;
        up.y += kDoorLift;
        engine::Tweens::Move(CabinDoor->transform(), up, length);
    }
    // The delay matches the door's move, so the object stays active until the door is up. It is
    // also set when there is no door.
    Invoke("Disable", length);
}

void EndGameLight::BringCabinDoorDown() {
    if (CabinDoor) engine::Tweens::Move(CabinDoor->transform(), _cabinInitialPosition, IntroLength);
}

void EndGameLight::Disable() { gameObject()->SetActive(false); }

// "Disable" has to stay listed under the same name that BringCabinDoorUp passes to Invoke.
const engine::MethodTable* EndGameLight::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<EndGameLight>(
        {
            {"OpenLevel", &EndGameLight::OpenLevel},
            {"CloseLevel", &EndGameLight::CloseLevel},
            {"BringCabinDoorUp", &EndGameLight::BringCabinDoorUp},
            {"BringCabinDoorDown", &EndGameLight::BringCabinDoorDown},
            {"Disable", &EndGameLight::Disable},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

}  // namespace orvane
