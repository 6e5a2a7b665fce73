#pragma once
// The game's view of input: the current runtime's InputModule as statics.

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class InputModule;

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // The back key went down this frame (Escape, or Backspace outside text entry).
    static bool backKeyDown() { return GetKeyDown(KeyCode::Escape); }
    // The tilt key (T) went down this frame, outside text entry.
    static bool tiltKeyDown();
    // The finger is held by a flipper key of the desktop mapping.
    static bool IsFlipperKeyFinger(int fingerId);
    static std::string inputString();
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Whether the finger (or the mouse, for -1) is over blocking UI.
    static bool IsPointerOverUi(int fingerId = -1);

    static InputModule* Module();
};

}  // namespace engine
