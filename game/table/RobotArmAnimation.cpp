/*
 * Runs one launch as a chain of tweens and named callbacks. StartRobotPlunger shows the graphics
 * and slides the arm in, EnableArm then subscribes to touches and starts the swing, and the touch
 * handlers take the launch through requested, charging and released. A release goes either to
 * NotEnoughPower, which returns to the swing, or to LaunchBall, which squashes the ball and lets
 * SpawnBall fire it before DismissPlunger hides the arm. The gauge's fill amount is the one store
 * of the charge, and _energyChargeInitiated keeps the shake and blink loops alive.
 */
#include "game/table/RobotArmAnimation.h"

#include <cmath>
#include <exception>

#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/AnimationsManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/table/BallGenerator2d.h"

namespace orvane {

namespace {

using engine::Ease;
using engine::Tweens;
using engine::UiTweens;
using engine::UpdateKind;
using GD = GlobalDeclarations;

// These helpers accept null, so callers can pass an unset scene reference straight from Get() and
// simply get nothing done.
engine::Transform* TransformOf(const engine::Component* component) {
    return component ? component->transform() : nullptr;
}

engine::Transform* TransformOf(const engine::GameObject* object) { return object ? object->transform() : nullptr; }

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const engine::Component* component, bool active) {
    if (component && component->gameObject()) component->gameObject()->SetActive(active);
}

// Looks at the object's own flag, not its parents', so a placeholder counts as shown even while
// something above it is hidden.
bool IsActive(const engine::Component* component) {
    return component && component->gameObject() && component->gameObject()->activeSelf();
}

MusicManager* Music() { return MusicManager::Instance.Get(); }

}  // namespace

engine::Ref<RobotArmAnimation> RobotArmAnimation::Instance;

RobotArmAnimation::RobotArmAnimation() { callbackFlags_ = 0; }

void RobotArmAnimation::ResetStatics() { Instance.Reset(); }

