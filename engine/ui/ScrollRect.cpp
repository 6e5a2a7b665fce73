#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {

ScrollRect::ScrollRect() { callbackFlags_ = kWantsLateUpdate; }

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

bool ScrollRect::Extents(int axis, float& contentMin, float& contentSize, float& viewMin, float& viewSize) const {
    RectTransform* c = content_.Get();
    RectTransform* v = viewport();
    if (!c || !v) return false;
    // The content's rectangle taken into the viewport's space.
    Vector2 corners[4];
    c->GetScreenCorners(corners);
    UiMatrix fromScreen;
    if (!v->LocalToScreen().Inverse(fromScreen)) return false;
    float lo = 1e30f, hi = -1e30f;
    for (const Vector2& corner : corners) {
        const float p = fromScreen.Apply(corner)[axis];
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    const Rect view = v->rect();
    contentMin = lo;
    contentSize = hi - lo;
    viewMin = view.min()[axis];
    viewSize = view.size()[axis];
    return true;
}

float ScrollRect::Normalized(int axis) const {
    float cMin, cSize, vMin, vSize;
    if (!Extents(axis, cMin, cSize, vMin, vSize)) return 0.0f;
    const float hidden = cSize - vSize;
    if (hidden <= 1e-4f) return cMin > vMin + 1e-4f ? 1.0f : 0.0f;
    return (vMin - cMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalized(0, position.x, false);
    SetNormalized(1, position.y, true);
}

void ScrollRect::SetNormalized(int axis, float value, bool notify) {
    float cMin, cSize, vMin, vSize;
    if (!Extents(axis, cMin, cSize, vMin, vSize)) return;
    const float hidden = std::max(0.0f, cSize - vSize);
    const float target = vMin - Mathf::Clamp01(value) * hidden;
    RectTransform* c = content_.Get();
    Vector2 p = c->anchoredPosition();
    p[axis] += target - cMin;
    c->SetAnchoredPosition(p);
    UpdateScrollbars();
    if (notify) onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::MoveBy(int axis, float delta) {
    float cMin, cSize, vMin, vSize;
    if (!Extents(axis, cMin, cSize, vMin, vSize)) return false;
    const float hidden = std::max(0.0f, cSize - vSize);
    // The content's lower edge stays between vMin - hidden and vMin.
    const float wanted = cMin + delta;
    const float kept = std::clamp(wanted, vMin - hidden, vMin);
    RectTransform* c = content_.Get();
    Vector2 p = c->anchoredPosition();
    p[axis] += kept - cMin;
    c->SetAnchoredPosition(p);
    return std::fabs(kept - wanted) < 1e-4f;
}

void ScrollRect::OnPointerDown(const PointerEventData&) { velocity_ = Vector2(0.0f); }

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = Vector2(0.0f);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    // A finger that stopped before it lifted flicks nothing.
    if (Time::realtimeSinceStartup() - lastDragTime_ > 0.1f) velocity_ = Vector2(0.0f);
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* v = viewport();
    if (!v || !content_) return;
    // The finger's move in the viewport's units.
    const UiMatrix m = v->LocalToScreen();
    const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (scale <= 0.0f) return;
    const Vector2 delta = data.delta / scale;
    const float dt = std::max(Time::unscaledDeltaTime(), 1e-3f);
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        MoveBy(axis, delta[axis]);
        velocity_[axis] = delta[axis] / dt;
    }
    lastDragTime_ = Time::realtimeSinceStartup();
    UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::LateUpdate() {
    if (dragging_ || !inertia_ || velocity_ == Vector2(0.0f)) {
        UpdateScrollbars();
        return;
    }
    // Glide on, slowing down; an end stops the glide.
    const float dt = Time::unscaledDeltaTime();
    for (int axis = 0; axis < 2; ++axis) {
        if (velocity_[axis] == 0.0f) continue;
        if (!MoveBy(axis, velocity_[axis] * dt)) velocity_[axis] = 0.0f;
        velocity_[axis] *= std::pow(decelerationRate_, dt);
        if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
    }
    UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Link(int axis, Scrollbar* bar) {
    if (Scrollbar* old = bars_[axis].Get()) old->onValueChanged.RemoveListener(barListeners_[axis]);
    bars_[axis] = bar;
    barListeners_[axis] = 0;
    if (!bar) return;
    Ref<ScrollRect> self(this);
    barListeners_[axis] = bar->onValueChanged.AddListener([self, axis](float value) {
        ScrollRect* s = self.Get();
        if (!s || s->updatingBars_) return;
        s->velocity_[axis] = 0.0f;
        s->SetNormalized(axis, value, true);
    });
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
    updatingBars_ = true;
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars_[axis].Get();
        float cMin, cSize, vMin, vSize;
        if (!bar || !Extents(axis, cMin, cSize, vMin, vSize)) continue;
        bar->SetSize(cSize > 0.0f ? Mathf::Clamp01(vSize / cSize) : 1.0f);
        bar->SetValueWithoutNotify(Normalized(axis));
    }
    updatingBars_ = false;
}

}  // namespace engine
