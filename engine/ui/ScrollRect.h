#pragma once
// A scrolling view: content (a child of the viewport, usually larger than it)
// dragged about inside the viewport and kept from leaving it, gliding on
// after a flick. Its position reads 0..1 per axis: 0 shows the content's
// left or bottom edge, 1 its right or top edge. Scroll bars linked to it show
// the position and the visible share, and move the content when dragged.
// Give the viewport a RectMask2D to hide what lies outside it.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    ScrollRect();

    UiEvent<Vector2> onValueChanged;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The window the content shows through (this object's rectangle when unset).
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // The share of its speed a flick keeps after one second.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = Mathf::Clamp01(rate); }
    Vector2 velocity() const { return velocity_; }

    Vector2 normalizedPosition() const { return {Normalized(0), Normalized(1)}; }
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value, true); }
    float verticalNormalizedPosition() const { return Normalized(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value, true); }

    // Scroll bars that follow the view and scroll it (vertical ones run
    // bottom to top: value 1 shows the top).
    void SetHorizontalScrollbar(Scrollbar* bar) { Link(0, bar); }
    void SetVerticalScrollbar(Scrollbar* bar) { Link(1, bar); }

    // A press on the view itself stops a glide.
    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void LateUpdate() override;

private:
    // The content's and the viewport's extent along an axis, in the viewport's space.
    bool Extents(int axis, float& contentMin, float& contentSize, float& viewMin, float& viewSize) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value, bool notify);
    // Moves the content by `delta` viewport units, kept inside; false when an end stopped it.
    bool MoveBy(int axis, float delta);
    void Link(int axis, Scrollbar* bar);
    void UpdateScrollbars();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vector2 velocity_{0.0f};
    bool dragging_ = false;
    float lastDragTime_ = 0.0f;
    Ref<Scrollbar> bars_[2];
    int barListeners_[2] = {0, 0};
    bool updatingBars_ = false;
};

}  // namespace engine
