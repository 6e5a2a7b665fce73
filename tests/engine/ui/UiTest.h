#pragma once
// A headless runtime with helpers to build small canvases and tap them.

#include <string>

#include "engine/input/InputModule.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "tests/support/EngineTest.h"

namespace ui_test {

class UiTest : public testing_support::EngineTest {
protected:
    engine::InputModule& input() { return rt().Module<engine::InputModule>(); }
    engine::UiModule& ui() { return rt().Module<engine::UiModule>(); }

    engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        engine::GameObject* go = Create(name);
        return go->AddComponent<engine::Canvas>();
    }

    // A child element with its rect set (anchors min/max, pivot, position, size).
    engine::RectTransform* Element(const std::string& name, engine::Component* parent, engine::Vector2 anchorMin,
                                   engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                                   engine::Vector2 size) {
        engine::GameObject* go = Create(name, parent->transform());
        engine::RectTransform* r = engine::RectTransform::Of(go);
        r->SetAnchors(anchorMin, anchorMax);
        r->SetPivot(pivot);
        r->SetAnchoredPosition(position);
        r->SetSizeDelta(size);
        return r;
    }
    // A centred element of `size` at `position` from its parent's centre.
    engine::RectTransform* Centred(const std::string& name, engine::Component* parent, engine::Vector2 position,
                                   engine::Vector2 size) {
        return Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }
    engine::RectTransform* FullScreen(const std::string& name, engine::Component* parent) {
        return Element(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    }

    // A button with an image, counting its clicks.
    engine::Button* MakeButton(engine::RectTransform* rect, int* clicks) {
        rect->gameObject()->AddComponent<engine::Image>();
        auto* button = rect->gameObject()->AddComponent<engine::Button>();
        if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    engine::Vector2 ScreenCentre(const engine::RectTransform* r) {
        engine::Vector2 c[4];
        r->GetScreenCorners(c);
        return (c[0] + c[2]) * 0.5f;
    }

    // Finger 0 down at `from`, then up at `to`, a frame each.
    void Tap(engine::Vector2 from, engine::Vector2 to) {
        input().InjectTouch(0, engine::TouchPhase::Began, from);
        Step();
        if (to != from) {
            input().InjectTouch(0, engine::TouchPhase::Moved, to);
            Step();
        }
        input().InjectTouch(0, engine::TouchPhase::Ended, to);
        Step();
    }
    void Tap(engine::Vector2 at) { Tap(at, at); }
};

}  // namespace ui_test
