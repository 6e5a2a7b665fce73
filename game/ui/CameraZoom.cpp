/*
 * Runs two separate sequences on the camera. The entrance goes from Initialize through
 * SceneEntranceZoomIn to SetOriginalZoom, with an optional pan, and ends by disabling the
 * component. The kill cam goes from SetZooming through the ZoomIn routine, whose end raises
 * zoomOut; LateUpdate does its easing only while that flag is set and finishes in EndKillCam. Both
 * return to the camera size that Awake recorded, and the kill cam changes the global time scale
 * and the pitch of the scene's audio sources.
 */
#include "game/ui/CameraZoom.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/CoreEnemy.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardStateManager.h"
#include "game/ui/CameraSmoothness.h"
#include "game/ui/MenuLogic2d.h"

namespace orvane {

engine::Ref<CameraZoom> CameraZoom::Instance;

namespace {

constexpr float kEntranceDelay = 1.5f;
constexpr float kSecondFloorFade = 2.5f;
constexpr float kEntranceZoomDuration = 2.0f;
constexpr float kKillCamPitch = 0.7f;

// Steps towards the target without passing it: from 0.5 to 1 with a step of 0.8 gives 1, not 1.3.
float MoveTowards(float current, float target, float maxDelta) {
    if (current < target) return std::min(current + maxDelta, target);
    return std::max(current - maxDelta, target);
}

}  // namespace

void CameraZoom::Awake() {
    VantorBehaviour2D::Awake();
    if (engine::Camera* camera = OwnCamera()) {
        // The size must be read before the next line overwrites it, since it is what both
        // sequences return to. A ZoomedOutSize of 0 leaves the camera as the scene set it.
        originalZoom = camera->orthographicSize();
        if (ZoomedOutSize > 0.0f) camera->SetOrthographicSize(ZoomedOutSize);
    }
    Instance = this;
}

engine::Camera* CameraZoom::OwnCamera() const { return GetComponent<engine::Camera>(); }
engine::GameObject* CameraZoom::ZoomTarget() const { return _zoomTarget.Get(); }
CoreEnemy* CameraZoom::FollowedEnemy() const { return followAfterImpact.Get(); }

bool CameraZoom::IsActivated() const { return gameObject()->activeInHierarchy() && (zoomIn || zoomOut); }

// The call is made by name, so the string has to stay in the table built in Methods.
void CameraZoom::Initialize() { Invoke("SceneEntranceZoomIn", kEntranceDelay); }

void CameraZoom::SceneEntranceZoomIn() {
    if (BoardStateManager::Instance) BoardStateManager::Instance->FadeOutSecondFloor(kSecondFloorFade, false, false);
    engine::Camera* camera = OwnCamera();
    // Without a camera or usable sizes there is nothing to animate, but the closing step still has
    // to run, because it starts the pan or disables the component.
    if (!camera || ZoomedOutSize <= 0.0f || originalZoom <= 0.0f) {
        SetOriginalZoom();
        return;
    }
    camera->SetOrthographicSize(ZoomedOutSize);
    // The zoom runs in real time, so it plays the same under a frozen game.
    engine::Tweens::OrthoSize(camera, originalZoom, kEntranceZoomDuration)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete(this, "SetOriginalZoom");
}

void CameraZoom::SetOriginalZoom() {
    // Sets the exact end size, also when this is reached without a tween.
    if (engine::Camera* camera = OwnCamera(); camera && originalZoom > 0.0f) camera->SetOrthographicSize(originalZoom);
    if (DoCameraPan) {
        StartCoroutine(Pan());
        return;
    }
    SetEnabled(false);
}

engine::Routine CameraZoom::Pan() {
    co_await engine::WaitForSeconds(CameraPanDelay);
    const engine::Vector3 start = transform()->position();
    // The target is fixed at x 0 and y -5; only z is kept, so the camera's depth does not change.
    engine::Tweens::Move(transform(), engine::Vector3{0.0f, -5.0f, start.z}, CameraPanDuration)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
    // The tween runs in real time, so the wait must too; a game-time wait would drift from it
    // whenever the time scale is not 1.
    co_await engine::WaitForSecondsRealtime(CameraPanDuration);
    // The camera stays where the pan left it until the next ball spawns.
    CameraSmoothness::FreezeCameraMovement = true;
    SetEnabled(false);
}

void CameraZoom::SetZooming(bool value, engine::GameObject* zoomTarget, float duration, CoreEnemy* FollowAfterImpact) {
    // A new call replaces a kill cam still in its slow phase, so an old routine cannot raise
    // zoomOut in the middle of the new one.
    StopAllCoroutines();
    followAfterImpact = FollowAfterImpact;
    engine::Scheduler::Kill(ZoomInCoroutine);
    ZoomInCoroutine = StartHandledCoroutine(ZoomIn(value, zoomTarget, duration));
}

engine::Routine CameraZoom::ZoomIn(bool value, engine::Ref<engine::GameObject> target, float duration) {
    engine::Time::SetTimeScale(GlobalDeclarations::KillCameraTimeScale);
    SetAllPitches(kKillCamPitch);
    if (BallGenerator2d::Instance) BallGenerator2d::Instance->SetSlowMotionBalls(true);
    if (MenuLogic2d::Instance) MenuLogic2d::Instance->SetKillCamEnabled(true);
    _zoomTarget = target;
    // Without a target, or with value false, the zoom-in flag stays down, yet the slowdown and the
    // later ease-back phase still follow.
    zoomIn = value && target;
    zoomOut = false;
    // This wait counts slowed game time: a duration of 0.5 at a time scale of 0.25 lasts 2 real
    // seconds.
    co_await engine::WaitForSeconds(duration);
    _zoomTarget = nullptr;
    zoomIn = false;
    zoomOut = true;
}

void CameraZoom::LateUpdate() {
    if (!zoomOut) return;
    // The ease-back runs at a rate per second of real time.
    const float rate = SmoothCameraZoomSpeed * engine::Time::unscaledDeltaTime();
    // Pitch and time scale move by the same step. At the default speed of 50, a frame of 0.01 s
    // gives a step of 0.5, so a time scale of 0.2 goes to 0.7 and then to 1.
    SetAllPitches(MoveTowards(currentPitch, 1.0f, rate));
    const float timeScale = MoveTowards(engine::Time::timeScale(), 1.0f, rate);
    engine::Time::SetTimeScale(timeScale);
    // Only the time scale decides the end; EndKillCam sets the pitch to 1 itself, wherever it has
    // got to.
    if (timeScale >= 1.0f) EndKillCam();
}

// Undoes what ZoomIn set up: time scale, slow-motion balls, overlay and pitch. Anything added to
// that start needs its counterpart here.
void CameraZoom::EndKillCam() {
    StopAllCoroutines();
    _zoomTarget = nullptr;
    zoomIn = false;
    zoomOut = false;
    if (engine::Camera* camera = OwnCamera(); camera && originalZoom > 0.0f) camera->SetOrthographicSize(originalZoom);
    engine::Time::SetTimeScale(1.0f);
    if (BallGenerator2d::Instance) {
        BallGenerator2d::Instance->ResumeAllBalls();
        BallGenerator2d::Instance->SetSlowMotionBalls(false);
    }
    if (MenuLogic2d::Instance) MenuLogic2d::Instance->SetKillCamEnabled(false);
    SetAllPitches(1.0f);
    SetEnabled(false);
}

void CameraZoom::SetAllPitches(float pitch) {
    // Skips the search through the whole scene when the value is the one last applied.
    if (pitch == currentPitch) return;
    currentPitch = pitch;
    for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>()) source->SetPitch(pitch);
}

const engine::MethodTable* CameraZoom::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<CameraZoom>(
        {
            {"SceneEntranceZoomIn", &CameraZoom::SceneEntranceZoomIn},
            {"SetOriginalZoom", &CameraZoom::SetOriginalZoom},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

void CameraZoom::ResetStatics() { Instance = nullptr; }

}  // namespace orvane
