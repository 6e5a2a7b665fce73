#pragma once
// A sprite (or flat colour) filling its rectangle. A filled image shows only
// part of itself, as bars and clocks do: cut horizontally or vertically from
// one side, or swept round from a corner (90°), an edge's middle (180°) or
// the centre (360°), by its fill amount. The sweep is by angle, so a radial
// 360 fill at 0.25 covers a quarter of the rectangle.
//
// Touches hit the whole rectangle whatever the fill.

#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Where each fill method starts (the values of fillOrigin).
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

class Image : public Graphic {
public:
    Sprite* sprite() const { return sprite_; }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    // Shown instead of the sprite while set (a button's sprite swap).
    Sprite* overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(Sprite* sprite) { overrideSprite_ = sprite; }
    Sprite* activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = Mathf::Clamp(origin, 0, 3); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // Sizes the rectangle to the sprite (100 sprite pixels to the world unit
    // make 100 canvas units).
    void SetNativeSize();

    // The filled part of the unit square as a polygon to be drawn as a fan
    // from its first point; empty when nothing is filled.
    static void FillShape(FillMethod method, int origin, bool clockwise, float amount, std::vector<Vector2>& out);

    void Populate(UiMesh& mesh, const Rect& rect, float pixelScale) override;

private:
    Sprite* sprite_ = nullptr;
    Sprite* overrideSprite_ = nullptr;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    std::vector<Vector2> shape_;  // scratch, reused
    std::vector<Vector2> points_;
    std::vector<Vector2> uv_;
};

}  // namespace engine
