#pragma once
// Tween shortcuts for the UI, on top of the generic Tweens::To: each tweens
// one value of a UI component, with the component as the tween's target (so
// Tweens::KillTarget(image) stops it, and it dies with the component).
//
//   UiTweens::FillAmount(energyBar, 1.0f, 0.5f).SetUpdate(true);
//   UiTweens::FontSize(scoreLabel, 2 * size, 0.2f).SetEase(Ease::OutBounce);

#include "engine/motion/Tween.h"
#include "engine/scene/Math.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

class UiTweens {
public:
    static Tween FillAmount(Image* image, float end, float duration);
    // The colour of an image or a text.
    static Tween ColorTo(Graphic* graphic, const Color& end, float duration);
    static Tween Fade(Graphic* graphic, float endAlpha, float duration);
    static Tween Fade(CanvasGroup* group, float endAlpha, float duration);
    static Tween FontSize(Text* text, int end, float duration);
    static Tween SizeDelta(RectTransform* rect, const Vector2& end, float duration);
    static Tween AnchorPos(RectTransform* rect, const Vector2& end, float duration);

    // Lets animation clips drive UI values by name: "Image.fillAmount",
    // "Image.color.r|g|b|a", "Image.enabled", "Text.color.r|g|b|a",
    // "Text.fontSize", "CanvasGroup.alpha", "RectTransform.anchoredPosition.x|y",
    // "RectTransform.sizeDelta.x|y", and the reference "Image.sprite" (a sprite
    // library name). The UI module registers them when it starts.
    static void RegisterAnimatedProperties();
};

}  // namespace engine
