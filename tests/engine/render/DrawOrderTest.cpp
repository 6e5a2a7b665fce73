/*
 * Checks the order in which the RenderModule draws sprites: by sorting layer, then by order within
 * the layer, then by creation. Some tests read the sorted list as names; others draw to a small
 * software canvas and look at the centre pixel or the draw count. The layer list is reached
 * through static functions and shared between tests, so the fixture sets it up before each one and
 * empties it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/SoftwareCanvas.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class DrawOrderTest : public testing_support::EngineTest {
protected:
    // A layer's place in this list is its rank: Background 0, Default 1, Board 2, Ball 3.
    DrawOrderTest() { SortingLayer::SetLayers({"Background", "Default", "Board", "Ball"}); }
    ~DrawOrderTest() override { SortingLayer::SetLayers(std::vector<std::string>{}); }

    // Makes one named square. The name is what Order() reports, and the order of the calls is the
    // creation order that settles ties.
    SpriteRenderer* Square(const std::string& name, const std::string& layer, int order, Color color = Color::White()) {
        GameObject* go = Create(name);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(SpriteLibrary::Get("Square"));
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        r->SetColor(color);
        return r;
    }
    // Asks the module for its list anew on each call, so a changed renderer shows up in the next
    // result without a Step in between.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (Renderer* r : rt().Module<RenderModule>().DrawOrder()) names.push_back(r->gameObject()->name());
        return names;
    }
};

TEST_F(DrawOrderTest, LayerThenOrderThenCreation) {
    // Created out of order on purpose; the unknown layer sorts as "Default".
    Square("ball-0", "Ball", 0);
    Square("board-9", "Board", 9);
    Square("default-5", "Default", 5);
    Square("background-100", "Background", 100);
    Square("default-5-later", "Default", 5);
    Square("unknown-6", "NoSuchLayer", 6);
    Square("board-minus-3", "Board", -3);
    // board-minus-3 follows unknown-6 although -3 is below 6, since the order counts only within a
    // layer. The two squares at Default 5 keep their creation order.
    EXPECT_EQ(Order(), (std::vector<std::string>{"background-100", "default-5", "default-5-later", "unknown-6",
                                                 "board-minus-3", "board-9", "ball-0"}));
}

TEST_F(DrawOrderTest, ChangesTakeEffectOnTheNextDraw) {
    SpriteRenderer* a = Square("a", "Default", 0);
    Square("b", "Default", 1);
    SpriteRenderer* c = Square("c", "Default", 2);
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "c"}));

    // The orders are now a 5, b 1, c 2, so a moves from the front to the back.
    a->SetSortingOrder(5);
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "c", "a"}));

    c->SetSortingLayerName("Background");
    EXPECT_EQ(Order(), (std::vector<std::string>{"c", "b", "a"}));

    // Re-declaring the layers reorders what is already there.
    SortingLayer::SetLayers({"Default", "Background"});
    // Default now ranks 0 and Background 1, so c drops behind both others although no renderer was
    // touched. Within Default, b at 1 stays ahead of a at 5.
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "a", "c"}));

    // Disabled renderers and inactive objects leave the list.
    a->SetEnabled(false);
    c->gameObject()->SetActive(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"b"}));
}

TEST_F(DrawOrderTest, LayerNamesAndIdsRoundTrip) {
    // Id 0 belongs to Default, and it is also what an unknown name falls back to further down.
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    const int board = SortingLayer::NameToID("Board");
    EXPECT_NE(board, 0);
    EXPECT_EQ(SortingLayer::IDToName(board), "Board");
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Ball"), 3);
    // The id does not depend on the layer's place in the list.
    SortingLayer::SetLayers({"Ball", "Board"});
    // Board's rank went from 2 to 1 here, yet its id stays the same, so an id obtained earlier
    // still names the same layer.
    EXPECT_EQ(SortingLayer::NameToID("Board"), board);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Default"), 0);  // added at the back when not named

    SpriteRenderer* r = Square("r", "Board", 0);
    EXPECT_EQ(r->sortingLayerName(), "Board");
    // A string of digits is looked up as a name like any other and not read as an id, so the
    // renderer lands on Default.
    r->SetSortingLayerName("-997179095");  // a name that names no layer
    EXPECT_EQ(r->sortingLayerID(), 0);
    EXPECT_EQ(r->sortingLayerName(), "Default");
}

// The pixels agree with the list: what sorts later covers what sorts earlier.
TEST_F(DrawOrderTest, LaterRenderersCoverEarlierOnesOnScreen) {
    render_test::SoftwareCanvas canvas(54, 96);
    // Stops the test here if the canvas could not be set up, as every check below depends on its
    // pixels.
    ASSERT_TRUE(canvas.ok());
    GameObject* cam = Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(1.0f);

    struct Case {
        const char* firstLayer;
        int firstOrder;
        const char* secondLayer;
        int secondOrder;
        bool secondOnTop;
    };
    const Case cases[] = {
        {"Default", 0, "Default", 1, true},
        {"Default", 1, "Default", 0, false},
        {"Board", -100, "Default", 100, false},  // the layer wins over the order
        {"Default", 100, "Board", -100, true},
        {"Default", 3, "Default", 3, true},      // a tie goes to the later creation
    };
    for (const Case& c : cases) {
        // Red is created first in each case, so a tie should leave blue on top.
        SpriteRenderer* red = Square("red", c.firstLayer, c.firstOrder, Color::Red());
        SpriteRenderer* blue = Square("blue", c.secondLayer, c.secondOrder, Color::Blue());
        // Both squares share one position and cover the centre, so the pixel there shows whichever
        // was drawn last.
        red->transform()->SetLocalScale({3, 3, 1});
        blue->transform()->SetLocalScale({3, 3, 1});
        canvas.Draw(rt().Module<RenderModule>());
        const Color centre = canvas.Centre();
        if (c.secondOnTop) {
            EXPECT_GT(centre.b, 0.9f) << c.firstLayer << c.firstOrder << " vs " << c.secondLayer << c.secondOrder;
            EXPECT_LT(centre.r, 0.1f);
        } else {
            EXPECT_GT(centre.r, 0.9f) << c.firstLayer << c.firstOrder << " vs " << c.secondLayer << c.secondOrder;
            EXPECT_LT(centre.b, 0.1f);
        }
        // Both must be gone before the next case, or its centre pixel could show a square left
        // over from this one.
        rt().DestroyImmediate(red->gameObject());
        rt().DestroyImmediate(blue->gameObject());
    }
}

TEST_F(DrawOrderTest, OffScreenRenderersAreCulledAndHeadlessDrawsNothing) {
    render_test::SoftwareCanvas canvas(54, 96);
    ASSERT_TRUE(canvas.ok());
    GameObject* cam = Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(1.0f);
    Square("seen", "Default", 0);
    // With size 1 on a 54 x 96 canvas the view reaches about 0.56 units to each side, so x = 50 is
    // far outside it.
    Square("far away", "Default", 0)->transform()->SetPosition({50, 0, 0});

    RenderModule& module = rt().Module<RenderModule>();
    // The module has no window or SDL renderer of its own here, yet it can still draw through the
    // canvas.
    EXPECT_FALSE(module.hasWindow());
    EXPECT_EQ(module.sdlRenderer(), nullptr);
    Step();  // the frame runs its render phase without drawing anything
    canvas.Draw(module);
    // The count covers what was actually drawn: the far square is enabled and active but is left
    // out.
    EXPECT_EQ(module.lastDrawCount(), 1);
}

}  // namespace
