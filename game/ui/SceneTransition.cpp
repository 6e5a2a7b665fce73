/*
 * Opens or closes an iris by tweening the size of an orthographic camera, with CloseScene choosing
 * the direction. DoTransition is the entry; opening ends in Disable, which switches the object
 * off, and closing ends in TransitionToScene, which loads the next scene. The flags
 * doingTransition and _closing, together with the one stored tween, keep the two directions from
 * running at once.
 */
#include "game/ui/SceneTransition.h"

#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/core/MusicManager.h"
#include "game/ui/CameraZoom.h"

namespace orvane {

engine::Ref<SceneTransition> SceneTransition::Instance;

namespace {
constexpr float kCloseLeadIn = 0.5f;
constexpr float kZoomInShare = 0.4f;
}  // namespace

void SceneTransition::Awake() {
    VantorBehaviour2D::Awake();
    // The latest instance to wake replaces the earlier one.
    Instance = this;
}

const engine::MethodTable* SceneTransition::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<SceneTransition>(
        {
            {"StartCameraZoomIn", &SceneTransition::StartCameraZoomIn},
            {"Disable", &SceneTransition::Disable},
            {"TransitionToScene", &SceneTransition::TransitionToScene},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

void SceneTransition::KillTween() {
    if (_tween.IsActive()) _tween.Kill();
    _tween = engine::Tween();
}

void SceneTransition::DoTransition() {
    if (doingTransition) {
        // Leaving the board must not wait for (or be lost behind) the opening:
        // the iris turns round and closes from where it is.
        const bool preemptsOpening = CloseScene && !_closing;
        // Repeated requests are dropped, as is anything that arrives once closing has begun, so
        // the next scene is not requested twice.
        if (!preemptsOpening) return;
        // Left running, the opening tween would finish by calling Disable and switch the object
        // off in the middle of closing.
        KillTween();
        CancelInvoke("StartCameraZoomIn");
    }
    doingTransition = true;
    _closing = CloseScene;
    if (_closing) {
        if (MusicManager* music = MusicManager::Instance.Get()) music->PlayLiftOffSound();
        StartCoroutine(Close());
        return;
    }
    engine::Camera* camera = TransitionCamera.Get();
    // Opening starts from the closed size, whatever size the camera had. Closing has no such jump,
    // which lets it take over a half-open iris.
    if (camera) camera->SetOrthographicSize(ClosedSize);
    // The zoom overlaps the opening: with a TransitionDurationOpen of 2 seconds it is scheduled
    // for 0.8 seconds.
    Invoke("StartCameraZoomIn", kZoomInShare * TransitionDurationOpen);
    if (!camera) {
        Disable();
        return;
    }
    _tween = engine::Tweens::OrthoSize(camera, OpenSize, TransitionDurationOpen).SetUpdate(true);
    _tween.OnComplete(this, "Disable");
}

engine::Routine SceneTransition::Close() {
    // The lead-in counts real time, so it also passes while the game is frozen. No tween exists
    // yet during this wait; doingTransition is what blocks further requests.
    co_await engine::WaitForSecondsRealtime(kCloseLeadIn);
    engine::Camera* camera = TransitionCamera.Get();
    if (!camera) {
        // Without a camera there is no tween to report completion, so the scene change is called
        // directly.
        TransitionToScene();
        co_return;
    }
    _tween = engine::Tweens::OrthoSize(camera, ClosedSize, TransitionDurationClose).SetUpdate(true);
    _tween.OnComplete(this, "TransitionToScene");
}

void SceneTransition::StartCameraZoomIn() {
    if (CameraZoom* zoom = CameraZoom::Instance.Get()) zoom->Initialize();
}

// Reached from the tween's completion by name, or directly when there is no camera. Clearing both
// flags lets a later DoTransition be accepted.
void SceneTransition::Disable() {
    _tween = engine::Tween();
    doingTransition = false;
    _closing = false;
    gameObject()->SetActive(false);
}

void SceneTransition::TransitionToScene() {
    _tween = engine::Tween();
    // The next scene starts from running time; whatever froze this one
    // (an open panel, the leaving itself) stays behind with it.
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene(NextSceneToLoad);
}

void SceneTransition::ResetStatics() { Instance = nullptr; }

}  // namespace orvane
