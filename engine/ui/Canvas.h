#pragma once
// A screen-space canvas: the root of a UI hierarchy, drawn over the world.
//
// Its units are the pixels of a reference resolution (portrait 1080 x 1920).
// The screen scales them by the factor that maps the reference width to the
// screen's width (match 0) or the reference height to its height (match 1),
// or a geometric blend of the two in between; the canvas is then as big, in
// its units, as the screen divided by that factor. Canvases draw in sorting
// order (then creation order), and the topmost one takes touches first.

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas : public Behaviour {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    Canvas();
    ~Canvas() override;

    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    // 0 follows the width, 1 the height.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = Mathf::Clamp01(match); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's size in its units.
    Vector2 size() const;
    // Its rectangle about its centre.
    Rect rect() const;
    // Canvas units (origin at the centre) to screen pixels (origin bottom-left), and back.
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;

    std::uint64_t creationIndex() const { return creationIndex_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 referenceResolution_{kReferenceWidth, kReferenceHeight};
    float match_ = 0.0f;
    int sortingOrder_ = 0;
    std::uint64_t creationIndex_;
};

}  // namespace engine
