/*
 * Holds a number within a range and shows it by moving the anchors of a fill and a handle. Each
 * change of the value, from code or from a pointer, goes through Set, which cleans it, stores it,
 * moves the visuals and then tells listeners. A pointer position becomes a fraction of the travel
 * area first and then takes the same path.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool Vertical(ScrollDirection d) { return d == ScrollDirection::BottomToTop || d == ScrollDirection::TopToBottom; }
bool Reversed(ScrollDirection d) { return d == ScrollDirection::RightToLeft || d == ScrollDirection::TopToBottom; }
}  // namespace

float Slider::Clean(float value) const {
    if (std::isnan(value)) value = min_;
    // Ordering the bounds keeps std::clamp valid when the minimum lies above the maximum: with 10
    // and 0, a value of 12 becomes 10.
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) value = std::round(value);
    return value;
}

void Slider::Set(float value, bool notify) {
    const float next = Clean(value);
    const bool changed = next != value_;
    // Stored and shown before the event, so a listener reads the new value. Setting the value it
    // already has sends nothing.
    value_ = next;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float v) {
    min_ = v;
    // The current value is cleaned against the new bound: with the value at 0.2, a minimum of 0.5
    // moves it to 0.5 and notifies.
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::normalizedValue() const { return max_ == min_ ? 0.0f : Mathf::InverseLerp(min_, max_, value_); }

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(min_, max_, v)); }

void Slider::SetDirection(ScrollDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Vertical(direction_) ? 1 : 0;
    const bool reversed = Reversed(direction_);
    const float n = normalizedValue();
    if (RectTransform* f = fill_.Get()) {
        // The fill grows from the start of the direction to the value.
        Vector2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
        if (reversed) {
            // Right to left at 0.25, the fill spans 0.75 to 1.
            min[axis] = 1.0f - n;
        } else {
            max[axis] = n;
        }
        f->SetAnchors(min, max);
    }
    if (RectTransform* h = handle_.Get()) {
        Vector2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
        min[axis] = max[axis] = reversed ? 1.0f - n : n;
        h->SetAnchors(min, max);
    }
}

void Slider::SetFromScreen(Vector2 screen) {
    // The travel is the handle's parent, else the fill's, else the slider.
    RectTransform* moving = handle_ ? handle_.Get() : fill_.Get();
    // The handle itself moves with the value, so the position is measured against its parent,
    // which stays put.
    const Transform* area = moving && moving->transform()->parent() ? moving->transform()->parent() : transform();
    RectTransform* areaRect = area->gameObject()->GetComponent<RectTransform>();
    if (!areaRect) return;
    Vector2 local;
    if (!areaRect->ScreenToLocal(screen, local)) return;
    const Rect r = areaRect->rect();
    const int axis = Vertical(direction_) ? 1 : 0;
    if (r.size()[axis] <= 0.0f) return;
    // With an area from -100 to 100, a local 50 gives 0.75, or 0.25 when reversed.
    float n = Mathf::Clamp01((local[axis] - r.min()[axis]) / r.size()[axis]);
    if (Reversed(direction_)) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromScreen(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromScreen(data.position);
}

}  // namespace engine
