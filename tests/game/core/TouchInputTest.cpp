/*
 * Plays scripted touches into the input module, one frame at a time, and checks that the press
 * flags, the counters for each half, the markers and the presses told to a listener agree. The
 * fixture builds a small board from templates made here; a table of sequences is then replayed
 * beside a simple model of which finger holds which half. Further tests inject single touches or
 * call the handler directly to reach vanishing markers, lost lifts and growth of the ring. Much of
 * this state is static, so the fixture resets it before and after each test.
 */
#include "game/core/MutliFingersScreenTouch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/input/InputModule.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "game/core/FingerShadow.h"
#include "game/core/FingerTouch.h"
#include "game/core/TapInput.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using engine::TouchPhase;

// The headless screen is 540 pixels wide; the camera puts the board's centre
// line (world x 0, where ScreenCenter stands) at pixel 270.
constexpr float kCentrePx = 270.0f;
constexpr float kTouchY = 480.0f;
constexpr float kAppearSeconds = 0.1f;
constexpr float kVanishSeconds = 0.3f;

// Records what the lane lights would be told.
class PressRecorder : public engine::Behaviour, public IInteractable {
public:
    std::vector<bool> presses;
    void Interact(bool goRight) override { presses.push_back(goRight); }
    void RaiseInteractionEvent() override {}
};

// A marker as the board's: follows its finger, appears and vanishes with
// three clips, shows its number, and has a collider a landing touch can pick.
engine::GameObject* BuildMarker() {
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    // Half a world unit is 30 pixels at the 60 pixels per unit used by the position checks, so a
    // touch 10 pixels off the centre still lands on the marker.
    marker->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    marker->GetComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    auto* clips = marker->AddComponent<engine::Animator>();
    clips->SetController("TestMarkerClips");
    // Clips run on unscaled time so that a marker can finish vanishing while the time scale is 0.
    clips->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    marker->AddComponent<FingerTouch>();
    marker->AddComponent<FingerShadow>();
    engine::GameObject::Create("Number", marker->transform())->AddComponent<engine::TextMesh>();
    return marker;
}

engine::AnimatorController MarkerClips() {
    engine::AnimatorController controller;
    controller.name = "TestMarkerClips";
    controller.Add(engine::AnimationClip("Appear", kAppearSeconds, false))
        .Add(engine::AnimationClip("Idle", 1.0f, true))
        .Add(engine::AnimationClip("Vanish", kVanishSeconds, false));
    return controller;
}

