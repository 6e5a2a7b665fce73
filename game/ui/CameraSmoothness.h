#pragma once
// Holds the board camera still while the class-wide freeze flag is set,
// whatever the camera controller does: each frame, after the other objects'
// updates, the object goes back to the position recorded the frame before.

#include "engine/scene/Math.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class CameraSmoothness : public VantorBehaviour2D {
public:
    // Cleared whenever a CameraSmoothness wakes and at every ball spawn.
    static bool FreezeCameraMovement;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    static void ResetStatics();

private:
    engine::Vector3 lastRecordedPosition{0.0f};
};

}  // namespace orvane
