/*
 * Forwards each static query to the InputModule of the current runtime. With no runtime the
 * answers are neutral: false, zero, an empty string or a default Touch, so callers need no check
 * of their own. No state is kept here; what a query returns is what the module last worked out.
 */
#include "engine/input/Input.h"

#include "engine/input/InputModule.h"
#include "engine/scene/Runtime.h"

namespace engine {

// Looked up afresh on each call and not cached, so the statics follow a change of the current
// runtime. Null means that there is no runtime, which each caller tests before using the pointer.
InputModule* Input::Module() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Module<InputModule>() : nullptr;
}

int Input::touchCount() {
    InputModule* m = Module();
    return m ? m->touchCount() : 0;
}

Touch Input::GetTouch(int index) {
    InputModule* m = Module();
    return m ? m->GetTouch(index) : Touch{};
}

bool Input::GetKey(KeyCode key) {
    InputModule* m = Module();
    return m && m->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    InputModule* m = Module();
    return m && m->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    InputModule* m = Module();
    return m && m->GetKeyUp(key);
}

bool Input::anyKeyDown() {
    InputModule* m = Module();
    return m && m->anyKeyDown();
}

bool Input::tiltKeyDown() {
    InputModule* m = Module();
    return m && m->tiltKeyDown();
}

bool Input::IsFlipperKeyFinger(int fingerId) {
    InputModule* m = Module();
    return m && m->IsFlipperKeyFinger(fingerId);
}

std::string Input::inputString() {
    InputModule* m = Module();
    return m ? m->inputString() : std::string();
}

Vector2 Input::mousePosition() {
    InputModule* m = Module();
    return m ? m->mousePosition() : Vector2(0.0f);
}

bool Input::GetMouseButton(int button) {
    InputModule* m = Module();
    return m && m->GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    InputModule* m = Module();
    return m && m->GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    InputModule* m = Module();
    return m && m->GetMouseButtonUp(button);
}

bool Input::IsPointerOverUi(int fingerId) {
    InputModule* m = Module();
    return m && m->IsPointerOverUi(fingerId);
}

}  // namespace engine