// A board's touch input: a centre line at x 0, the press flags, the handler
// with a ring of `PoolSize` 10 markers, and an object told of presses.
class TouchInputTest : public testing_support::EngineTest {
protected:
    // Statics outlive a fixture, so they are cleared before anything is built. The controller and
    // the marker template are registered next, since the handler's template is looked up by name
    // further down.
    TouchInputTest() {
        ResetAll();
        rt().registry().Add<engine::AnimatorController>("TestMarkerClips", MarkerClips());
        rt().registry().AddTemplate("Test/Marker", &BuildMarker);

        engine::GameObject* camera = Create("Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(8.0f);

        // The handler's template, centre, canvas and pool size are filled in between BeginBuild
        // and EndBuild, so all four are set by the time the build closes and the first frame runs.
        rt().BeginBuild();
        engine::GameObject* centre = Create("ScreenCenter");
        flags_ = Create("TapInput")->AddComponent<TapInput>();
        engine::GameObject* canvas = Create("TouchCanvas");
        handler_ = Create("Touches")->AddComponent<MutliFingersScreenTouch>();
        handler_->touchGameObject = rt().registry().FindTemplate("Test/Marker");
        handler_->ScreenCenter = centre;
        handler_->TouchObjectCanvas = canvas->transform();
        handler_->PoolSize = 10;
        rt().EndBuild();
        recorder_ = Create("LaneLights")->AddComponent<PressRecorder>();
        TapInput::AddInteractable(recorder_);
        Step();
    }
    ~TouchInputTest() override { ResetAll(); }
    static void ResetAll() {
        TapInput::ResetStatics();
        MutliFingersScreenTouch::ResetStatics();
        FingerShadow::ResetStatics();
    }

    engine::InputModule& input() { return rt().Module<engine::InputModule>(); }
    // Injects without stepping: calls made before the same Step arrive as events of one frame, and
    // the checks wait for that Step.
    void Touch(int finger, TouchPhase phase, float x) { input().InjectTouch(finger, phase, {x, kTouchY}); }

    std::vector<FingerTouch*> Markers() const {
        std::vector<FingerTouch*> out;
        for (const auto& marker : handler_->touchObjectPool())
            if (marker) out.push_back(marker->GetComponent<FingerTouch>());
        return out;
    }
    // Adds one for each marker whose fingerId matches. Passing -1 counts the free markers, as that
    // is the id an unbound marker carries.
    int BoundMarkers(int finger) const {
        int bound = 0;
        for (FingerTouch* marker : Markers()) bound += marker->fingerId == finger;
        return bound;
    }

    TapInput* flags_ = nullptr;
    MutliFingersScreenTouch* handler_ = nullptr;
    PressRecorder* recorder_ = nullptr;
};

struct Event {
    int finger;
    TouchPhase phase;
    float x;
};
// The events of one frame.
using Frame = std::vector<Event>;

struct Sequence {
    const char* name;
    std::vector<Frame> frames;
    // What the interactable objects are told, in order (true: a right press).
    std::vector<bool> presses;
};

Frame Down(int finger, float x) { return {{finger, TouchPhase::Began, x}}; }
Frame Move(int finger, float x) { return {{finger, TouchPhase::Moved, x}}; }
Frame Up(int finger, float x) { return {{finger, TouchPhase::Ended, x}}; }

// Eleven fingers, one more than the ring holds, alternating halves.
Frame ElevenFingers(TouchPhase phase) {
    Frame frame;
    // Even fingers land from 60 to 160 and odd ones from 310 to 390, all clear of the line at 270:
    // six on the left, five on the right. Finger 0 comes first, so the left press is told before
    // the right.
    for (int finger = 0; finger < 11; ++finger)
        frame.push_back({finger, phase, finger % 2 == 0 ? 60.0f + 10.0f * finger : 300.0f + 10.0f * finger});
    return frame;
}

std::vector<Sequence> Sequences() {
    const float L = 100.0f, L2 = 150.0f, R = 420.0f, R2 = 470.0f, C = kCentrePx;
    Frame elevenUp = ElevenFingers(TouchPhase::Ended);
    // Holds just the crossing; the lift is a frame of its own in the table. Finger 10 moves from
    // 160 to 420, leaving five fingers on the left and six on the right, so no half starts or
    // empties and nobody is told.
    Frame lastCrossesAndLifts = {{10, TouchPhase::Moved, R}};
    Frame tenOthersUp(elevenUp.begin(), elevenUp.end() - 1);
    // A press is expected when a half goes from no finger to one. With fingers 0 and 1 on the
    // left, moving 0 to the right gives {false, true}: the second landing adds nothing, the
    // crossing starts the right half. A lift and a landing in one frame still go 1 to 0 to 1,
    // hence a second press.
    return {
        {"a left press", {Down(0, L), Up(0, L)}, {false}},
        {"a right press", {Down(0, R), Up(0, R)}, {true}},
        {"a touch on the centre line is left", {Down(0, C), Up(0, C)}, {false}},
        {"two fingers on the left: the first lift keeps it",
         {Down(0, L), Down(1, L2), Up(0, L), Up(1, L2)},
         {false}},
        {"two fingers on the right in one frame",
         {{{0, TouchPhase::Began, R}, {1, TouchPhase::Began, R2}}, Up(1, R2), Up(0, R)},
         {true}},
        {"moves within a half change nothing",
         {Down(0, R), Move(0, R2), Move(0, R), Down(1, L), Move(1, L2), Move(1, C), Up(0, R), Up(1, C)},
         {true, false}},
        {"left to right with nothing on the right", {Down(0, L), Move(0, R), Up(0, R)}, {false, true}},
        {"right to left", {Down(0, R), Move(0, L), Up(0, L)}, {true, false}},
        {"across both ways and back",
         {Down(0, L), Move(0, R), Move(0, L), Move(0, R), Up(0, R)},
         {false, true, false, true}},
        {"a slide from the right that ends on the centre line reports nothing",
         {Down(0, R), Move(0, C), Up(0, C)},
         {true}},
        {"a slide from the left onto the centre line stays left", {Down(0, L), Move(0, C), Up(0, C)}, {false}},
        {"a slide that starts on the centre line reports nothing", {Down(0, C), Move(0, R), Up(0, R)}, {false}},
        {"over the centre line in two slides, stopping on it",
         {Down(0, R), Move(0, C), Move(0, L), Up(0, L)},
         {true}},
        {"a slide across the centre line after stopping beside it",
         {Down(0, C), Move(0, L), Move(0, R), Up(0, R)},
         {false, true}},
        {"a lift after crossing lets go of the half it crossed to",
         {Down(0, L), Down(1, L2), Move(0, R), Up(0, R), Up(1, L2)},
         {false, true}},
        {"crossing onto a held half tells nobody",
         {Down(0, R), Down(1, L), Move(1, R2), Up(0, R), Up(1, R2)},
         {true, false}},
        {"a lift reported where it did not move to",
         {Down(0, L), Move(0, R), Up(0, L)},
         {false, true}},
        {"a cancelled touch lets go", {Down(0, R), {{0, TouchPhase::Canceled, R}}}, {true}},
        {"eleven fingers at once, lifted at once",
         {ElevenFingers(TouchPhase::Began), elevenUp},
         {false, true}},
        {"eleven fingers, the one past the ring crosses and lifts first",
         {ElevenFingers(TouchPhase::Began), lastCrossesAndLifts, Up(10, R), tenOthersUp},
         {false, true}},
        {"a re-tap on a marker still vanishing",
         {Down(0, L), Up(0, L), Down(1, L), Move(1, R), Up(1, R)},
         {false, false, true}},
        {"the same finger re-taps its vanishing marker",
         {Down(0, R), Up(0, R), Down(0, R), Up(0, R)},
         {true, true}},
        {"a lift and a new finger in one frame",
         {Down(0, L), {{0, TouchPhase::Ended, L}, {1, TouchPhase::Began, L2}}, Up(1, L2)},
         {false, false}},
    };
}

// The same handler serves all the sequences, so state left over from one would show up as a
// mismatch in the next.
TEST_F(TouchInputTest, FlagsEndAsTheFingersThatAreDownSay) {
    for (const Sequence& sequence : Sequences()) {
        SCOPED_TRACE(sequence.name);
        recorder_->presses.clear();
        // Each finger that is down: where it was last reported, and the half
        // it holds. A finger holds the half it lands on (the centre line is
        // left) and changes half only by a move from one side of the line
        // to the other; a move that starts or ends on the line changes nothing.
        struct Finger {
            // Updated on every move, also one that stops on the line, so the next move is judged
            // from there. Right to line to left therefore stays right, while line to left to right
            // crosses.
            float x;
            bool right;
        };
        std::map<int, Finger> down;
        for (std::size_t f = 0; f < sequence.frames.size(); ++f) {
            for (const Event& e : sequence.frames[f]) {
                Touch(e.finger, e.phase, e.x);
                if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
                    down.erase(e.finger);
                } else if (e.phase == TouchPhase::Began || !down.count(e.finger)) {
                    // A repeated landing starts the finger afresh, and a move for a finger not yet
                    // known counts as a landing. The strict comparison puts x = 270 on the left.
                    down[e.finger] = {e.x, e.x > kCentrePx};
                } else {
                    Finger& held = down[e.finger];
                    // Both sides are strict: from 270 to 420 the first test fails because 270 is
                    // not below 270, so the finger keeps the left half.
                    if (held.x < kCentrePx && e.x > kCentrePx) held.right = true;
                    if (held.x > kCentrePx && e.x < kCentrePx) held.right = false;
                    held.x = e.x;
                }
            }
            Step();
            int left = 0, right = 0;
            for (const auto& [finger, held] : down) (held.right ? right : left) += 1;
            EXPECT_EQ(flags_->IsLeftScreenPressed, left > 0) << "after frame " << f;
            EXPECT_EQ(flags_->IsRightScreenPressed, right > 0) << "after frame " << f;
            EXPECT_EQ(MutliFingersScreenTouch::LeftCounter, left) << "after frame " << f;
            EXPECT_EQ(MutliFingersScreenTouch::RightCounter, right) << "after frame " << f;
            EXPECT_EQ(handler_->heldFingerCount(), static_cast<int>(down.size())) << "after frame " << f;
            // One marker per finger down, none for the others.
            for (const auto& entry : down) EXPECT_EQ(BoundMarkers(entry.first), 1) << "finger " << entry.first;
        }
        EXPECT_EQ(recorder_->presses, sequence.presses);
        // All markers must be free here although some may still be vanishing. The pool's own size
        // is used because eleven fingers at once can make it grow past 10.
        EXPECT_EQ(BoundMarkers(-1), static_cast<int>(handler_->touchObjectPool().size()));
        // Let every marker vanish before the next sequence.
        StepSeconds(1.0);
    }
}

