/*
 * Publishes the board's settings object on waking and, when Initialize is called, copies its four
 * boundary values into the main camera's controller.
 */
#include "game/table/BoardSettings.h"

#include "engine/motion/CameraController2D.h"
#include "engine/motion/CameraNumericBoundaries.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace orvane {

engine::Ref<BoardSettings> BoardSettings::Instance;

BoardSettings::BoardSettings() { callbackFlags_ = 0; }

void BoardSettings::ResetStatics() { Instance.Reset(); }

void BoardSettings::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

void BoardSettings::Initialize() {
    engine::CameraController2D* controller = engine::CameraController2D::OfMainCamera();
    // Stored before the null check, so a failed lookup also clears a controller remembered from an
    // earlier call.
    _mainCamera = controller;
    if (!controller) {
        engine::Log::Info("BoardSettings: the main camera has no CameraController2D; the camera boundaries stay as they were");
        return;
    }
    engine::CameraNumericBoundaries* boundaries = controller->numericBoundaries();
    // A controller without a boundaries component gets one on its own object, so the four writes
    // below have a target.
    if (!boundaries) boundaries = controller->gameObject()->AddComponent<engine::CameraNumericBoundaries>();
    boundaries->leftBoundary = BoardLeftBoundary;
    boundaries->rightBoundary = BoardRightBoundary;
    boundaries->topBoundary = BoardTopBoundary;
    boundaries->bottomBoundary = BoardBottomBoundary;
}

}  // namespace orvane
