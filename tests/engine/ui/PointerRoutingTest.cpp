/*
 * Follows a touch from the screen to the graphic it hits, then up to the button that handles it,
 * and on to the calls bound to its click. The table-driven tests reuse one scene, so each pass
 * restores the flags before applying its own change and clearing the click count. Later tests
 * cover how a button shows its state and that keyboard-made pinball touches leave the UI alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Vector2;

class PointerRoutingTest : public ui_test::UiTest {
protected:
    // At 540 x 960 a canvas unit is half a pixel, so the button covers 200 x 100 pixels around the
    // screen's centre. The size is set before the centre is read, because that point is in pixels.
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        canvas = MakeCanvas();
        buttonRect = Centred("Button", canvas, {0, 0}, {400, 200});
        button = MakeButton(buttonRect, &clicks);
        centre = ScreenCentre(buttonRect);
    }
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* buttonRect = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
    Vector2 centre{0.0f};
};

TEST_F(PointerRoutingTest, ButtonUnderABlockingLayerGetsNoClick) {
    // A full-screen layer over the button, invisible but taking touches.
    engine::RectTransform* layer = FullScreen("BlockingLayer", canvas);
    auto* blocker = layer->gameObject()->AddComponent<engine::Image>();
    // A fully transparent colour hides the layer but does not stop it from being hit; the raycast
    // flags decide that.
    blocker->SetColor(engine::Color::Clear());

    struct Case {
        const char* name;
        std::function<void()> setUp;
        int clicks;
    };
    auto* group = layer->gameObject()->AddComponent<engine::CanvasGroup>();
    // Apart from the first, each case removes one thing that lets the layer block, and that alone
    // must let the click through.
    const Case cases[] = {
        {"blocking", [] {}, 0},
        {"layer off", [&] { layer->gameObject()->SetActive(false); }, 1},
        {"not a raycast target", [&] { blocker->SetRaycastTarget(false); }, 1},
        {"its group lets touches through", [&] { group->SetBlocksRaycasts(false); }, 1},
        {"layer behind the button", [&] { layer->transform()->SetAsFirstSibling(); }, 1},
        {"image disabled", [&] { blocker->SetEnabled(false); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undo whatever the previous case changed, so that cases don't depend on their order.
        layer->gameObject()->SetActive(true);
        layer->transform()->SetAsLastSibling();
        blocker->SetRaycastTarget(true);
        blocker->SetEnabled(true);
        group->SetBlocksRaycasts(true);
        c.setUp();
        clicks = 0;
        Tap(centre);
        EXPECT_EQ(clicks, c.clicks);
        // The game's touch code asks the same question.
        Step();
        // True in every case: when the layer doesn't take the touch, the button beneath this point
        // does.
        EXPECT_EQ(input().IsPointerOverUiAt(centre), true);
        EXPECT_EQ(ui().Raycast(centre) == blocker, c.clicks == 0);
    }
    // The last case left the layer's image disabled, and the button doesn't reach this corner, so
    // nothing is hit.
    EXPECT_FALSE(input().IsPointerOverUiAt({5, 5}));
}

TEST_F(PointerRoutingTest, ClickNeedsPressAndReleaseOnAnInteractableButton) {
    // The group sits on the canvas above the button, so its case checks that a setting on an
    // ancestor is inherited.
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    struct Case {
        const char* name;
        std::function<void()> setUp;
        Vector2 from, to;
        int clicks;
    };
    const Vector2 outside{10, 10};
    // The button reaches 100 pixels sideways and 50 up from its centre, so this point is 10 pixels
    // inside both edges.
    const Vector2 edge = centre + Vector2(90, 40);  // still inside, at the other end
    const Case cases[] = {
        {"tap", [] {}, centre, centre, 1},
        {"slide within", [] {}, centre, edge, 1},
        {"slide off", [] {}, centre, outside, 0},
        {"slide on", [] {}, outside, centre, 0},
        {"not interactable", [&] { button->SetInteractable(false); }, centre, centre, 0},
        {"group not interactable", [&] { group->SetInteractable(false); }, centre, centre, 0},
        {"button disabled", [&] { button->SetEnabled(false); }, centre, centre, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->SetInteractable(true);
        button->SetEnabled(true);
        group->SetInteractable(true);
        c.setUp();
        clicks = 0;
        Tap(c.from, c.to);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(PointerRoutingTest, TouchGoesToTheTopmostCanvasAndUpToTheHandlerAboveTheGraphic) {
    // A label on the button: the touch hits the label, the click finds the button.
    engine::RectTransform* label = FullScreen("Label", buttonRect);
    label->gameObject()->AddComponent<engine::Text>()->SetText("PLAY");
    Tap(centre);
    EXPECT_EQ(clicks, 1);

    // A second canvas drawn above takes the touch first, whatever came first.
    engine::Canvas* top = MakeCanvas("Top");
    int topClicks = 0;
    // This smaller button lies over the centre of the first one, so the same tap could reach
    // either and the sorting order decides.
    MakeButton(Centred("TopButton", top, {0, 0}, {100, 100}), &topClicks);
    top->SetSortingOrder(5);
    Tap(centre);
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(clicks, 1);
    top->SetSortingOrder(-5);
    Tap(centre);
    EXPECT_EQ(clicks, 2);
}

// A behaviour whose methods content binds to buttons by name.
class Menu : public engine::Behaviour {
public:
    int opened = 0;
    void Open() { ++opened; }
    const engine::MethodTable* Methods() const override {
        // Built on the first call and shared by every Menu; being static, it outlives the call, so
        // returning its address is valid. A method must be listed here to be found by name.
        static const engine::MethodTable table = engine::MethodTable::Of<Menu>({{"Open", &Menu::Open}});
        return &table;
    }
};

TEST_F(PointerRoutingTest, ContentBindsClicksToNamedMethods) {
    auto* menu = Create("Menu")->AddComponent<Menu>();
    button->onClick.AddPersistentCall(menu, "Open");
    // The table has no such name, so this call logs a message instead of running, and must not
    // stop the rest of the click.
    button->onClick.AddPersistentCall(menu, "Close");
    int order = 0, listenerSaw = -1;
    // On the first tap this stores 1 + 0 = 1 if Open has already run; had listeners gone first, it
    // would store 0.
    button->onClick.AddListener([&] { listenerSaw = menu->opened + order++; });
    Tap(centre);
    EXPECT_EQ(menu->opened, 1);
    // Named calls run first, then the listeners.
    EXPECT_EQ(listenerSaw, 1);
    EXPECT_TRUE(LogContains("No method named 'Close'"));
    // A listener that throws is logged; the others still run.
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    Tap(centre);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(LogContains("boom"));
}

TEST_F(PointerRoutingTest, StatesShowAsTintsOrSwappedSprites) {
    auto* image = buttonRect->gameObject()->GetComponent<engine::Image>();
    engine::ColorBlock colors;
    // Without a fade the tint reaches its target at once, so one step is enough before comparing
    // colours.
    colors.fadeDuration = 0.0f;
    button->SetColors(colors);

    // The finger is left down across a frame so the pressed state can be seen; Tap would go
    // straight on to the release.
    input().InjectTouch(0, engine::TouchPhase::Began, centre);
    Step();
    EXPECT_EQ(button->currentState(), engine::SelectionState::Pressed);
    EXPECT_EQ(image->tint(), colors.pressedColor);
    input().InjectTouch(0, engine::TouchPhase::Ended, centre);
    Step();
    // A lifted finger hovers over nothing.
    EXPECT_EQ(button->currentState(), engine::SelectionState::Normal);
    EXPECT_EQ(image->tint(), colors.normalColor);

    // The mouse hovering highlights.
    ui().SetMouseHover(true);
    input().InjectMouseMove(centre);
    Step();
    EXPECT_EQ(button->currentState(), engine::SelectionState::Highlighted);
    input().InjectMouseMove({1, 1});
    Step();
    EXPECT_EQ(button->currentState(), engine::SelectionState::Normal);

    // Sprite swap: the disabled sprite shows while the button is off, and the
    // image's own sprite comes back after.
    engine::Sprite* normal = engine::SpriteLibrary::Add(engine::Sprite("ButtonUp", 4, 4));
    engine::Sprite* off = engine::SpriteLibrary::Add(engine::Sprite("ButtonOff", 4, 4));
    image->SetSprite(normal);
    button->SetTransition(engine::Transition::SpriteSwap);
    button->SetSpriteState({.disabledSprite = off});
    // The button's own switch changes the sprite at once, so no step is needed before the check,
    // unlike the canvas group below.
    button->SetInteractable(false);
    EXPECT_EQ(image->activeSprite(), off);
    button->SetInteractable(true);
    EXPECT_EQ(image->activeSprite(), normal);
    // A canvas group above turning it off counts too (seen at the next frame).
    canvas->gameObject()->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
    Step();
    EXPECT_EQ(image->activeSprite(), off);
}

TEST_F(PointerRoutingTest, PinballKeysPressNoUi) {
    // A button right where the centre key puts its finger.
    buttonRect->SetSizeDelta({1080, 1920});
    input().InjectKey(engine::KeyCode::Space, true);
    // Frames pass after both the press and the release, so a full click would have had time to
    // arrive.
    Step(2);
    input().InjectKey(engine::KeyCode::Space, false);
    Step(2);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
