#pragma once
// The layout of a UI element inside its parent's rectangle, in canvas units
// (the canvas's reference pixels), y up.
//
// The anchors mark two points of the parent's rectangle (0..1 of its width
// and height); the element's size is the distance between them plus
// sizeDelta, and its pivot sits at anchoredPosition from the anchors' point
// under the pivot. Anchors together pin an element to a corner or an edge;
// anchors apart stretch it with the parent.
//
// The object's Transform applies on top of the layout: its local position
// moves the element (in the parent's canvas units), its local scale and its
// Z rotation act about the pivot, and children inherit all three.

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Canvas;

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct UiMatrix {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    UiMatrix operator*(const UiMatrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // False (and the identity) when the map cannot be undone (a zero scale).
    bool Inverse(UiMatrix& out) const;
    static UiMatrix Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
};

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

    // The corners' offsets from their anchors (lower-left and upper-right).
    Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1.0f) - pivot_); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Makes the element this big along an axis, keeping its anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Stretches over the whole parent.
    void Fill();

    // The element's rectangle about its pivot, in its own units.
    Rect rect() const;
    // The parent's rectangle this element is laid out in.
    Rect parentRect() const;
    // Where the pivot sits in the parent's space (the Transform's local
    // position included).
    Vector2 pivotInParent() const;
    // From this element's space to its parent's.
    UiMatrix LocalToParent() const;
    // From this element's space to its canvas's (canvas units, origin at the
    // canvas's centre); without a canvas, to the top of its hierarchy.
    UiMatrix LocalToCanvas() const;
    // From this element's space to screen pixels (origin bottom-left, y up).
    UiMatrix LocalToScreen() const;
    // The rectangle's corners on screen: lower-left, lower-right, upper-right, upper-left.
    void GetScreenCorners(Vector2 out[4]) const;
    // Whether a screen point lies in the rectangle (rotation and scale included).
    bool ContainsScreenPoint(Vector2 screen) const;
    bool ScreenToLocal(Vector2 screen, Vector2& local) const;

    // The root canvas above (or on) this object, if any.
    Canvas* canvas() const;

    // The RectTransform of an object, added when it has none.
    static RectTransform* Of(GameObject* object);

    // Lays `t` out in its parent's rectangle: its own rectangle and the map
    // from its space to the parent's. An object without a RectTransform lays
    // out as one stretched over its parent; a root canvas is given as is.
    static void LayOut(const Transform* t, const Rect& parentRect, Rect& rect, UiMatrix& toParent);

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
