/*
 * Checks how raw touches become gestures: starts, holds, releases, swipes, drags and taps. The
 * fixture sets up a camera with a simple pixel scale and records the gestures it hears in order.
 * Tests inject touches, step frames, and compare the record, mostly as short text lines. Injected
 * touches take effect in the next step, so the order of injecting and stepping decides which frame
 * an event belongs to.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "tests/engine/input/InputTestSupport.h"

using namespace engine;

namespace {

class GestureTest : public input_test::InputTest {
protected:
    GestureTest() {
        // 540 x 960 pixels see 9 x 16 units around the origin: 60 pixels per unit.
        GameObject* cam = Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetOrthographicSize(8.0f);
        // One handler for six gesture types, so the record keeps the order across types too. The
        // fixture itself is the owner, which lets a test drop all six at once.
        for (GestureType type : {GestureType::TouchStart, GestureType::TouchDown, GestureType::TouchUp, GestureType::Swipe,
                                 GestureType::Drag, GestureType::SimpleTap})
            Gestures::Subscribe(type, [this](const Gesture& g) { heard.push_back(g); }, this);
    }
    // Each heard event as "Type finger dx,dy [picked]".
    std::vector<std::string> Journal() {
        // Indexed by the value of the gesture type, so the order here must follow that enum;
        // otherwise events would appear under wrong names.
        static const char* names[] = {"TouchStart", "TouchDown", "TouchUp", "Swipe", "Drag", "SimpleTap"};
        std::vector<std::string> out;
        for (const Gesture& g : heard) {
            // Movement is cut to whole pixels, so fractions do not show in the text.
            std::string s = std::string(names[static_cast<int>(g.type)]) + " " + std::to_string(g.fingerIndex) + " " +
                            std::to_string(static_cast<int>(g.deltaPosition.x)) + "," + std::to_string(static_cast<int>(g.deltaPosition.y));
            if (g.pickedObject) s += " " + g.pickedObject->name();
            out.push_back(s);
        }
        // Reading the journal empties it, so each call covers just the events since the one
        // before.
        heard.clear();
        return out;
    }
    std::vector<Gesture> heard;
};

TEST_F(GestureTest, ATapStartsAndEndsAndCountsAsATap) {
    input().gestures().SetPicker(nullptr);
    input().InjectTouch(0, TouchPhase::Began, {270, 480});
    Step();
    input().InjectTouch(0, TouchPhase::Ended, {272, 481});
    Step();
    // The release carries the movement since the last report, here 2 and 1 pixels, and such a
    // small shift still counts as a tap.
    EXPECT_EQ(Journal(), (Strings{"TouchStart 0 0,0", "TouchUp 0 2,1", "SimpleTap 0 2,1"}));

    // Too far, or held too long: no tap.
    input().InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    input().InjectTouch(0, TouchPhase::Ended, {200, 100});
    Step();
    input().InjectTouch(1, TouchPhase::Began, {100, 100});
    // Forty frames of 1/60 s hold the finger for about 0.67 s without moving it, so time alone
    // rules out the tap. The touch before it was short but moved 100 pixels.
    Step(40);
    input().InjectTouch(1, TouchPhase::Ended, {100, 100});
    Step();
    for (const std::string& e : Journal()) EXPECT_EQ(e.find("SimpleTap"), std::string::npos) << e;
}

TEST_F(GestureTest, AHeldFingerReportsEachFrameWithItsMovementSinceTheLastReport) {
    input().gestures().SetPicker(nullptr);
    input().InjectTouch(2, TouchPhase::Began, {100, 100});
    Step();
    Step();
    input().InjectTouch(2, TouchPhase::Moved, {104, 100});
    Step();
    input().InjectTouch(2, TouchPhase::Moved, {104, 110});
    Step();
    Step();
    // A held finger gives a TouchDown in each frame, also when still, and a Swipe follows only in
    // frames where it moved. The movement is per frame: the second move reads 0,10 and not 4,10
    // from the start.
    EXPECT_EQ(Journal(), (Strings{"TouchStart 2 0,0", "TouchDown 2 0,0", "TouchDown 2 4,0", "Swipe 2 4,0", "TouchDown 2 0,10",
                                  "Swipe 2 0,10", "TouchDown 2 0,0"}));
    // Times and places ride along.
    input().InjectTouch(2, TouchPhase::Ended, {104, 110});
    Step();
    ASSERT_EQ(heard.size(), 2u);  // a short, small touch: a tap as well
    EXPECT_EQ(heard[1].type, GestureType::SimpleTap);
    EXPECT_EQ(heard[0].type, GestureType::TouchUp);
    EXPECT_EQ(heard[0].startPosition, Vector2(100, 100));
    EXPECT_EQ(heard[0].position, Vector2(104, 110));
    // The release comes five frames after the press, each 1/60 s long.
    EXPECT_NEAR(heard[0].actionTime, 5.0f / 60.0f, 1e-4f);
}

TEST_F(GestureTest, AFingerThatBeganOnAPickedObjectDragsOthersSwipe) {
    GameObject* marker = Create("Marker");
    // Anything in the left half of the world is the marker.
    input().gestures().SetPicker([marker](const Vector3& world, std::uint32_t) { return world.x < 0 ? marker : nullptr; });
    input().InjectTouch(0, TouchPhase::Began, {100, 480});  // left: on the marker
    input().InjectTouch(1, TouchPhase::Began, {400, 480});  // right: on nothing
    Step();
    input().InjectTouch(0, TouchPhase::Moved, {400, 480});  // crossing over changes nothing
    input().InjectTouch(1, TouchPhase::Moved, {100, 480});
    Step();
    // The object is chosen when the finger comes down and kept. Finger 0 goes on dragging the
    // marker from the right half, and finger 1 goes on swiping though it is now over the marker's
    // half.
    EXPECT_EQ(Journal(), (Strings{"TouchStart 0 0,0 Marker", "TouchStart 1 0,0", "TouchDown 0 300,0 Marker", "Drag 0 300,0 Marker",
                                  "TouchDown 1 -300,0", "Swipe 1 -300,0"}));
    input().InjectTouch(0, TouchPhase::Ended, {400, 480});
    Step();
    // Finger 0 has not moved since its last report, so the release shows 0,0. There is no tap,
    // because it travelled 300 pixels in all.
    EXPECT_EQ(Journal(), (Strings{"TouchUp 0 0,0 Marker", "TouchDown 1 0,0"}));
}

TEST_F(GestureTest, TheDefaultPickerFindsColliders) {
    GameObject* target = Create("Target");
    target->transform()->SetPosition({-2, 0, 0});
    target->AddComponent<BoxCollider2D>();
    Step();
    // (-2, 0) is pixel (150, 480).
    input().InjectTouch(0, TouchPhase::Began, {150, 480});
    // This finger lands about 2.2 units right of the origin, well away from the target, and must
    // pick nothing.
    input().InjectTouch(1, TouchPhase::Began, {400, 480});
    Step();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].pickedObject.Get(), target);
    EXPECT_FALSE(heard[1].pickedObject);
    // A mask without the target's layer picks nothing.
    heard.clear();
    // The mask has one bit per layer. Only bit 9 is set, and the target was never put on that
    // layer.
    input().gestures().pickableLayers = 1u << 9;
    input().InjectTouch(2, TouchPhase::Began, {150, 480});
    Step();
    ASSERT_FALSE(heard.empty());
    EXPECT_FALSE(heard.back().pickedObject);
}

TEST_F(GestureTest, TouchesThatBeginOverBlockingUiAreIgnoredUntilTheyLift) {
    input().gestures().SetPicker(nullptr);
    // Stands in for a strip of UI at the top: positions with y above 900 count as covered, so the
    // touch at 950 starts on it and the later one at 500 does not.
    input().SetPointerOverUiTest([](Vector2 p) { return p.y > 900; });
    input().InjectTouch(0, TouchPhase::Began, {100, 950});
    Step();
    input().InjectTouch(0, TouchPhase::Moved, {100, 500});  // leaving the UI does not make it the game's
    Step();
    input().InjectTouch(0, TouchPhase::Ended, {100, 500});
    Step();
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(Input::touchCount(), 1);  // the touch list itself still has it
    // The block belongs to the one press, not to the finger number: after lifting, finger 0 is
    // heard again.
    input().InjectTouch(0, TouchPhase::Began, {100, 500});
    Step();
    EXPECT_EQ(Journal(), (Strings{"TouchStart 0 0,0"}));
}

TEST_F(GestureTest, WorldPointsAtADepthOrAtAnObjectsDepth) {
    input().gestures().SetPicker(nullptr);
    // The offset from the centre is 60 pixels each way, (330 - 270) and (540 - 480), which makes
    // one unit in x and y.
    input().InjectTouch(0, TouchPhase::Began, {330, 540});
    Step();
    ASSERT_EQ(heard.size(), 1u);
    // A number is a distance from the camera: the camera is at z = -10, so 5 units ahead is z =
    // -5.
    const Vector3 atFive = heard[0].GetTouchToWorldPoint(5.0f);
    EXPECT_NEAR(atFive.x, 1.0f, 1e-4f);
    EXPECT_NEAR(atFive.y, 1.0f, 1e-4f);
    EXPECT_NEAR(atFive.z, -5.0f, 1e-4f);
    // Of a given point only the depth is used: the result takes its z of 2, while x still comes
    // from the touch and not from the 7.
    const Vector3 atObject = heard[0].GetTouchToWorldPoint(Vector3(7, 7, 2));
    EXPECT_NEAR(atObject.x, 1.0f, 1e-4f);
    EXPECT_NEAR(atObject.z, 2.0f, 1e-4f);
    EXPECT_NEAR(heard[0].worldPoint.x, 1.0f, 1e-4f);
    EXPECT_NEAR(heard[0].worldPoint.y, 1.0f, 1e-4f);
    // The gesture's own world point lies on the plane z = 0.
    EXPECT_NEAR(heard[0].worldPoint.z, 0.0f, 1e-4f);
}

TEST_F(GestureTest, SubscribersComeAndGoSafelyDuringDispatch) {
    input().gestures().SetPicker(nullptr);
    GestureRecognizer& g = input().gestures();
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference. It gets its real id two
    // subscriptions later, before any event is dispatched.
    int second = 0;
    const int first = g.Subscribe(GestureType::TouchStart, [&](const Gesture&) {
        calls.push_back("first");
        g.Unsubscribe(second);  // removed before its turn: not called
        // A handler added during dispatch is not called for the event in progress, only from the
        // next one on.
        g.Subscribe(GestureType::TouchStart, [&](const Gesture&) { calls.push_back("late"); });
        // The exception must end up in the log and must not keep the third handler from its turn.
        throw std::runtime_error("boom");
    });
    second = g.Subscribe(GestureType::TouchStart, [&](const Gesture&) { calls.push_back("second"); });
    g.Subscribe(GestureType::TouchStart, [&](const Gesture&) { calls.push_back("third"); });
    input().InjectTouch(0, TouchPhase::Began, {1, 1});
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(LogContains("boom"));

    g.Unsubscribe(first);
    // Drops the fixture's recorders, which were subscribed with this as owner. The handlers of
    // this test were given no owner and stay.
    Gestures::UnsubscribeAll(this);
    calls.clear();
    input().InjectTouch(1, TouchPhase::Began, {1, 1});
    Step();
    // The late handler appears once, since the first one, which adds it, ran only for the first
    // touch. It comes after the third because it was subscribed after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
}

}  // namespace