TEST_F(TouchInputTest, ATapOnAVanishingMarkerTakesThatMarkerAndNoOther) {
    Touch(0, TouchPhase::Began, 100.0f);
    Step();
    FingerTouch* first = nullptr;
    for (FingerTouch* marker : Markers())
        if (marker->fingerId == 0) first = marker;
    ASSERT_NE(first, nullptr);
    Touch(0, TouchPhase::Ended, 100.0f);
    Step();
    ASSERT_TRUE(first->gameObject()->activeSelf());  // still vanishing

    // Off its centre, so the marker keeps its place and the grip is kept.
    Touch(3, TouchPhase::Began, 110.0f);
    Step();
    EXPECT_EQ(first->fingerId, 3);
    EXPECT_EQ(BoundMarkers(3), 1);
    EXPECT_GT(first->deltaPosition.x, 0.0f);
    const float grip = first->deltaPosition.x;
    Touch(3, TouchPhase::Moved, 200.0f);
    Step();
    // The marker moved with the finger, the grip apart.
    const float fingerX = (200.0f - kCentrePx) / 60.0f;
    // Worked through: the marker stands at (100 - 270) / 60 = -2.833 and the finger lands at
    // -2.667, a grip of 0.167. Moving the finger to 200 puts it at -1.167, so the marker belongs
    // at -1.333.
    EXPECT_NEAR(first->transform()->position().x, fingerX - grip, 1e-3f);
    Touch(3, TouchPhase::Ended, 200.0f);
    Step();
    EXPECT_FALSE(flags_->IsLeftScreenPressed);
    EXPECT_EQ(MutliFingersScreenTouch::LeftCounter, 0);
}

