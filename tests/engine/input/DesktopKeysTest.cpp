/*
 * Checks that desktop keys act on the game as fingers on the screen do. Injected keys become
 * touches at fixed points when a frame is stepped, and those touches run through the same gesture
 * events as real ones. Most tests therefore inject input, step, and then read the touch list or
 * the gestures heard. The tilt key and the full-screen shortcuts are the exceptions, as they are
 * read from their own state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "tests/engine/input/InputTestSupport.h"

using namespace engine;

namespace {

// Counts fingers per screen half the way the game's touch handler does: by the
// touch's world x against the centre (the centre itself counts as left).
class HalfPresses {
public:
    // The owner is the tag by which UnsubscribeAll later finds both handlers. They capture this,
    // so they must be unsubscribed before the object goes away.
    explicit HalfPresses(const void* owner) {
        Gestures::Subscribe(GestureType::TouchStart, [this](const Gesture& g) {
            const bool right = g.GetTouchToWorldPoint(5.0f).x > 0.0f;
            // Remembers the side on which the finger came down, so that its release is counted on
            // that side wherever it lifts. The modulo keeps the index inside the array; fingers
            // whose numbers differ by 8 share a slot.
            sides_[g.fingerIndex % 8] = right;
            // Logs only when the count goes from 0 to 1, so a second finger on the same half is
            // counted but not logged.
            if (++(right ? rightCount_ : leftCount_) == 1) log.push_back(right ? "right down" : "left down");
        }, owner);
        Gestures::Subscribe(GestureType::TouchUp, [this](const Gesture& g) {
            const bool right = sides_[g.fingerIndex % 8];
            // Logs only when the last finger on that half has lifted.
            if (--(right ? rightCount_ : leftCount_) == 0) log.push_back(right ? "right up" : "left up");
        }, owner);
    }
    std::vector<std::string> log;

private:
    bool sides_[8] = {};
    int leftCount_ = 0, rightCount_ = 0;
};

class DesktopKeysTest : public input_test::InputTest {
protected:
    // The camera sits at x = 0, so the middle of the screen maps to world x = 0, the border
    // HalfPresses uses.
    DesktopKeysTest() {
        GameObject* cam = Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetOrthographicSize(8.0f);
        // Without a picker, no touch is tied to an object.
        input().gestures().SetPicker(nullptr);
    }
    // Presses, holds for three frames and releases, and returns the touch list of each frame.
    std::vector<Strings> PressAndRelease(const std::function<void(bool)>& press) {
        std::vector<Strings> frames;
        press(true);
        // Four frames: the one with the press and three of holding. With the two after the
        // release, the result has six touch lists.
        for (int i = 0; i < 4; ++i) {
            Step();
            frames.push_back(Touches());
        }
        press(false);
        Step();
        frames.push_back(Touches());
        Step();
        frames.push_back(Touches());
        return frames;
    }
};

TEST_F(DesktopKeysTest, PinballKeysPressTheSameHalvesAsTouches) {
    struct Case {
        KeyCode key;
        Vector2 point;
        const char* down;
        const char* up;
    };
    // The screen is 540 x 960 pixels, so x = 270 divides the halves. The centre point lies right
    // on the border and, not being greater than 0 in the world, presses the left half, as the
    // cases for Space and the down arrow expect.
    const Vector2 left = InputModule::LeftKeyPoint(), right = InputModule::RightKeyPoint(), centre = InputModule::CentreKeyPoint();
    EXPECT_LT(left.x, 270.0f);
    EXPECT_GT(right.x, 270.0f);
    EXPECT_EQ(centre, Vector2(270, 480));
    const Case cases[] = {
        {KeyCode::LeftArrow, left, "left down", "left up"},   {KeyCode::Z, left, "left down", "left up"},
        {KeyCode::LeftShift, left, "left down", "left up"},   {KeyCode::RightArrow, right, "right down", "right up"},
        {KeyCode::M, right, "right down", "right up"},        {KeyCode::RightShift, right, "right down", "right up"},
        {KeyCode::Space, centre, "left down", "left up"},     {KeyCode::DownArrow, centre, "left down", "left up"},
    };
    for (const Case& c : cases) {
        // Both recorders use the address of the case as their owner, so the first is unsubscribed
        // before the second is made. Otherwise it would log the touch run as well.
        HalfPresses byKey(&c);
        const std::vector<Strings> keyFrames = PressAndRelease([&](bool down) { input().InjectKey(c.key, down); });
        Gestures::UnsubscribeAll(&c);
        HalfPresses byTouch(&c);
        const std::vector<Strings> touchFrames = PressAndRelease([&](bool down) {
            input().InjectTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, c.point);
        });
        Gestures::UnsubscribeAll(&c);

        // Compares the touch lists frame by frame, so a key must also match a real finger in when
        // its press begins, holds and ends.
        EXPECT_EQ(keyFrames, touchFrames) << static_cast<int>(c.key);
        EXPECT_EQ(byKey.log, (Strings{c.down, c.up})) << static_cast<int>(c.key);
        EXPECT_EQ(byTouch.log, byKey.log);
    }
}

TEST_F(DesktopKeysTest, KeysOfOneSideShareAFingerAndBothSidesCanBeHeld) {
    // Three keys but two fingers: the left arrow and Z press the same side.
    input().InjectKey(KeyCode::LeftArrow, true);
    input().InjectKey(KeyCode::Z, true);
    input().InjectKey(KeyCode::M, true);
    Step();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);
    // The side stays held while any of its keys is.
    input().InjectKey(KeyCode::LeftArrow, false);
    Step();
    // Z is still down, so releasing the left arrow neither ends the finger nor starts it anew.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    input().InjectKey(KeyCode::Z, false);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(DesktopKeysTest, TypingOrSwitchingTheMappingOffPressesNothing) {
    input().SetTextInputActive(true);
    input().InjectKey(KeyCode::Z, true);
    input().InjectKey(KeyCode::M, true);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // A field that loses focus while a key is held gives the key back to the game.
    input().SetTextInputActive(false);
    // The keys were not pressed again; the step picks them up because they are still held, one
    // finger for each side.
    Step();
    EXPECT_EQ(Input::touchCount(), 2);
    // Switching the mapping off must not make held fingers vanish: they report Ended for one
    // frame, so that listeners see the release, and are gone in the next.
    input().keyboardFingers = false;
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// T is the tilt key: one report in the frame it goes down, no finger, and
// nothing while a field takes the keys or the mapping is off.
TEST_F(DesktopKeysTest, TTiltsOncePerPressOutsideTextEntry) {
    struct Case {
        const char* name;
        bool typing;
        bool mappingOn;
        bool tilts;
    };
    const Case cases[] = {{"Playing", false, true, true}, {"Typing", true, true, false}, {"MappingOff", false, false, false}};
    for (const Case& c : cases) {
        // Both switches are set before the key goes down, since the tilt depends on their state in
        // the frame of the press.
        input().SetTextInputActive(c.typing);
        input().keyboardFingers = c.mappingOn;
        input().InjectKey(KeyCode::T, true);
        Step();
        EXPECT_EQ(Input::tiltKeyDown(), c.tilts) << c.name;
        EXPECT_EQ(Input::touchCount(), 0) << c.name;
        Step();
        EXPECT_FALSE(Input::tiltKeyDown()) << c.name << ": held, not pressed again";
        // Released at the end of each case so that the next one starts with a fresh press.
        input().InjectKey(KeyCode::T, false);
        Step();
        EXPECT_FALSE(Input::tiltKeyDown()) << c.name;
    }
}

// The launcher listens to every finger but those of the flipper keys: it asks
// which fingers they are.
TEST_F(DesktopKeysTest, FlipperKeyFingersAreKnownAsSuch) {
    input().InjectKey(KeyCode::Z, true);
    input().InjectKey(KeyCode::RightShift, true);
    input().InjectKey(KeyCode::Space, true);
    // A real finger beside the keys. The list then holds four touches: the two flipper sides, the
    // centre key and finger 7.
    input().InjectTouch(7, TouchPhase::Began, {100.0f, 100.0f});
    Step();
    ASSERT_EQ(Input::touchCount(), 4);
    int flipperFingers = 0;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        const bool flipper = Input::IsFlipperKeyFinger(t.fingerId);
        // The finger that Space creates is recognised by its position, as the test does not know
        // its id.
        const bool centre = t.position == InputModule::CentreKeyPoint();
        if (flipper) ++flipperFingers;
        // Neither the centre key nor a real touch may pass for a flipper key, or the launcher
        // would ignore it.
        EXPECT_FALSE(flipper && (centre || t.fingerId == 7)) << "finger " << t.fingerId;
    }
    EXPECT_EQ(flipperFingers, 2);
    // An id that no touch has must answer false.
    EXPECT_FALSE(Input::IsFlipperKeyFinger(42)) << "no such finger";
}

TEST_F(DesktopKeysTest, F11AndAltEnterSwitchFullScreen) {
    RenderModule& render = rt().Module<RenderModule>();
    EXPECT_FALSE(render.fullscreen());
    input().InjectKey(KeyCode::F11, true);
    Step();
    EXPECT_TRUE(render.fullscreen());
    input().InjectKey(KeyCode::F11, false);
    input().InjectKey(KeyCode::Return, true);  // Enter alone does nothing
    Step();
    EXPECT_TRUE(render.fullscreen());
    // Enter is let go and pressed again because the switch happens on the press; with Enter merely
    // held, adding Alt would not test the shortcut.
    input().InjectKey(KeyCode::Return, false);
    input().InjectKey(KeyCode::LeftAlt, true);
    input().InjectKey(KeyCode::Return, true);
    Step();
    // Full screen was on from F11, so the same state is switched back by the other shortcut.
    EXPECT_FALSE(render.fullscreen());
}

}  // namespace
