#pragma once
// Per-board camera values: the numeric boundaries the 2D camera controller
// keeps the view in, the entrance camera pan and where the top machine sits.
// One per board scene; it publishes itself in Instance when it wakes.

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class CameraController2D;
}  // namespace engine

namespace orvane {

class BoardSettings : public VantorBehaviour2D {
public:
    BoardSettings();

    static engine::Ref<BoardSettings> Instance;

    float BoardLeftBoundary = -7.8f;
    float BoardRightBoundary = 7.8f;
    float BoardTopBoundary = 13.7f;
    float BoardBottomBoundary = -13.7f;

    // The entrance camera pan, copied into the camera zoom by the level controller.
    bool DoCameraPan = false;
    float CameraPanDelay = 0.0f;
    float CameraPanDuration = 0.0f;
    float CameraPanReturnDelay = 0.0f;
    engine::Vector3 CameraPanAmount{0.0f};
    // Local position given to the top machine when it starts.
    engine::Vector3 TopMachineLocation{0.0f};

    // Gives the main camera's 2D controller this board's boundaries. Without a
    // controller it writes one log line and leaves everything as it was.
    void Initialize();

    static void ResetStatics();

    void Awake() override;

private:
    engine::Ref<engine::CameraController2D> _mainCamera;
};

}  // namespace orvane