TEST_F(TouchInputTest, MarkersShowTheFingerAndVanishInRealTimeEvenWhilePaused) {
    engine::Time::SetTimeScale(0.0f);
    Touch(7, TouchPhase::Began, 400.0f);
    Step();
    FingerTouch* marker = nullptr;
    for (FingerTouch* m : Markers())
        if (m->fingerId == 7) marker = m;
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(marker->textMesh);
    EXPECT_EQ(marker->textMesh->text(), "7");
    // It pops in from half its size, at the finger.
    EXPECT_NEAR(marker->transform()->localScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(marker->transform()->position().x, (400.0f - kCentrePx) / 60.0f, 1e-3f);
    EXPECT_EQ(FingerShadow::AnimationIdleName(), "Idle");
    EXPECT_FLOAT_EQ(FingerShadow::EndAnimationDuration(), kVanishSeconds);

    Touch(7, TouchPhase::Ended, 400.0f);
    Step();
    // Lifting clears the number and switches the shadow off at once; the object itself stays
    // active until its vanish clip is over.
    EXPECT_EQ(marker->textMesh->text(), "");
    EXPECT_FALSE(marker->GetComponent<FingerShadow>()->IsEnabled());
    // Brackets the clip's 0.3 seconds: after 0.2 more the marker is still there, after 0.4 it is
    // gone.
    StepSeconds(kVanishSeconds - 0.1);
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(marker->gameObject()->activeSelf());
}

TEST_F(TouchInputTest, APressNoFingerHoldsLastsUntilTheNextCheck) {
    // This overload gets a world position and no finger index. At x 3 it presses the right half; x
    // 0 below is on the line and goes left.
    handler_->On_TouchStart(engine::Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_TRUE(flags_->IsRightScreenPressed);
    EXPECT_TRUE(LogContains("Unregistered Right"));
    handler_->On_TouchStart(engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(flags_->IsLeftScreenPressed);
    EXPECT_TRUE(LogContains("Unregistered Left"));
    // No finger backs these presses, so the next frame's check has to drop both flags. Otherwise a
    // half would stay pressed with nothing to lift.
    Step();
    EXPECT_FALSE(flags_->IsRightScreenPressed);
    EXPECT_FALSE(flags_->IsLeftScreenPressed);
    EXPECT_EQ(MutliFingersScreenTouch::RightCounter, 0);
    EXPECT_EQ(MutliFingersScreenTouch::LeftCounter, 0);
}

TEST_F(TouchInputTest, AFingerWhoseLiftWasLostIsReleasedOnTheNextFrame) {
    Touch(0, TouchPhase::Began, 420.0f);
    Step();
    ASSERT_TRUE(flags_->IsRightScreenPressed);
    // The recogniser forgets the finger (as a lost platform event would), so
    // no touch-up ever reaches the marker.
    input().gestures().Reset();
    // The raw touch ends, but with the gesture state gone the release has to come from the handler
    // noticing that the finger is no longer down.
    Touch(0, TouchPhase::Ended, 420.0f);
    Step();
    EXPECT_FALSE(flags_->IsRightScreenPressed);
    EXPECT_EQ(MutliFingersScreenTouch::RightCounter, 0);
    EXPECT_EQ(BoundMarkers(0), 0);
}

TEST_F(TouchInputTest, ASecondTouchStartForAFingerStillCountedReplacesIt) {
    engine::Gesture landing;
    landing.fingerIndex = 4;
    landing.position = {420.0f, kTouchY};
    // Handed straight to the handler with no Step, so the checks see the two calls alone. The
    // second landing must take back the count on the right before adding one on the left, or
    // RightCounter would stay at 1.
    handler_->On_TouchStart(landing);
    landing.position = {100.0f, kTouchY};
    handler_->On_TouchStart(landing);
    EXPECT_FALSE(flags_->IsRightScreenPressed);
    EXPECT_TRUE(flags_->IsLeftScreenPressed);
    EXPECT_EQ(MutliFingersScreenTouch::RightCounter, 0);
    EXPECT_EQ(MutliFingersScreenTouch::LeftCounter, 1);
    EXPECT_EQ(BoundMarkers(4), 1);
}

TEST_F(TouchInputTest, TheRingGrowsOnlyWhenEveryMarkerIsHeld) {
    EXPECT_EQ(handler_->touchObjectPool().size(), 10u);
    // Ten taps in a row re-use the ring.
    for (int i = 0; i < 12; ++i) {
        // Each tap uses a new finger id and is lifted before the next, so twelve taps, more than
        // the ring's ten, must still fit in it.
        Touch(i, TouchPhase::Began, 100.0f + 20.0f * static_cast<float>(i % 5));
        Step();
        Touch(i, TouchPhase::Ended, 100.0f);
        Step();
    }
    EXPECT_EQ(handler_->touchObjectPool().size(), 10u);
    // All eleven land on the same spot and none lifts, so ten take the free markers and the last
    // has to get a new one instead of one that is held.
    for (int finger = 0; finger < 11; ++finger) Touch(finger, TouchPhase::Began, 300.0f);
    Step();
    EXPECT_EQ(handler_->touchObjectPool().size(), 11u);
}

}  // namespace
}  // namespace orvane
