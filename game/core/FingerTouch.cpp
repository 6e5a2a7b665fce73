/*
 * Moves a marker with one finger and passes that finger's lift and centre crossings to
 * MutliFingersScreenTouch. InitTouch sets the finger index that the gesture handlers compare
 * against, so gestures of other fingers are ignored. A swipe and a drag take the same path:
 * FollowFinger moves the marker, then TapMoved compares the finger's point before and after with
 * the centre line. A lift ends the binding here first and then reports it, while Unbind ends it
 * without a report.
 */
#include "game/core/FingerTouch.h"

#include <string>

#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/core/FingerShadow.h"
#include "game/core/MutliFingersScreenTouch.h"

namespace orvane {

FingerTouch::FingerTouch() { callbackFlags_ = 0; }

void FingerTouch::OnEnable() {
    textMesh = GetComponentInChildren<engine::TextMesh>();
    if (_subscribed) return;
    _subscribed = true;
    // The callbacks hold a reference that is looked up at each gesture instead of a bare this, so
    // a gesture that arrives once the marker is gone does nothing.
    const engine::Ref<FingerTouch> self(this);
    engine::Gestures::Subscribe(
        engine::GestureType::TouchUp,
        [self](const engine::Gesture& g) {
            if (FingerTouch* marker = self.Get()) marker->On_TouchUp(g);
        },
        this);
    engine::Gestures::Subscribe(
        engine::GestureType::Swipe,
        [self](const engine::Gesture& g) {
            if (FingerTouch* marker = self.Get()) marker->On_Swipe(g);
        },
        this);
    engine::Gestures::Subscribe(
        engine::GestureType::Drag,
        [self](const engine::Gesture& g) {
            if (FingerTouch* marker = self.Get()) marker->On_Drag(g);
        },
        this);
}

void FingerTouch::OnDestroy() {
    VantorBehaviour2D::OnDestroy();
    engine::Gestures::UnsubscribeAll(this);
}

void FingerTouch::InitTouch(int ind, const engine::Vector3& grabOffset) {
    fingerId = ind;
    deltaPosition = grabOffset;
    ShowNumber(ind);
}

void FingerTouch::Unbind() {
    fingerId = -1;
    ShowNumber(-1);
    if (FingerShadow* shadow = GetComponent<FingerShadow>()) shadow->SetEnabled(false, true);
}

void FingerTouch::ShowNumber(int ind) {
    engine::TextMesh* text = textMesh.Get();
    if (!text) return;
    // Index 0 is a real finger and shows 0; a negative index blanks the text.
    text->SetText(ind >= 0 ? std::to_string(ind) : std::string());
}

void FingerTouch::On_TouchUp(const engine::Gesture& gesture) {
    if (fingerId < 0 || gesture.fingerIndex != fingerId) return;
    // Copied because fingerId is cleared before the report: the handler is called when the marker
    // already counts as unbound, yet it still needs the old index.
    const int finger = fingerId;
    fingerId = -1;
    ShowNumber(-1);
    if (MutliFingersScreenTouch* handler = MutliFingersScreenTouch::Instance.Get()) handler->TappedUp(finger);
    if (FingerShadow* shadow = GetComponent<FingerShadow>()) shadow->SetEnabled(false, true);
}

void FingerTouch::On_Swipe(const engine::Gesture& gesture) { FollowFinger(gesture); }

void FingerTouch::On_Drag(const engine::Gesture& gesture) { FollowFinger(gesture); }

void FingerTouch::FollowFinger(const engine::Gesture& gesture) {
    if (fingerId < 0 || gesture.fingerIndex != fingerId) return;
    engine::Transform* own = transform();
    // The finger's last reported point: the marker stands deltaPosition off it.
    const engine::Vector3 before = own->position() + deltaPosition;
    const engine::Vector3 finger = gesture.GetTouchToWorldPoint(own->position());
    // With deltaPosition.x 0.5 and the marker at x 1, the finger was at 1.5; a move to 3 puts the
    // marker at 2.5, so the next call recovers 3 as its starting point.
    own->SetPosition(finger - deltaPosition);
    TapMoved(before, finger);
}

void FingerTouch::TapMoved(const engine::Vector3& originalPosition, const engine::Vector3& newPosition) {
    MutliFingersScreenTouch* handler = MutliFingersScreenTouch::Instance.Get();
    if (!handler) return;
    // Only a move from one side of the centre line to the other crosses it:
    // one that starts or ends exactly on the line reports nothing.
    const float centre = handler->CentreX();
    if (originalPosition.x < centre && newPosition.x > centre) {
        handler->TapDraggedRight(fingerId);
    } else if (originalPosition.x > centre && newPosition.x < centre) {
        handler->TapDraggedLeft(fingerId);
    }
}

}  // namespace orvane
