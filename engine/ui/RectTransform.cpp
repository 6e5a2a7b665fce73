#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool UiMatrix::Inverse(UiMatrix& out) const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        out = UiMatrix{};
        return false;
    }
    const float k = 1.0f / det;
    out.a = d * k;
    out.b = -b * k;
    out.c = -c * k;
    out.d = a * k;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

namespace {

// An object without a RectTransform lays out as one stretched over its parent.
struct Layout {
    Vector2 anchorMin{0.0f, 0.0f}, anchorMax{1.0f, 1.0f}, pivot{0.5f, 0.5f}, anchoredPosition{0.0f, 0.0f},
        sizeDelta{0.0f, 0.0f};
};

Layout LayoutOf(const Transform* t) {
    Layout l;
    if (const auto* r = t->gameObject()->GetComponent<RectTransform>()) {
        l.anchorMin = r->anchorMin();
        l.anchorMax = r->anchorMax();
        l.pivot = r->pivot();
        l.anchoredPosition = r->anchoredPosition();
        l.sizeDelta = r->sizeDelta();
    }
    return l;
}

// The canvas an object roots, if it is a canvas with none above it.
const Canvas* RootCanvasOn(const Transform* t) {
    const Canvas* c = t->gameObject()->GetComponent<Canvas>();
    if (!c) return nullptr;
    for (const Transform* p = t->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return nullptr;
    return c;
}

Rect RectOf(const Transform* t) {
    if (const Canvas* c = RootCanvasOn(t)) return c->rect();
    const Rect parent = t->parent() ? RectOf(t->parent()) : Rect{};
    Rect rect;
    UiMatrix toParent;
    RectTransform::LayOut(t, parent, rect, toParent);
    return rect;
}

UiMatrix ToParent(const Transform* t) {
    if (RootCanvasOn(t)) return UiMatrix{};
    const Rect parent = t->parent() ? RectOf(t->parent()) : Rect{};
    Rect rect;
    UiMatrix toParent;
    RectTransform::LayOut(t, parent, rect, toParent);
    return toParent;
}

UiMatrix ToCanvas(const Transform* t) {
    UiMatrix m;
    for (const Transform* cur = t; cur; cur = cur->parent()) {
        if (RootCanvasOn(cur)) break;
        m = ToParent(cur) * m;
    }
    return m;
}

}  // namespace

void RectTransform::LayOut(const Transform* t, const Rect& parent, Rect& rect, UiMatrix& toParent) {
    if (const Canvas* c = RootCanvasOn(t)) {
        rect = c->rect();
        toParent = UiMatrix{};
        return;
    }
    const Layout l = LayoutOf(t);
    const Vector2 size = (l.anchorMax - l.anchorMin) * parent.size() + l.sizeDelta;
    rect = {-l.pivot.x * size.x, -l.pivot.y * size.y, size.x, size.y};
    // The pivot sits at the offset from the anchors' point under it, moved by
    // the Transform; the Transform's rotation and scale turn about it.
    const Vector2 anchor = l.anchorMin + (l.anchorMax - l.anchorMin) * l.pivot;
    const Vector3& local = t->localPosition();
    const Vector2 at = parent.min() + parent.size() * anchor + l.anchoredPosition + Vector2(local.x, local.y);
    const float angle = AngleZ(t->localRotation()) * Mathf::Deg2Rad;
    const float cs = std::cos(angle), sn = std::sin(angle);
    const Vector3& s = t->localScale();
    toParent = {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, at.x, at.y};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Keep the upper-right corner where it is.
    const Vector2 max = offsetMax();
    sizeDelta_ = max - v;
    anchoredPosition_ = v + sizeDelta_ * pivot_;
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 min = offsetMin();
    sizeDelta_ = v - min;
    anchoredPosition_ = min + sizeDelta_ * pivot_;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const Rect parent = parentRect();
    const float stretch = (anchorMax_[i] - anchorMin_[i]) * parent.size()[i];
    sizeDelta_[i] = size - stretch;
}

void RectTransform::Fill() {
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    anchoredPosition_ = {0.0f, 0.0f};
    sizeDelta_ = {0.0f, 0.0f};
}

Rect RectTransform::rect() const { return RectOf(transform()); }

Rect RectTransform::parentRect() const {
    const Transform* parent = transform()->parent();
    return parent ? RectOf(parent) : Rect{};
}

Vector2 RectTransform::pivotInParent() const {
    const UiMatrix m = ToParent(transform());
    return {m.tx, m.ty};
}

UiMatrix RectTransform::LocalToParent() const { return ToParent(transform()); }

UiMatrix RectTransform::LocalToCanvas() const { return ToCanvas(transform()); }

UiMatrix RectTransform::LocalToScreen() const {
    const Canvas* c = canvas();
    if (!c) return LocalToCanvas();
    const float scale = c->scaleFactor();
    const Vector2 half = c->size() * 0.5f;
    const UiMatrix toScreen{scale, 0.0f, 0.0f, scale, half.x * scale, half.y * scale};
    return toScreen * LocalToCanvas();
}

void RectTransform::GetScreenCorners(Vector2 out[4]) const {
    const Rect r = rect();
    const UiMatrix m = LocalToScreen();
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMax(), r.yMin()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMin(), r.yMax()});
}

bool RectTransform::ScreenToLocal(Vector2 screen, Vector2& local) const {
    UiMatrix inverse;
    if (!LocalToScreen().Inverse(inverse)) return false;
    local = inverse.Apply(screen);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenToLocal(screen, local) && rect().Contains(local);
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* r = object->GetComponent<RectTransform>()) return r;
    return object->AddComponent<RectTransform>();
}

}  // namespace engine
