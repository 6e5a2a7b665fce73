/*
 * Builds screen-space UI out of scene objects and the engine's rectangle, image, text and button
 * components. Element and Stretched create a child object with a placed rectangle, AddImage and
 * AddLabel put a visible component on an existing rectangle, and the frame, panel and button
 * builders combine these. Nothing is kept between calls: what is built hangs under the parent or
 * rectangle passed in, and the returned pointers are there for further set-up.
 */
#include "content/ui/UiPieces.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::ui {

using engine::Color;
using engine::Vector2;

engine::Canvas* MakeCanvas(engine::GameObject* root, int sortingOrder) {
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

engine::RectTransform* Element(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 pivot,
                               Vector2 position, Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    engine::RectTransform* rect = engine::RectTransform::Of(object);
    // Both anchors are the same point, so the size delta is the rectangle's full size and does not
    // follow the parent's.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    engine::RectTransform* rect = engine::RectTransform::Of(object);
    rect->Fill();
    return rect;
}

engine::Image* AddImage(engine::RectTransform* rect, std::string_view sprite, const Color& color, bool takesTouches) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    if (!sprite.empty()) image->SetSprite(engine::SpriteLibrary::Get(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(takesTouches);
    return image;
}

engine::Text* AddLabel(engine::RectTransform* rect, const std::string& text, int size, const Color& color, bool bold) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    // Text lets touches through, so a label lying over a button does not take the button's clicks.
    label->SetRaycastTarget(false);
    return label;
}

void AddNeonFrame(engine::RectTransform* rect, const Color& color, float thickness) {
    // Each side: a soft glow strip, with a crisp line down its middle.
    struct Side {
        const char* name;
        Vector2 anchorMin, anchorMax;
        bool vertical;
    };
    const Side sides[] = {{"Top", {0, 1}, {1, 1}, false},
                          {"Bottom", {0, 0}, {1, 0}, false},
                          {"Left", {0, 0}, {0, 1}, true},
                          {"Right", {1, 0}, {1, 1}, true}};
    // A thickness of 4 gives a glow 28 units wide around a line of 4.
    const float glow = thickness * 7.0f;
    for (const Side& side : sides) {
        // Layer 0 is the glow and layer 1 the line, so the line is added after the glow it lies
        // on.
        for (int layer = 0; layer < 2; ++layer) {
            const float width = layer == 0 ? glow : thickness;
            engine::GameObject* object =
                engine::GameObject::Create(std::string(side.name) + (layer == 0 ? "Glow" : "Edge"), rect->transform());
            engine::RectTransform* edge = engine::RectTransform::Of(object);
            edge->SetAnchors(side.anchorMin, side.anchorMax);
            edge->SetPivot({0.5f, 0.5f});
            edge->SetAnchoredPosition({0.0f, 0.0f});
            // Along the side it reaches past the corners by half its width.
            edge->SetSizeDelta(side.vertical ? Vector2(width, thickness) : Vector2(thickness, width));
            if (layer == 0) {
                // The soft strip fades across its height; vertical sides turn it.
                if (side.vertical) {
                    // A turned strip runs along its own x axis, so the side's anchors can't
                    // stretch it. It is pinned to the middle of the side and the height is read
                    // once, here, so the rectangle needs its size before it is framed: 200 high
                    // with thickness 5 gives a strip 205 long.
                    const engine::Rect parent = rect->rect();
                    edge->SetAnchors({side.anchorMin.x, 0.5f}, {side.anchorMin.x, 0.5f});
                    edge->SetSizeDelta({parent.height + thickness, width});
                    object->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
                }
                AddImage(edge, "LineSoft", color.WithAlpha(color.a * 0.45f));
            } else {
                AddImage(edge, "", color);
            }
        }
    }
}

void AddPanelLook(engine::RectTransform* rect, const Color& outline) {
    AddImage(Stretched("Glass", rect->transform()), "", kGlass);
    AddNeonFrame(rect, outline, 5.0f);
}

engine::Button* AddButton(engine::RectTransform* rect, const std::string& label, const Color& color,
                          engine::Behaviour* receiver, const std::string& method) {
    // The fill is the only part of the button that takes touches; the frame strips and the label
    // let them through to it.
    AddImage(rect, "", color.WithAlpha(0.85f), true);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    // Without a receiver the button has no call yet; the caller can add one to onClick through the
    // returned pointer.
    if (receiver) button->onClick.AddPersistentCall(receiver, method);
    AddNeonFrame(rect, Color::White().WithAlpha(0.9f), 4.0f);
    engine::RectTransform* text = Stretched("Label", rect->transform());
    AddLabel(text, label, 60, Color::White());
    return button;
}

}  // namespace content::ui
