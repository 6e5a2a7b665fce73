/*
 * Offers two ways to change UI values over time: tweens built from a getter and a setter on one
 * component, and named setters that animation clips can drive. The tweens hold the component's
 * pointer, while the named setters look the component up on the object at each call and do nothing
 * when it has none.
 */
#include "engine/ui/UiTweens.h"

#include <string>

#include "engine/motion/AnimatedProperties.h"
#include "engine/motion/Tweens.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

// Null gives an empty Tween and starts nothing, as in the other shortcuts. The lambdas keep a raw
// pointer, so they rely on the tween ending with its target, the first argument.
Tween UiTweens::FillAmount(Image* image, float end, float duration) {
    if (!image) return {};
    return Tweens::To(
        image, [image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, end, duration);
}

// Alpha is written too, so a Fade running on the same graphic competes with this for it.
Tween UiTweens::ColorTo(Graphic* graphic, const Color& end, float duration) {
    if (!graphic) return {};
    return Tweens::To(
        graphic, [graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); }, end, duration);
}

// Only alpha passes through the tween, so colour channels set by other code meanwhile are not
// written back.
Tween UiTweens::Fade(Graphic* graphic, float endAlpha, float duration) {
    if (!graphic) return {};
    return Tweens::To(
        graphic, [graphic] { return graphic->color().a; }, [graphic](float a) { graphic->SetAlpha(a); }, endAlpha,
        duration);
}

Tween UiTweens::Fade(CanvasGroup* group, float endAlpha, float duration) {
    if (!group) return {};
    return Tweens::To(
        group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha, duration);
}

// Getter and setter work in int, so each step sets a whole font size.
Tween UiTweens::FontSize(Text* text, int end, float duration) {
    if (!text) return {};
    return Tweens::To(
        text, [text] { return text->fontSize(); }, [text](int size) { text->SetFontSize(size); }, end, duration);
}

// Both axes are written at each step, so two of these on one rect overwrite each other, even if
// meant for different axes.
Tween UiTweens::SizeDelta(RectTransform* rect, const Vector2& end, float duration) {
    if (!rect) return {};
    return Tweens::To(
        rect, [rect] { return rect->sizeDelta(); }, [rect](Vector2 v) { rect->SetSizeDelta(v); }, end, duration);
}

Tween UiTweens::AnchorPos(RectTransform* rect, const Vector2& end, float duration) {
    if (!rect) return {};
    return Tweens::To(
        rect, [rect] { return rect->anchoredPosition(); }, [rect](Vector2 v) { rect->SetAnchoredPosition(v); }, end,
        duration);
}

namespace {

// T cannot be deduced from the arguments, so callers name it.
template <class T, class F>
void OnComponent(GameObject& go, F&& f) {
    if (T* c = go.GetComponent<T>()) f(*c);
}

// Registers four setters per prefix; "Image" with index 2 gives "Image.color.b".
void ColorChannels(const std::string& prefix, bool text) {
    const char* names[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        AnimatedProperties::RegisterFloat(prefix + ".color." + names[i], [i, text](GameObject& go, float v) {
            // The cast gives both branches one type, as Text* and Image* do not convert to each
            // other.
            Graphic* g = text ? static_cast<Graphic*>(go.GetComponent<Text>()) : go.GetComponent<Image>();
            if (!g) return;
            // The colour is read back first so that setting one channel keeps the other three.
            Color c = g->color();
            (i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a) = v;
            g->SetColor(c);
        });
    }
}

}  // namespace

void UiTweens::RegisterAnimatedProperties() {
    // One flag for the whole process, so repeated calls register nothing twice.
    static bool registered = false;
    if (registered) return;
    registered = true;

    ColorChannels("Image", false);
    ColorChannels("Text", true);
    AnimatedProperties::RegisterFloat("Image.fillAmount", [](GameObject& go, float v) {
        OnComponent<Image>(go, [v](Image& i) { i.SetFillAmount(v); });
    });
    AnimatedProperties::RegisterFloat("Image.enabled", [](GameObject& go, float v) {
        // Clips carry floats: above 0.5 is on, 0.5 itself is off.
        OnComponent<Image>(go, [v](Image& i) { i.SetEnabled(v > 0.5f); });
    });
    AnimatedProperties::RegisterFloat("Text.fontSize", [](GameObject& go, float v) {
        OnComponent<Text>(go, [v](Text& t) { t.SetFontSize(Mathf::RoundToInt(v)); });
    });
    AnimatedProperties::RegisterFloat("CanvasGroup.alpha", [](GameObject& go, float v) {
        OnComponent<CanvasGroup>(go, [v](CanvasGroup& g) { g.SetAlpha(v); });
    });
    for (int axis = 0; axis < 2; ++axis) {
        const std::string name = axis == 0 ? "x" : "y";
        AnimatedProperties::RegisterFloat("RectTransform.anchoredPosition." + name, [axis](GameObject& go, float v) {
            OnComponent<RectTransform>(go, [axis, v](RectTransform& r) {
                // Reading the whole vector first keeps the other axis, which has its own setter.
                Vector2 p = r.anchoredPosition();
                p[axis] = v;
                r.SetAnchoredPosition(p);
            });
        });
        AnimatedProperties::RegisterFloat("RectTransform.sizeDelta." + name, [axis](GameObject& go, float v) {
            OnComponent<RectTransform>(go, [axis, v](RectTransform& r) {
                Vector2 s = r.sizeDelta();
                s[axis] = v;
                r.SetSizeDelta(s);
            });
        });
    }
    AnimatedProperties::RegisterReference("Image.sprite", [](GameObject& go, const std::string& name) {
        // Capturing `name` by reference works because OnComponent calls the lambda before
        // returning.
        OnComponent<Image>(go, [&name](Image& i) { i.SetSprite(SpriteLibrary::Get(name)); });
    });
}

}  // namespace engine
