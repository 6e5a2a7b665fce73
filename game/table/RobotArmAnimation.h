#pragma once
// The cannon on a robot arm that brings every ball into play. It lives on the
// HUD: the arm slides in, swings the cannon, and the player charges by
// holding a finger down, aims by dragging once the charge passes its minimum
// and fires by lifting. The ball is spawned at the world point under the ball
// drawn in the cannon.
//
// Two guards beyond the plain sequence: a finger that touches while a charge
// is only requested (several fingers landing in one frame) is ignored like
// one touching during a charge, so one charge starts and its finger fires;
// and instruction texts apply in the order they were asked for, so a text
// asked for with a delay never replaces one asked for after it.

#include <functional>
#include <optional>
#include <string>

#include "engine/motion/Tween.h"
#include "engine/motion/TweenTypes.h"
#include "engine/scene/Math.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
struct Gesture;
}  // namespace engine

namespace orvane {

class RobotArmAnimation : public VantorBehaviour2D {
public:
    RobotArmAnimation();

    static engine::Ref<RobotArmAnimation> Instance;

    // ---- Scene values.
    engine::Ref<engine::RectTransform> ArmRoot;
    engine::Ref<engine::RectTransform> CannonRoot;
    engine::Ref<engine::RectTransform> PlungerEntrancePosition;
    engine::Ref<engine::RectTransform> PlungerExitPosition;
    engine::Ref<engine::RectTransform> BallPlaceholderCenter;
    // Behind the ball on the cannon: the shot runs from here to BallHolder.
    engine::Ref<engine::GameObject> ForceRoot;
    engine::Ref<engine::GameObject> MuzzleFlash;
    engine::Ref<engine::Image> LaserPointer;
    // Its fill amount is the charge.
    engine::Ref<engine::Image> PowerGauge;
    engine::Ref<engine::Image> PowerGaugeGlow;
    engine::Ref<engine::GameObject> FillIndicator;
    engine::Ref<engine::GameObject> InitialFill;
    engine::Ref<engine::GameObject> FullFill;
    engine::Ref<engine::Image> BallHolder;
    engine::Ref<engine::Image> Ball1;
    engine::Ref<engine::Image> Ball2;
    engine::Ref<engine::Image> Ball3;
    engine::Ref<engine::Image> Ball4;
    engine::Ref<engine::GameObject> InstructionsRoot;
    engine::Ref<engine::Image> InstructionsBackground;
    engine::Ref<engine::Text> LaunchText;

    // ---- Tuning, fixed when the launcher is made.
    float maxRotationAngle = 25.0f;
    float fullRotationDuration = 1.0f;
    float minFill = 0.37f;
    float maxFillDelay = 0.8f;
    float exitDuration = 0.75f;
    float entranceDuration = 1.5f;
    // Sound handles from the sound manager (-1: none yet).
    int powerUpSoundIndex = -1;
    int glowingChargeSound = -1;

    // ---- The ball entrance.
    void StartRobotPlunger();
    void ActivateGraphics();
    void DeactivateGraphics();
    void ResetChargeValues();
    void ResetText();

    // ---- Touch handlers, registered while the arm is armed.
    void RegisterTouch();
    void UnregisterTouch();
    void On_TouchStart(const engine::Gesture& gesture);
    void On_TouchDown(const engine::Gesture& gesture);
    void On_TouchUp(const engine::Gesture& gesture);

    // ---- Steps called by name (delayed call and tween completions).
    void EnableArm();
    void InitiateRotation();
    void RotateRight();
    void RotateLeft();
    void StartEnergyCharge();
    void PowerGaugeUpdateCallback();
    void PowerGaugeBlink();
    void ShakeCannon();
    void NotEnoughPower();
    void LaunchBall();
    void SpawnBall();
    void DismissPlunger();

    // Shows `text` after `delay` seconds; asking again for the text asked
    // for last does nothing.
    void SetTextSequence(const std::string& text, float delay);
    void SetText(const std::string& text);

    // ---- What the launcher holds (for the camera, the HUD and tests).
    bool IsChargeInitiated() const { return _energyChargeInitiated; }
    bool IsChargeRequested() const { return _energyChargeRequested; }
    bool IsTouchRegistered() const { return _touchRegistered; }
    int ActivatedFingerId() const { return _activatedFingerId; }
    const std::optional<std::string>& CurrentTextSet() const { return _currentTextSet; }
    int FullMovement() const { return _fullMovement; }
    engine::Image* LastActivePlaceholder() const;
    // The world point under a HUD element's pivot (through the main camera);
    // an object outside any canvas gives its own position.
    static engine::Vector3 WorldPositionOf(const engine::GameObject* object);
    // The sign of a turn about z that moves the muzzle to the right.
    float TurnSignTowardsRight() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

protected:
    bool _energyChargeInitiated = false;
    int _activatedFingerId = -1;
    std::optional<std::string> _currentTextSet;
    engine::Vector2 _placeholderBallSizeDelta{0.0f};
    engine::Ref<engine::Image> _lastActivePlaceholder;
    engine::Tween _cannonRotateTweener;
    int _fullMovement = 0;

private:
    void DoInternalRotate(float angle, float duration, const char* completion);
    void DropNextBallIntoCannon();
    // Runs `step` after `delay` seconds, advanced as `kind` says. Waits that
    // end in a completion go through here rather than a tween's own delay.
    void After(float delay, engine::UpdateKind kind, std::function<void()> step);
    void BeginTextChange(const std::string& text, int serial);
    void ResetChargeValuesInternal();
    void KillCannonTweens();

    // A touch start asked for the charge; it begins at the delayed call.
    bool _energyChargeRequested = false;
    bool _touchRegistered = false;
    // Instruction requests are numbered; the label takes a request only when
    // no later one has taken it already.
    int _textRequestSerial = 0;
    int _textShownSerial = 0;
};

}  // namespace orvane
