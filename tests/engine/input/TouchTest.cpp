/*
 * Checks how injected touches, mouse events, keys and text reach the polled Input calls. Every
 * test queues raw events through the module, calls Step to turn them into one frame's state, then
 * reads that state. Injection alone changes nothing these tests look at, so the split of events
 * between steps decides which phase or edge a frame reports.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/engine/input/InputTestSupport.h"

using namespace engine;

namespace {

class TouchTest : public input_test::InputTest {};

TEST_F(TouchTest, AFingerGoesThroughItsPhases) {
    input().InjectTouch(3, TouchPhase::Began, {100, 200});
    Step();
    EXPECT_EQ(Touches(), (Strings{"3:Began@100,200"}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    Step();
    EXPECT_EQ(Touches(), (Strings{"3:Stationary@100,200"}));

    input().InjectTouch(3, TouchPhase::Moved, {110, 195});
    Step();
    EXPECT_EQ(Touches(), (Strings{"3:Moved@110,195"}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -5));

    // Two moves in one frame report the whole movement once.
    input().InjectTouch(3, TouchPhase::Moved, {120, 195});
    input().InjectTouch(3, TouchPhase::Moved, {130, 190});
    Step();
    // The delta runs from the position of the previous frame, (110, 195), to the last move, (130,
    // 190), and the stop at (120, 195) leaves no trace.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, -5));

    input().InjectTouch(3, TouchPhase::Ended, {130, 190});
    Step();
    EXPECT_EQ(Touches(), (Strings{"3:Ended@130,190"}));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: a default touch
}

TEST_F(TouchTest, ATouchLiftedInTheFrameItBeganStillReportsBothPhases) {
    input().InjectTouch(0, TouchPhase::Began, {10, 10});
    input().InjectTouch(0, TouchPhase::Ended, {12, 10});
    input().InjectTouch(1, TouchPhase::Began, {50, 50});
    input().InjectTouch(1, TouchPhase::Canceled, {50, 50});
    Step();
    // The list shows Began but already with the latest position, 12 and not 10. The end is held
    // back for the next frame, so code polling once per frame can't miss either phase.
    EXPECT_EQ(Touches(), (Strings{"0:Began@12,10", "1:Began@50,50"}));
    Step();
    EXPECT_EQ(Touches(), (Strings{"0:Ended@12,10", "1:Canceled@50,50"}));
    Step();
    EXPECT_TRUE(Touches().empty());
}

TEST_F(TouchTest, TheMouseIsFingerZeroAndLeavesTheOthersAlone) {
    input().InjectTouch(0, TouchPhase::Began, {5, 5});
    Step();
    // Finger 0 is taken by a touch: the mouse takes the next free id.
    input().InjectMouseButton(0, true, {300, 400});
    Step();
    // The mouse keeps id 1 until its button is released, even though finger 0 lifts in the next
    // frame.
    EXPECT_EQ(Touches(), (Strings{"0:Stationary@5,5", "1:Began@300,400"}));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    input().InjectTouch(0, TouchPhase::Ended, {5, 5});
    input().InjectMouseMove({310, 380});
    Step();
    EXPECT_EQ(Touches(), (Strings{"0:Ended@5,5", "1:Moved@310,380"}));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    input().InjectMouseButton(0, false, {310, 380});
    Step();
    EXPECT_EQ(Touches(), (Strings{"1:Ended@310,380"}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // This frame drains the ended touch, so the next press finds id 0 free again.
    Step();
    input().InjectMouseButton(0, true, {1, 2});
    Step();
    EXPECT_EQ(Touches(), (Strings{"0:Began@1,2"}));
    // The right button is no finger.
    input().InjectMouseButton(1, true, {1, 2});
    Step();
    // The one touch counted is the left button, which is still held from the press before.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(TouchTest, KeysAndTextHoldForTheirFrames) {
    input().InjectKey(KeyCode::A, true);
    input().InjectText("hé");
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::inputString(), "hé");
    // Nothing is injected here: the down edge and the text last one frame, while the held state
    // stays until the release.
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::inputString(), "");
    input().InjectKey(KeyCode::A, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(TouchTest, TheBackKeyIsEscapeOrBackspaceOutsideTextEntry) {
    for (KeyCode key : {KeyCode::Escape, KeyCode::Backspace}) {
        input().InjectKey(key, true);
        Step();
        EXPECT_TRUE(Input::backKeyDown()) << static_cast<int>(key);
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
        // The release must come before the loop goes on, or the second key would be pressed while
        // the first still counts as held.
        input().InjectKey(key, false);
        Step();
        // Backspace is seen as Escape on its release as well as on its press.
        EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    }
    // While typing, Backspace edits the text instead.
    input().SetTextInputActive(true);
    input().InjectKey(KeyCode::Backspace, true);
    Step();
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_EQ(Input::inputString(), "\b");
}

TEST_F(TouchTest, PointerOverUiAsksTheInstalledTest) {
    // With no test installed and no touch down, the answer is false.
    EXPECT_FALSE(Input::IsPointerOverUi(-1));
    input().SetPointerOverUiTest([](Vector2 p) { return p.y > 900; });
    input().InjectTouch(0, TouchPhase::Began, {10, 950});
    input().InjectTouch(1, TouchPhase::Began, {10, 100});
    Step();
    // The installed test gets the finger's position: y = 950 is above 900, y = 100 is not.
    EXPECT_TRUE(Input::IsPointerOverUi(0));
    EXPECT_FALSE(Input::IsPointerOverUi(1));
    EXPECT_FALSE(Input::IsPointerOverUi(7));  // no such finger
}

}  // namespace
