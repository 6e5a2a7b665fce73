#pragma once
// The levels map's camera. So far only its scrolling switch, which pop-ups
// turn off while they are open.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class MapCamera : public VantorBehaviour2D {
public:
    MapCamera() { callbackFlags_ = 0; }

    static engine::Ref<MapCamera> Instance;

    bool IsScrollEnabled = true;

    // Sets IsScrollEnabled to `state` after `delay` seconds of real time.
    engine::Routine SetScrollEnabledInternal(float delay, bool state);

    void Awake() override;

    static void ResetStatics();
};

}  // namespace orvane
