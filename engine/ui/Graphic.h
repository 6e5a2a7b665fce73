#pragma once
// Something a canvas draws: an image or a text. It has a colour, and it can
// take touches (raycast target) or let them through. Selectable controls lay
// a transition tint over it, which fades in real time so it works while the
// game is paused.

#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Graphic : public Behaviour {
public:
    Graphic();

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Only the alpha of the colour.
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* rectTransform() { return RectTransform::Of(gameObject()); }

    // Fades the transition tint to `target` over `duration` seconds of real time.
    void CrossFadeColor(const Color& target, float duration);
    // The tint as it stands now.
    Color tint() const;

    // Fills `mesh` in the element's space for its rectangle. `pixelScale` is
    // how many screen pixels one unit of the element covers (texts render at
    // that size, so they stay sharp). Colours are the graphic's own, tinted.
    virtual void Populate(UiMesh& mesh, const Rect& rect, float pixelScale) = 0;
    // Whether a point of the element's space takes a touch.
    virtual bool Raycast(Vector2 localPoint, const Rect& rect) const { return rect.Contains(localPoint); }

protected:
    Color DrawColor() const { return color_ * tint(); }

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    Color tintFrom_ = Color::White();
    Color tintTo_ = Color::White();
    float tintStart_ = 0.0f;
    float tintDuration_ = 0.0f;
};

}  // namespace engine
