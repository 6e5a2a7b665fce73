#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool Vertical(ScrollDirection d) { return d == ScrollDirection::BottomToTop || d == ScrollDirection::TopToBottom; }
bool Reversed(ScrollDirection d) { return d == ScrollDirection::RightToLeft || d == ScrollDirection::TopToBottom; }
}  // namespace

float Scrollbar::Snap(float value) const {
    value = Mathf::Clamp01(std::isnan(value) ? 0.0f : value);
    if (steps_ > 1) value = std::round(value * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    return value;
}

void Scrollbar::Set(float value, bool notify) {
    const float next = Snap(value);
    const bool changed = next != value_;
    value_ = next;
    UpdateHandle();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::SetSize(float size) {
    size_ = Mathf::Clamp01(size);
    UpdateHandle();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    steps_ = std::max(0, steps);
    Set(value_, true);
}

void Scrollbar::SetDirection(ScrollDirection direction) {
    direction_ = direction;
    UpdateHandle();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateHandle();
}

void Scrollbar::UpdateHandle() {
    RectTransform* h = handle_.Get();
    if (!h) return;
    // The handle's anchors span its part of its parent along the direction.
    float start = value_ * (1.0f - size_);
    if (Reversed(direction_)) start = 1.0f - size_ - start;
    const int axis = Vertical(direction_) ? 1 : 0;
    Vector2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
    min[axis] = start;
    max[axis] = start + size_;
    h->SetAnchors(min, max);
    h->SetSizeDelta({0.0f, 0.0f});
    h->SetAnchoredPosition({0.0f, 0.0f});
}

bool Scrollbar::TravelAt(Vector2 screen, float& travel, float& handleCentre) const {
    RectTransform* h = handle_.Get();
    // The handle moves inside its parent; without a handle, inside the bar.
    const Transform* area = h && h->transform()->parent() ? h->transform()->parent() : transform();
    RectTransform* areaRect = area->gameObject()->GetComponent<RectTransform>();
    if (!areaRect) return false;
    Vector2 local;
    if (!areaRect->ScreenToLocal(screen, local)) return false;
    const Rect r = areaRect->rect();
    const int axis = Vertical(direction_) ? 1 : 0;
    const float length = r.size()[axis];
    if (length <= 0.0f) return false;
    float along = (local[axis] - r.min()[axis]) / length;  // 0..1 of the bar
    if (Reversed(direction_)) along = 1.0f - along;
    handleCentre = value_ * (1.0f - size_) + size_ * 0.5f;
    travel = along;
    return true;
}

void Scrollbar::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    float along = 0.0f, centre = 0.0f;
    if (!TravelAt(data.position, along, centre)) return;
    // Took the handle: keep the grip. Off the handle: centre it on the finger.
    const float start = value_ * (1.0f - size_);
    if (along >= start && along <= start + size_) {
        grabOffset_ = along - centre;
        return;
    }
    grabOffset_ = 0.0f;
    if (size_ < 1.0f) SetValue((along - size_ * 0.5f) / (1.0f - size_));
}

void Scrollbar::OnDrag(const PointerEventData& data) {
    if (!IsInteractable() || size_ >= 1.0f) return;
    float along = 0.0f, centre = 0.0f;
    if (!TravelAt(data.position, along, centre)) return;
    SetValue((along - grabOffset_ - size_ * 0.5f) / (1.0f - size_));
}

}  // namespace engine