// Completions and Invoke name their target by string, so a step used that way must be listed here
// under exactly that name. Steps that are only called directly, such as LaunchBall, need no entry.
// The table is built once, on the first call, on top of the base class's own.
const engine::MethodTable* RobotArmAnimation::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<RobotArmAnimation>(
        {
            {"StartRobotPlunger", &RobotArmAnimation::StartRobotPlunger},
            {"StartEnergyCharge", &RobotArmAnimation::StartEnergyCharge},
            {"EnableArm", &RobotArmAnimation::EnableArm},
            {"RotateRight", &RobotArmAnimation::RotateRight},
            {"RotateLeft", &RobotArmAnimation::RotateLeft},
            {"PowerGaugeUpdateCallback", &RobotArmAnimation::PowerGaugeUpdateCallback},
            {"PowerGaugeBlink", &RobotArmAnimation::PowerGaugeBlink},
            {"ShakeCannon", &RobotArmAnimation::ShakeCannon},
            {"SpawnBall", &RobotArmAnimation::SpawnBall},
            {"DismissPlunger", &RobotArmAnimation::DismissPlunger},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

// ---- Lifecycle ---------------------------------------------------------------

void RobotArmAnimation::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    if (engine::Transform* arm = TransformOf(ArmRoot.Get()))
        if (engine::Transform* exit = TransformOf(PlungerExitPosition.Get())) arm->SetLocalPosition(exit->localPosition());
    // The full size must be read before DeactivateGraphics flattens the holder to zero height;
    // read afterwards, the ball would later grow back to nothing.
    if (engine::Image* holder = BallHolder.Get()) _placeholderBallSizeDelta = holder->rectTransform()->sizeDelta();
    DeactivateGraphics();
    // A quarter of the screen width is the drag that counts as 1 when aiming: 1080 pixels give
    // 270.
    _fullMovement = engine::Screen::width() / 4;
}

void RobotArmAnimation::OnDisable() { UnregisterTouch(); }

void RobotArmAnimation::OnDestroy() {
    UnregisterTouch();
    VantorBehaviour2D::OnDestroy();
}

// ---- Showing and hiding ------------------------------------------------------

void RobotArmAnimation::DeactivateGraphics() {
    // Only the height goes to zero; DropNextBallIntoCannon grows it back, so the ball seems to pop
    // into the cannon.
    if (engine::Image* holder = BallHolder.Get())
        holder->rectTransform()->SetSizeDelta({_placeholderBallSizeDelta.x, 0.0f});
    if (engine::Image* background = InstructionsBackground.Get()) background->SetColor(engine::Color(1, 1, 1, 0));
    if (engine::Image* laser = LaserPointer.Get()) laser->SetFillAmount(0.0f);
    SetActive(ArmRoot.Get(), false);
    SetActive(InstructionsRoot.Get(), false);
    SetActive(MuzzleFlash.Get(), false);
}

void RobotArmAnimation::ActivateGraphics() {
    // With an entrance of 1.5 s this is 1.8 s, so the ball drops just after the arm has arrived
    // and the swing has begun.
    const float delay = entranceDuration * 1.2f;
    // SpawnBall switched the holder off at the last shot. It comes back at zero height and so
    // stays unseen until the drop.
    SetActive(BallHolder.Get(), true);
    SetActive(ArmRoot.Get(), true);
    SetActive(InstructionsRoot.Get(), true);

    // The next ball drops from the placeholders into the cannon.
    engine::Ref<RobotArmAnimation> self(this);
    After(delay, UpdateKind::Normal, [self] {
        if (RobotArmAnimation* launcher = self.Get()) launcher->DropNextBallIntoCannon();
    });
    if (MusicManager* music = Music()) music->PlayBallSpawn(delay + 0.1f);
    if (engine::Image* background = InstructionsBackground.Get()) UiTweens::Fade(background, 1.0f, 1.0f);
    ResetText();
}

void RobotArmAnimation::DropNextBallIntoCannon() {
    if (engine::Image* holder = BallHolder.Get())
        UiTweens::SizeDelta(holder->rectTransform(), _placeholderBallSizeDelta, 0.2f).SetEase(Ease::OutBack);
    if (engine::Image* placeholder = _lastActivePlaceholder.Get()) {
        engine::Vector3 centre = placeholder->transform()->localPosition();
        // Without a marker the target stays the placeholder's own position, so it fades out where
        // it is.
        if (engine::Transform* marker = TransformOf(BallPlaceholderCenter.Get())) centre = marker->localPosition();
        // The flying object is captured by itself because _lastActivePlaceholder may point to
        // another image by the time the move ends.
        engine::Ref<engine::GameObject> flying(placeholder->gameObject());
        Tweens::LocalMove(placeholder->transform(), centre, 0.2f).OnComplete([flying] {
            if (engine::GameObject* object = flying.Get()) object->SetActive(false);
        });
        UiTweens::Fade(placeholder, 0.0f, 0.1f);
    }
    if (engine::Image* laser = LaserPointer.Get()) UiTweens::FillAmount(laser, 1.0f, 0.2f);
}

void RobotArmAnimation::ResetText() {
    engine::Text* label = LaunchText.Get();
    if (!label) return;
    label->SetAlpha(0.0f);
    label->SetText(std::string());
}

// ---- The charge values -------------------------------------------------------

void RobotArmAnimation::ResetChargeValues() {
    // An exception while resetting is logged and goes no further, so the entrance or the charge
    // that called this still carries on.
    try {
        ResetChargeValuesInternal();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Exception: ") + e.what());
    }
}

void RobotArmAnimation::ResetChargeValuesInternal() {
    engine::GameObject* indicator = FillIndicator.Get();
    // Running tweens are stopped before the return tweens start; otherwise a fill still heading
    // for 1 would pull against the way back to 0.
    if (indicator) Tweens::KillTarget(indicator->transform());
    if (engine::Image* gauge = PowerGauge.Get()) Tweens::KillTarget(gauge);
    if (engine::Image* glow = PowerGaugeGlow.Get()) Tweens::KillTarget(glow);

    if (indicator)
        if (engine::Transform* empty = TransformOf(InitialFill.Get()))
            Tweens::LocalMoveY(indicator->transform(), empty->localPosition().y, 0.1f);
    if (engine::Image* gauge = PowerGauge.Get()) UiTweens::FillAmount(gauge, 0.0f, 0.1f);
    if (engine::Image* glow = PowerGaugeGlow.Get()) UiTweens::Fade(glow, 0.0f, 0.1f);
    // Clearing the flag also ends ShakeCannon and PowerGaugeBlink, which test it each time they
    // come round.
    _energyChargeInitiated = false;
    _energyChargeRequested = false;
}

// ---- The ball entrance -------------------------------------------------------

void RobotArmAnimation::StartRobotPlunger() {
    ResetChargeValues();

    engine::Transform* cannon = TransformOf(CannonRoot.Get());
    // The cannon and arm may still stand where the last launch left them, so both are put back to
    // their starting pose before anything is shown.
    if (cannon) cannon->SetLocalRotation(engine::QuaternionIdentity());
    engine::Transform* arm = TransformOf(ArmRoot.Get());
    if (arm)
        if (engine::Transform* exit = TransformOf(PlungerExitPosition.Get())) arm->SetLocalPosition(exit->localPosition());

    // One placeholder per ball left, up to four; the last one shown flies into the cannon.
    const int remaining = BallGenerator2d::Instance ? BallGenerator2d::Instance->GetRemainingBalls() : 0;
    // With two balls left, Ball1 and Ball2 are shown and Ball2 flies into the cannon. The colour
    // is set to white because the last flight faded its placeholder to zero alpha.
    engine::Image* placeholders[4] = {Ball1.Get(), Ball2.Get(), Ball3.Get(), Ball4.Get()};
    for (int i = 0; i < 4; ++i) {
        if (!placeholders[i]) continue;
        SetActive(placeholders[i], remaining > i);
        placeholders[i]->SetColor(engine::Color::White());
    }
    // Ball1 is the fallback when no later placeholder is active, which includes the case of no
    // balls remaining.
    _lastActivePlaceholder = placeholders[0];
    for (int i = 3; i > 0; --i) {
        if (IsActive(placeholders[i])) {
            _lastActivePlaceholder = placeholders[i];
            break;
        }
    }

    ActivateGraphics();

    if (arm)
        if (engine::Transform* entrance = TransformOf(PlungerEntrancePosition.Get()))
            Tweens::LocalMoveY(arm, entrance->localPosition().y, entranceDuration)
                .SetEase(Ease::OutBack)
                .SetUpdate(UpdateKind::Fixed);
    // The cannon is upright already: this is the wait before the arm arms.
    if (cannon)
        _cannonRotateTweener = Tweens::LocalRotate(cannon, engine::Vector3(0.0f), entranceDuration)
                                   .SetEase(Ease::Linear)
                                   .SetUpdate(UpdateKind::Fixed)
                                   .OnComplete(this, "EnableArm");
}

// Touches are accepted only from here on, so no charge can start while the arm is still sliding
// in.
void RobotArmAnimation::EnableArm() {
    RegisterTouch();
    InitiateRotation();
    SetTextSequence(GlobalStrings::TouchToCharge, 0.0f);
}

// ---- The swing -----------------------------------------------------------------

void RobotArmAnimation::InitiateRotation() {
    // The first leg covers half the arc in half the time: 25 degrees in 0.5 s, then 50 degrees in
    // 1 s for each full leg, so the speed stays even. RotateRight and RotateLeft name each other
    // as completion and keep the swing going until its tween is paused or killed.
    DoInternalRotate(maxRotationAngle, fullRotationDuration * 0.5f, "RotateRight");
}

void RobotArmAnimation::RotateRight() { DoInternalRotate(-maxRotationAngle, fullRotationDuration, "RotateLeft"); }

void RobotArmAnimation::RotateLeft() { DoInternalRotate(maxRotationAngle, fullRotationDuration, "RotateRight"); }

void RobotArmAnimation::DoInternalRotate(float angle, float duration, const char* completion) {
    engine::Transform* cannon = TransformOf(CannonRoot.Get());
    if (!cannon) return;
    // The handle is kept so that a touch can pause the swing and NotEnoughPower can resume it from
    // the same angle.
    _cannonRotateTweener = Tweens::Rotate(cannon, {0.0f, 0.0f, angle}, duration)
                               .SetUpdate(UpdateKind::Fixed)
                               .SetEase(Ease::Linear)
                               .OnComplete(this, completion);
}

void RobotArmAnimation::KillCannonTweens() {
    // Kills by target, so it ends whatever tween moves the cannon, not just the one held in
    // _cannonRotateTweener.
    if (engine::Transform* cannon = TransformOf(CannonRoot.Get())) Tweens::KillTarget(cannon);
}

// ---- Touches -------------------------------------------------------------------

void RobotArmAnimation::RegisterTouch() {
    // A second subscription would run each handler twice per touch, so a repeated call does
    // nothing.
    if (_touchRegistered) return;
    _touchRegistered = true;
    // The handlers hold a Ref and look it up on each gesture, so one that arrives after the
    // launcher is gone is dropped. Passing this as owner lets UnregisterTouch remove all three
    // together.
    engine::Ref<RobotArmAnimation> self(this);
    engine::Gestures::Subscribe(
        engine::GestureType::TouchStart,
        [self](const engine::Gesture& g) {
            if (RobotArmAnimation* launcher = self.Get()) launcher->On_TouchStart(g);
        },
        this);
    engine::Gestures::Subscribe(
        engine::GestureType::TouchDown,
        [self](const engine::Gesture& g) {
            if (RobotArmAnimation* launcher = self.Get()) launcher->On_TouchDown(g);
        },
        this);
    engine::Gestures::Subscribe(
        engine::GestureType::TouchUp,
        [self](const engine::Gesture& g) {
            if (RobotArmAnimation* launcher = self.Get()) launcher->On_TouchUp(g);
        },
        this);
}

void RobotArmAnimation::UnregisterTouch() {
    // LaunchBall, OnDisable and OnDestroy all come through here, and the flag makes the later
    // calls harmless.
    if (!_touchRegistered) return;
    _touchRegistered = false;
    engine::Gestures::UnsubscribeAll(this);
}

void RobotArmAnimation::On_TouchStart(const engine::Gesture& gesture) {
    // A second finger, in the same frame as the first or later, joins no charge.
    if (_energyChargeInitiated || _energyChargeRequested) return;
    // On a desktop the flipper keys press fingers too; they only flip.
    if (engine::Input::IsFlipperKeyFinger(gesture.fingerIndex)) return;
    if (_cannonRotateTweener) _cannonRotateTweener.Pause();
    _activatedFingerId = gesture.fingerIndex;
    // The charge begins in the delayed call, not here. Until then this flag marks the gap, so
    // On_TouchUp can tell a finger lifted too early from one that was charging.
    _energyChargeRequested = true;
    Invoke("StartEnergyCharge", 0.0f);
}

void RobotArmAnimation::On_TouchDown(const engine::Gesture& gesture) {
    if (!_energyChargeInitiated || gesture.fingerIndex != _activatedFingerId) return;
    engine::Image* gauge = PowerGauge.Get();
    // Below the minimum charge a drag does not aim, and the swing stays paused so that a short
    // press can resume it.
    if (!gauge || gauge->fillAmount() < minFill) return;
    // Aiming takes over from the paused swing, moved or not.
    KillCannonTweens();

    if (_fullMovement <= 0) return;
    const float dx = gesture.deltaPosition.x;
    // The drag of this one gesture event as a share of _fullMovement: with 270, a move of 27
    // pixels gives 0.1, while 2.7 pixels or less is ignored as jitter.
    const float ratio = std::fabs(dx / static_cast<float>(_fullMovement));
    if (ratio <= 0.01f) return;
    engine::Transform* cannon = TransformOf(CannonRoot.Get());
    if (!cannon) return;

    // A share of 0.1 turns the cannon 2.5 degrees at a maximum angle of 25. The limits keep one
    // step between 1.25 and 10 degrees.
    const float step = HelperMethods::LimitToRange(ratio, 0.05f, 0.4f);
    // Euler angles may come back as 0 to 360, so 350 is read as -10; without this the limit below
    // would throw a cannon leaning slightly one way over to the far side.
    float current = cannon->eulerAngles().z;
    if (current > 180.0f) current -= 360.0f;
    // Towards the drag: the muzzle's side to side motion under a positive
    // (anticlockwise) turn depends on which way the cannon points.
    const float turn = step * maxRotationAngle * (dx > 0.0f ? 1.0f : -1.0f) * TurnSignTowardsRight();
    const float aimed = HelperMethods::LimitToRange(current + turn, -maxRotationAngle, maxRotationAngle);
    cannon->SetEulerAngles({0.0f, 0.0f, aimed});
}

void RobotArmAnimation::On_TouchUp(const engine::Gesture& gesture) {
    // Only the finger that started the charge can end it; other fingers lifting are ignored.
    if (gesture.fingerIndex != _activatedFingerId) return;
    if (_energyChargeRequested && !_energyChargeInitiated) {
        // Lifted before the charge began: nothing was charged.
        CancelInvoke("StartEnergyCharge");
        _energyChargeRequested = false;
        NotEnoughPower();
        return;
    }
    if (!_energyChargeInitiated) return;
    const engine::Image* gauge = PowerGauge.Get();
    const float fill = gauge ? gauge->fillAmount() : 0.0f;
    // A fill of exactly minFill is still too little. At 0.37 of a 0.8 s fill, the finger has to
    // stay down for about 0.3 s. With no gauge the fill counts as 0, so nothing is launched.
    if (fill <= minFill) {
        NotEnoughPower();
    } else {
        LaunchBall();
    }
}

// ---- Charging ------------------------------------------------------------------

void RobotArmAnimation::StartEnergyCharge() {
    // The reset clears both charge flags, so it has to come before _energyChargeInitiated is set
    // below.
    ResetChargeValues();
    if (engine::GameObject* indicator = FillIndicator.Get())
        if (engine::Transform* full = TransformOf(FullFill.Get()))
            Tweens::LocalMoveY(indicator->transform(), full->localPosition().y, maxFillDelay)
                .SetEase(Ease::Linear)
                .SetUpdate(UpdateKind::Fixed);
    if (engine::Image* gauge = PowerGauge.Get()) {
        engine::Ref<RobotArmAnimation> self(this);
        UiTweens::FillAmount(gauge, 1.0f, maxFillDelay)
            .SetEase(Ease::Linear)
            .SetUpdate(UpdateKind::Fixed)
            .OnUpdate([self] {
                if (RobotArmAnimation* launcher = self.Get()) launcher->PowerGaugeUpdateCallback();
            })
            .OnComplete(this, "PowerGaugeBlink");
    }
    _energyChargeInitiated = true;
    if (MusicManager* music = Music()) powerUpSoundIndex = music->PlayPowerUpCharge();
    // Must follow the flag, since ShakeCannon returns at once when no charge is under way.
    ShakeCannon();
}

void RobotArmAnimation::PowerGaugeUpdateCallback() {
    const engine::Image* gauge = PowerGauge.Get();
    // Runs on every update of the fill, but SetTextSequence ignores a repeat of the last text, so
    // the label changes once.
    if (gauge && gauge->fillAmount() > minFill) SetTextSequence(GlobalStrings::ReleaseToLaunch, 0.0f);
}

void RobotArmAnimation::ShakeCannon() {
    if (!_energyChargeInitiated) return;
    engine::Transform* arm = TransformOf(ArmRoot.Get());
    if (!arm) return;
    const engine::Image* gauge = PowerGauge.Get();
    const float fill = gauge ? gauge->fillAmount() : 0.0f;
    // Each shake lasts 0.1 s and then calls this again with the current fill, so the strength
    // grows from 1 on an empty gauge to 2 at half and 3 when full.
    Tweens::ShakePosition(arm, 0.1f, GD::VECTOR_RIGHT * (2.0f * fill + 1.0f), 100, 0.0f, false, false)
        .OnComplete(this, "ShakeCannon");
}

void RobotArmAnimation::PowerGaugeBlink() {
    if (!_energyChargeInitiated) return;
    if (MusicManager* music = Music()) {
        // The previous round's sound is stopped before the next starts, so the rounds do not pile
        // up. A round takes 1.2 s: a pause of 0.3, a rise of 0.3 and a fall of 0.6 to partial
        // glow.
        music->StopSound(glowingChargeSound);
        glowingChargeSound = music->PlayGlowingCharge();
    }
    engine::Image* glow = PowerGaugeGlow.Get();
    if (!glow) return;
    engine::Sequence blink = Tweens::CreateSequence();
    blink.AppendInterval(0.3f).Append(UiTweens::Fade(glow, 1.0f, 0.3f)).Append(UiTweens::Fade(glow, 0.6f, 0.6f));
    blink.OnComplete(this, "PowerGaugeBlink");
}

// ---- Release -------------------------------------------------------------------

void RobotArmAnimation::NotEnoughPower() {
    SetTextSequence(GlobalStrings::NotEnoughCharge, 0.0f);
    if (MusicManager* music = Music()) music->StopSound(powerUpSoundIndex);
    ResetChargeValues();
    // The swing goes on; if aiming already ended it, it starts again.
    if (_cannonRotateTweener) {
        _cannonRotateTweener.Play();
    } else {
        InitiateRotation();
    }
    // Asked for last and with a delay, so the player can read the message first. If a new charge
    // puts up its release text within that second, this request is dropped as stale.
    SetTextSequence(GlobalStrings::TouchToCharge, 1.0f);
}

void RobotArmAnimation::LaunchBall() {
    // Touches go first, so no finger can aim or start another charge while the shot is under way.
    UnregisterTouch();
    KillCannonTweens();
    _energyChargeInitiated = false;
    _energyChargeRequested = false;
    // The shot carries the charge the finger let go at.
    if (engine::Image* gauge = PowerGauge.Get()) Tweens::KillTarget(gauge);
    if (engine::GameObject* indicator = FillIndicator.Get()) Tweens::KillTarget(indicator->transform());
    SetTextSequence(std::string(), 0.0f);
    if (engine::Image* background = InstructionsBackground.Get()) UiTweens::Fade(background, 0.0f, 0.5f);
    if (engine::Image* laser = LaserPointer.Get()) UiTweens::FillAmount(laser, 0.0f, 0.1f);
    // The squash of the ball in the cannon fires it.
    engine::Image* holder = BallHolder.Get();
    if (!holder) {
        SpawnBall();
        return;
    }
    engine::RectTransform* rect = holder->rectTransform();
    const engine::Vector2 size = rect->sizeDelta();
    UiTweens::SizeDelta(rect, {size.x, size.y * 0.5f}, 0.1f).OnComplete(this, "SpawnBall");
}

void RobotArmAnimation::SpawnBall() {
    engine::Image* holder = BallHolder.Get();
    // With no holder the launcher's own object stands in as the muzzle.
    const engine::Vector3 muzzle = WorldPositionOf(holder ? holder->gameObject() : gameObject());
    SetActive(holder, false);

    // Without a ForceRoot the breech is taken one unit below the muzzle, which makes the shot go
    // straight up.
    const engine::Vector3 breech = ForceRoot ? WorldPositionOf(ForceRoot.Get()) : muzzle - engine::Vector3(0, 1, 0);
    engine::Vector3 dir = muzzle - breech;
    dir.z = 0.0f;
    const float length = glm::length(dir);
    // Muzzle and breech at the same point give no direction, so straight up is used rather than
    // dividing by zero.
    dir = length > 1e-5f ? dir / length : engine::Vector3(0.0f, 1.0f, 0.0f);
    const engine::Image* gauge = PowerGauge.Get();
    const float fill = gauge ? gauge->fillAmount() : 0.0f;
    // The aim adds only the sideways part; the upward part is the charge.
    const engine::Vector3 force = engine::Vector3(dir.x * fill, fill, 0.0f) * GD::MaxBallLauncherForce;

    if (BallGenerator2d* generator = BallGenerator2d::Instance.Get()) {
        generator->SpawnBallAtPosition(muzzle, force, true);
    } else {
        engine::Log::Warning("RobotArmAnimation: no BallGenerator2d to launch the ball");
    }
    AnimationsManager::CameraShake(GD::LargeImpactShake);
    if (MusicManager* music = Music()) music->PlayBallFly();
    SetActive(MuzzleFlash.Get(), true);

    engine::Transform* cannon = TransformOf(CannonRoot.Get());
    if (cannon) {
        // Recoil: the cannon is knocked back against the direction of the shot.
        Tweens::PunchPosition(cannon, dir * -200.0f, 0.3f, 0, 1.0f);
        Tweens::PunchScale(cannon, {1.05f, 0.0f, 0.0f}, 0.2f, 0, 0.0f);
    }
    engine::Ref<RobotArmAnimation> self(this);
    // The cannon straightens and swings again while the arm leaves.
    After(0.2f, UpdateKind::Fixed, [self] {
        RobotArmAnimation* launcher = self.Get();
        engine::Transform* turning = launcher ? TransformOf(launcher->CannonRoot.Get()) : nullptr;
        if (!turning) return;
        Tweens::LocalRotate(turning, engine::Vector3(0.0f), launcher->exitDuration * 0.5f)
            .SetEase(Ease::Linear)
            .SetUpdate(UpdateKind::Fixed)
            .OnComplete(launcher, "RotateRight");
    });
    // The arm starts to leave at 0.3 s and takes 0.75 s, so DismissPlunger comes about 1.05 s
    // after the shot.
    After(0.3f, UpdateKind::Fixed, [self] {
        RobotArmAnimation* launcher = self.Get();
        engine::Transform* arm = launcher ? TransformOf(launcher->ArmRoot.Get()) : nullptr;
        engine::Transform* exit = launcher ? TransformOf(launcher->PlungerExitPosition.Get()) : nullptr;
        if (!arm || !exit) return;
        Tweens::LocalMoveY(arm, exit->localPosition().y, launcher->exitDuration)
            .SetEase(Ease::InBack)
            .SetUpdate(UpdateKind::Fixed)
            .OnComplete(launcher, "DismissPlunger");
    });
}

void RobotArmAnimation::DismissPlunger() {
    // The swing restarted after the shot would renew itself for ever, so it is killed before the
    // graphics go.
    KillCannonTweens();
    DeactivateGraphics();
}

// ---- Instructions --------------------------------------------------------------

void RobotArmAnimation::SetTextSequence(const std::string& text, float delay) {
    // Compares with the text last requested, not the one on show, so a text still waiting out its
    // delay also counts as asked for.
    if (_currentTextSet && *_currentTextSet == text) return;
    _currentTextSet = text;
    // Numbers are given at request time, not when the delay ends. If request 6 waits a second and
    // request 7 shows at once, 6 finds 7 already shown and gives way.
    const int serial = ++_textRequestSerial;
    if (delay <= 0.0f) {
        BeginTextChange(text, serial);
        return;
    }
    engine::Ref<RobotArmAnimation> self(this);
    After(delay, UpdateKind::Fixed, [self, text, serial] {
        if (RobotArmAnimation* launcher = self.Get()) launcher->BeginTextChange(text, serial);
    });
}

void RobotArmAnimation::After(float delay, UpdateKind kind, std::function<void()> step) {
    engine::Sequence wait = Tweens::CreateSequence();
    wait.AppendInterval(delay).AppendCallback(std::move(step));
    // The wait is targeted at the launcher itself, so killing the tweens of the cannon, arm or
    // label does not cancel it.
    wait.SetTarget(this).SetUpdate(kind);
}

void RobotArmAnimation::BeginTextChange(const std::string& text, int serial) {
    // A request made later has taken the label already: this one is stale.
    if (serial < _textShownSerial) return;
    _textShownSerial = serial;
    engine::Text* label = LaunchText.Get();
    if (!label) return;
    // Stops a fade still running from an earlier change, so two fades do not work on the label's
    // alpha together.
    Tweens::KillTarget(label);
    engine::Ref<RobotArmAnimation> self(this);
    engine::Ref<engine::Text> faded(label);
    // Out with the old text, then in with the new one.
    UiTweens::Fade(label, 0.0f, 0.1f).SetEase(Ease::Linear).SetUpdate(UpdateKind::Fixed).OnComplete([self, faded, text] {
        if (RobotArmAnimation* launcher = self.Get()) launcher->SetText(text);
        if (engine::Text* shown = faded.Get())
            UiTweens::Fade(shown, 1.0f, 0.2f).SetEase(Ease::Linear).SetUpdate(UpdateKind::Fixed);
    });
}

void RobotArmAnimation::SetText(const std::string& text) {
    if (engine::Text* label = LaunchText.Get()) label->SetText(text);
}

engine::Image* RobotArmAnimation::LastActivePlaceholder() const { return _lastActivePlaceholder.Get(); }

// ---- Geometry ------------------------------------------------------------------

float RobotArmAnimation::TurnSignTowardsRight() const {
    // An anticlockwise turn moves a muzzle that points up to the left, one
    // that points down to the right.
    const engine::Image* holder = BallHolder.Get();
    const engine::GameObject* breech = ForceRoot.Get();
    // With either end missing the cannon is taken to point up, where a clockwise, negative turn
    // moves the muzzle right.
    if (!holder || !breech) return -1.0f;
    const float up = WorldPositionOf(holder->gameObject()).y - WorldPositionOf(breech).y;
    return up < 0.0f ? 1.0f : -1.0f;
}

engine::Vector3 RobotArmAnimation::WorldPositionOf(const engine::GameObject* object) {
    if (!object) return engine::Vector3(0.0f);
    engine::RectTransform* rect = object->GetComponent<engine::RectTransform>();
    engine::Camera* camera = engine::Camera::main();
    // Without a rect, a canvas or a main camera there is nothing to convert, so the transform's
    // own position is returned.
    if (!rect || !rect->canvas() || !camera) return object->transform()->position();
    const engine::Vector2 screen = rect->LocalToScreen().Apply({0.0f, 0.0f});
    // The distance from the camera to the plane z = 0: a camera at z = -10 gives 10. The result's
    // z is then set to exactly 0, the plane the ball is spawned in.
    const float depth = -camera->transform()->position().z;
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    world.z = 0.0f;
    return world;
}

}  // namespace orvane
