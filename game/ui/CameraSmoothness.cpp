/*
 * A single static flag rules every instance, while each keeps its own recorded position.
 */
#include "game/ui/CameraSmoothness.h"

#include "engine/scene/Transform.h"

namespace orvane {

bool CameraSmoothness::FreezeCameraMovement = false;

void CameraSmoothness::Awake() {
    VantorBehaviour2D::Awake();
    FreezeCameraMovement = false;
}

void CameraSmoothness::Start() { lastRecordedPosition = transform()->position(); }

void CameraSmoothness::LateUpdate() {
    // Restoring comes before recording: with 2 recorded and a controller moving to 5, a frozen
    // object returns to 2 and records 2 again.
    if (FreezeCameraMovement) transform()->SetPosition(lastRecordedPosition);
    lastRecordedPosition = transform()->position();
}

void CameraSmoothness::ResetStatics() { FreezeCameraMovement = false; }

}  // namespace orvane
