/*
 * Publishes the camera that woke last as Instance and holds the scrolling switch, which a routine
 * can flip after a delay.
 */
#include "game/meta/MapCamera.h"

#include "engine/routine/Routine.h"

namespace orvane {

engine::Ref<MapCamera> MapCamera::Instance;

void MapCamera::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

engine::Routine MapCamera::SetScrollEnabledInternal(float delay, bool state) {
    // The wait runs on real time, so pausing or slowing game time does not hold the switch back.
    co_await engine::WaitForSecondsRealtime(delay);
    IsScrollEnabled = state;
}

void MapCamera::ResetStatics() { Instance = nullptr; }

}  // namespace orvane
