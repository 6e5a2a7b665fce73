#pragma once
// A slider: a value between a minimum and a maximum, shown by a fill that
// grows from the start and a handle at the value; a press or a drag puts the
// value under the finger.

#include "engine/scene/Object.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    void SetMinValue(float v);
    float maxValue() const { return max_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 between the minimum and the maximum.
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    ScrollDirection direction() const { return direction_; }
    void SetDirection(ScrollDirection direction);

    RectTransform* fillRect() const { return fill_.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* handleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    float Clean(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromScreen(Vector2 screen);

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    ScrollDirection direction_ = ScrollDirection::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

}  // namespace engine
