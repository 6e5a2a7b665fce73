#pragma once
// A finger marker follows the finger it is bound to and reports to the touch
// handler which half that finger is over and when it lifts. The handler binds
// it (one marker per finger); the marker lets go when its finger lifts.
//
// Every move of the bound finger is followed, whether the gesture library
// reports it as a swipe or as a drag of whatever the finger first touched, so
// a crossing of the centre is never missed. A crossing is a move of the
// finger's own point from one side of the centre line to the other (one that
// starts or ends exactly on the line is none); the marker itself stands
// deltaPosition away from that point.
//
// A marker subscribes to the gesture events when it is first enabled and
// keeps them until it is destroyed; an unbound marker (fingerId -1) ignores
// them.

#include "engine/input/Gestures.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class TextMesh;
}

namespace orvane {

class FingerTouch : public VantorBehaviour2D {
public:
    FingerTouch();

    // The first text mesh of the marker (itself included), taken each time
    // the marker is enabled; may be empty, and then no number is shown.
    engine::Ref<engine::TextMesh> textMesh;
    // From the finger's point to the marker's centre, subtracted when the
    // marker follows: the grip of a touch that landed on the marker.
    engine::Vector3 deltaPosition{0.0f};
    // The finger followed; -1 when none.
    int fingerId = -1;

    // Binds the marker to finger `ind`, held `grabOffset` away from the
    // marker's centre, and shows the finger's number.
    void InitTouch(int ind, const engine::Vector3& grabOffset = engine::Vector3(0.0f));
    // Lets go of the finger without telling the handler (which already knows)
    // and vanishes.
    void Unbind();
    bool IsBound() const { return fingerId >= 0; }

    void OnEnable() override;
    void OnDestroy() override;

private:
    void On_TouchUp(const engine::Gesture& gesture);
    void On_Swipe(const engine::Gesture& gesture);
    void On_Drag(const engine::Gesture& gesture);
    void FollowFinger(const engine::Gesture& gesture);
    // The finger's world point before and after a move.
    void TapMoved(const engine::Vector3& originalPosition, const engine::Vector3& newPosition);
    void ShowNumber(int ind);

    bool _subscribed = false;
};

}  // namespace orvane
