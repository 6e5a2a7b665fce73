#pragma once
// Input of a Runtime (`runtime.Module<InputModule>()`): touches, keys, the
// mouse, typed text and the gesture recogniser, updated in Phase::Input.
//
// With a window it pumps SDL's events: quit, window size changes (passed to
// the render module), F11 and Alt+Enter (full screen), keys, text, the mouse
// (the left button is finger 0, or the lowest free finger) and real touches.
// On top of that the desktop pinball keys press virtual fingers: Left, Z or
// Left-Shift hold a point in the left half, Right, M or Right-Shift one in the
// right half, Space or Down the screen centre; Escape, or Backspace outside
// text entry, is the back key (reported as Escape); T is the tilt key.
//
// Tests drive everything without SDL: injected touches, keys and text are
// applied at the next frame's input step, exactly like platform events.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Gestures.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/Runtime.h"

union SDL_Event;

namespace engine {

class InputModule : public RuntimeModule {
public:
    explicit InputModule(Runtime& runtime);
    ~InputModule() override;
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    // ---- Test injection (applied at the next input step) ------------------
    // Began puts a finger down, Moved (or Stationary) moves it, Ended lifts it,
    // Canceled cancels it. `fingerId` is the id the touch will report.
    void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    void InjectKey(KeyCode key, bool down);
    void InjectText(const std::string& utf8);
    // The mouse: button 0 is the left button (finger 0 while held).
    void InjectMouseButton(int button, bool down, Vector2 position);
    void InjectMouseMove(Vector2 position);

    // ---- State of this frame ---------------------------------------------
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Touch i of this frame (a default touch when out of range).
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetKey(KeyCode key) const { return keyHeld_[Slot(key)]; }
    bool GetKeyDown(KeyCode key) const { return keyDown_[Slot(key)]; }
    bool GetKeyUp(KeyCode key) const { return keyUp_[Slot(key)]; }
    bool anyKeyDown() const { return anyKeyDown_; }
    // Text typed this frame (UTF-8); during text entry Backspace adds '\b' and Return '\n'.
    const std::string& inputString() const { return inputString_; }
    Vector2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const { return button >= 0 && button < 3 && mouseHeld_[button]; }
    bool GetMouseButtonDown(int button) const { return button >= 0 && button < 3 && mouseDown_[button]; }
    bool GetMouseButtonUp(int button) const { return button >= 0 && button < 3 && mouseUp_[button]; }

    // ---- UI ----------------------------------------------------------------
    // The UI installs the test for "is there blocking UI at this screen point".
    void SetPointerOverUiTest(std::function<bool(Vector2)> test) { overUi_ = std::move(test); }
    bool IsPointerOverUiAt(Vector2 screenPosition) const { return overUi_ && overUi_(screenPosition); }
    // Whether the touch with this finger id (or the mouse, for -1) is over blocking UI.
    bool IsPointerOverUi(int fingerId) const;
    // Text entry (an input field has focus): starts SDL text input; while it
    // is on, Backspace is not the back key and the pinball keys press no fingers.
    void SetTextInputActive(bool active);
    bool textInputActive() const { return textInputActive_; }
    // The pinball keys press virtual fingers and T tilts (on by default).
    bool keyboardFingers = true;
    // The tilt key (T) went down this frame, outside text entry.
    bool tiltKeyDown() const { return tiltKeyDown_; }
    // Whether this finger is one a flipper key holds down (Left/Z/Left-Shift,
    // Right/M/Right-Shift): such a finger is a flipper press and nothing else.
    bool IsFlipperKeyFinger(int fingerId) const;

    GestureRecognizer& gestures() { return gestures_; }

    // Where the virtual fingers of the desktop keys touch, in screen pixels.
    static Vector2 LeftKeyPoint();
    static Vector2 RightKeyPoint();
    static Vector2 CentreKeyPoint();

private:
    enum class Source : std::uint8_t { Injected, Mouse, Device, LeftKeys, RightKeys, CentreKeys };
    struct Active {
        int fingerId;
        Source source;
        std::int64_t sourceId;
        Vector2 position;
        Vector2 frameStart;      // position when this frame began
        TouchPhase phase;
        bool endPending;         // lifted in the frame it began: ends next frame
        TouchPhase pendingPhase;
        float lastChange;
    };
    struct Pending {
        enum Kind : std::uint8_t { TouchEvent, Key, Text, MouseButton, MouseMove } kind = TouchEvent;
        int id = 0;
        TouchPhase phase = TouchPhase::Began;
        Vector2 position{0.0f};
        KeyCode key = KeyCode::None;
        bool down = false;
        std::string text;
    };

    static std::size_t Slot(KeyCode key) {
        const auto v = static_cast<std::size_t>(key);
        return v < static_cast<std::size_t>(KeyCode::Count) ? v : 0;
    }
    void Update();
    void BeginFrame();
    void PumpSdl();
    void HandleSdlEvent(const SDL_Event& e);
    void ApplyPending();
    void ApplyKey(KeyCode key, bool down);
    void FingerDown(Source source, std::int64_t sourceId, Vector2 position, int wantedId = -1);
    void FingerMove(Source source, std::int64_t sourceId, Vector2 position);
    void FingerUp(Source source, std::int64_t sourceId, Vector2 position, bool cancelled);
    Active* Find(Source source, std::int64_t sourceId);
    int FreeFingerId(int wanted) const;
    void UpdateKeyFingers();
    void PublishTouches();

    Runtime& runtime_;
    std::vector<Active> active_;
    std::vector<Touch> touches_;
    std::vector<Pending> pending_;
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> keyHeld_{};
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> keyDown_{};
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> keyUp_{};
    bool anyKeyDown_ = false;
    bool backspaceIsBack_ = false;  // the held Backspace also holds Escape
    bool tiltKeyDown_ = false;
    std::string inputString_;
    Vector2 mousePosition_{0.0f};
    std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    std::function<bool(Vector2)> overUi_;
    bool textInputActive_ = false;
    GestureRecognizer gestures_;
};

}  // namespace engine
