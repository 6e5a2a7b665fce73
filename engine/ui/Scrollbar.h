#pragma once
// A scroll bar: a handle of `size` (0..1 of the bar) that slides along it;
// value 0 puts it at the start of its direction, 1 at the end. Dragging on
// the bar moves the handle with the finger (a press off the handle first
// centres it under the finger); with steps, the value snaps to them.

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class ScrollDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable, public IDragHandler {
public:
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    // Without telling onValueChanged.
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);
    // 0 or 1: no steps.
    int numberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int steps);
    ScrollDirection direction() const { return direction_; }
    void SetDirection(ScrollDirection direction);

    // The handle (a child of the bar, or of an area inside it).
    RectTransform* handleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    float Snap(float value) const;
    void Set(float value, bool notify);
    void UpdateHandle();
    // Where along the bar (0..1 of the free travel) a screen point lies.
    bool TravelAt(Vector2 screen, float& travel, float& handleCentre) const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    int steps_ = 0;
    ScrollDirection direction_ = ScrollDirection::LeftToRight;
    Ref<RectTransform> handle_;
    float grabOffset_ = 0.0f;  // where on the handle the finger took it, 0..1 of the bar
};

}  // namespace engine
