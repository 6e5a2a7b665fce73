#pragma once
// The board camera's zoom singleton: the entrance zoom when the board opens
// and the kill cam that slows the game down around the hit that completes a
// level. So far it has the entrance zoom of the camera on this object, the
// kill cam's phases with the time scale and the sound pitch, the pan settings
// the level set-up copies in, and the board's centre point that the camera
// follows when no ball is in play. The kill cam does not steer the camera
// controller yet.

#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Math.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace orvane {

class CoreEnemy;

class CameraZoom : public VantorBehaviour2D {
public:
    static engine::Ref<CameraZoom> Instance;

    // ---- Scene values.
    // The board's centre, followed by the camera when no ball is in play.
    engine::Ref<engine::GameObject> CameraCenter;
    float ZoomedOutSize = 0.0f;
    float ZoomedInSize = 0.0f;
    // Rate of the kill cam's time-scale changes, per second of real time.
    float SmoothCameraZoomSpeed = 50.0f;
    // ---- Entrance pan (copied in by the level set-up).
    bool DoCameraPan = false;
    float CameraPanDelay = 0.0f;
    float CameraPanDuration = 0.0f;
    float CameraPanReturnDelay = 0.0f;
    engine::Vector3 CameraPanAmount{0.0f};

    // Schedules the entrance zoom ("SceneEntranceZoomIn" after 1.5 s).
    void Initialize();
    void SceneEntranceZoomIn();
    // End of the entrance zoom: without a pan the component switches off.
    void SetOriginalZoom();
    // Starts the kill cam: time scale KillCameraTimeScale, slow-motion balls,
    // the menus' kill-cam overlay; after `duration` of game time the game
    // eases back to time scale 1 and the component switches itself off.
    void SetZooming(bool value, engine::GameObject* zoomTarget, float duration, CoreEnemy* FollowAfterImpact);
    // The object is active and a kill-cam phase runs.
    bool IsActivated() const;

    bool ZoomingIn() const { return zoomIn; }
    bool ZoomingOut() const { return zoomOut; }
    engine::GameObject* ZoomTarget() const;
    CoreEnemy* FollowedEnemy() const;

    void Awake() override;
    void LateUpdate() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    engine::Routine ZoomIn(bool value, engine::Ref<engine::GameObject> target, float duration);
    engine::Routine Pan();
    void EndKillCam();
    // Every audio source of the scene takes the pitch (nothing when unchanged).
    void SetAllPitches(float pitch);
    engine::Camera* OwnCamera() const;

    float originalZoom = 0.0f;
    float currentPitch = 0.0f;

    bool zoomIn = false;
    bool zoomOut = false;
    engine::Ref<engine::GameObject> _zoomTarget;
    engine::Ref<CoreEnemy> followAfterImpact;
    engine::RoutineHandle ZoomInCoroutine;
};

}  // namespace orvane
