/*
 * Gathers SDL events and injected input into one state per frame: keys, mouse buttons, typed text
 * and a list of touches. Device fingers, the left mouse button, injected touches and groups of
 * keys all become Active entries, told apart by source and source id, and go through the same
 * FingerDown, FingerMove and FingerUp. Update runs first in the input phase: it clears last
 * frame's edges, applies new events, settles each finger's phase and publishes the touches. A
 * later hook in the same phase gives that published list to the gesture recogniser.
 */
#include "engine/input/InputModule.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/scene/Log.h"

namespace engine {

namespace {
// The three ranges rely on both sides numbering their keys consecutively: SDLK_c is 2 past SDLK_a
// and so becomes 'a' + 2, which is 'c'. Keys without a counterpart give None, which the caller
// drops.
KeyCode FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>('a' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>('0' + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        // Keypad Enter shares Return, and the Android back button below shares Escape, so the game
        // has one code to test for each.
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        default: return KeyCode::None;
    }
}

// SDL numbers the middle button 2 and the right one 3; here right is 1 and middle is 2. Other
// buttons give -1, which must be rejected before the result is used as an array index.
int MouseIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}
}  // namespace

InputModule::InputModule(Runtime& runtime) : runtime_(runtime) {
    // Touches and keys first; the UI may route pointers between (orders 1..49);
    // gestures last, so they see the frame's final touch list.
    runtime_.AddHook(Phase::Input, 0, [this] { Update(); }, this);
    runtime_.AddHook(Phase::Input, 50, [this] { gestures_.Process(touches_, Time::realtimeSinceStartup(), overUi_); }, this);
    // SDL starts with text input on; it stays off until a field asks for it.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

// The hooks capture this, so they have to be gone before the module is.
InputModule::~InputModule() {
    runtime_.RemoveHooks(this);
    if (textInputActive_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

// The points where key-driven fingers touch, worked out from the current screen size. On a 1000 by
// 2000 screen the left point is (250, 600), the right one (750, 600) and the centre (500, 1000).
Vector2 InputModule::LeftKeyPoint() { return {Screen::width() * 0.25f, Screen::height() * 0.3f}; }
Vector2 InputModule::RightKeyPoint() { return {Screen::width() * 0.75f, Screen::height() * 0.3f}; }
Vector2 InputModule::CentreKeyPoint() { return {Screen::width() * 0.5f, Screen::height() * 0.5f}; }

// ---- Injection ----------------------------------------------------------------

void InputModule::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    // Injected input is queued, not applied at once. It takes effect in ApplyPending, so a frame's
    // key and touch state does not change halfway through.
    Pending p;
    p.kind = Pending::TouchEvent;
    p.id = fingerId;
    p.phase = phase;
    p.position = position;
    pending_.push_back(std::move(p));
}

void InputModule::InjectKey(KeyCode key, bool down) {
    Pending p;
    p.kind = Pending::Key;
    p.key = key;
    p.down = down;
    pending_.push_back(std::move(p));
}

void InputModule::InjectText(const std::string& utf8) {
    Pending p;
    p.kind = Pending::Text;
    p.text = utf8;
    pending_.push_back(std::move(p));
}

void InputModule::InjectMouseButton(int button, bool down, Vector2 position) {
    Pending p;
    p.kind = Pending::MouseButton;
    // For mouse events id carries the button index. It is not checked here; ApplyPending skips
    // values outside 0 to 2.
    p.id = button;
    p.down = down;
    p.position = position;
    pending_.push_back(std::move(p));
}

void InputModule::InjectMouseMove(Vector2 position) {
    Pending p;
    p.kind = Pending::MouseMove;
    p.position = position;
    pending_.push_back(std::move(p));
}

// ---- Queries ------------------------------------------------------------------

const Touch& InputModule::GetTouch(int index) const {
    // Static because the function returns a reference, which must outlive the call. A reference to
    // a real touch lasts only until the list is next published.
    static const Touch none;
    if (index < 0 || index >= touchCount()) return none;
    return touches_[static_cast<std::size_t>(index)];
}

bool InputModule::IsPointerOverUi(int fingerId) const {
    if (fingerId < 0) return IsPointerOverUiAt(mousePosition_);
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return IsPointerOverUiAt(t.position);
    return false;
}

// Asks active_, since the published Touch does not carry its source. Fingers of the centre keys do
// not count as flipper fingers.
bool InputModule::IsFlipperKeyFinger(int fingerId) const {
    for (const Active& a : active_)
        if (a.fingerId == fingerId) return a.source == Source::LeftKeys || a.source == Source::RightKeys;
    return false;
}

void InputModule::SetTextInputActive(bool active) {
    if (active == textInputActive_) return;
    // The flag is kept even when SDL video is not running, so text injected without a window still
    // follows the same rules.
    textInputActive_ = active;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (active) SDL_StartTextInput();
    else SDL_StopTextInput();
}

// ---- The frame ------------------------------------------------------------------

void InputModule::Update() {
    // The order matters: edges are cleared before new events set them, and key fingers come after
    // both event sources because they read the held keys those leave behind.
    BeginFrame();
    PumpSdl();
    ApplyPending();
    UpdateKeyFingers();
    // Fingers that neither began nor ended this frame moved or stayed.
    for (Active& a : active_) {
        if (a.phase == TouchPhase::Began || a.phase == TouchPhase::Ended || a.phase == TouchPhase::Canceled) continue;
        // Compared with the position at the start of the frame, so a finger that moves away and
        // returns within one frame counts as stationary.
        a.phase = a.position != a.frameStart ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    PublishTouches();
}

// Clears only what lasts a single frame. The held arrays stay, as they change on press and
// release.
void InputModule::BeginFrame() {
    keyDown_.fill(false);
    keyUp_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    anyKeyDown_ = false;
    tiltKeyDown_ = false;
    inputString_.clear();
    // Touches that ended last frame are gone; one lifted in the frame it began ends now.
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](const Active& a) { return a.phase == TouchPhase::Ended || a.phase == TouchPhase::Canceled; }),
                  active_.end());
    // Runs after the erase above: a postponed end takes effect here, is published this frame and
    // is erased at the start of the next. The other way round it would vanish unreported.
    for (Active& a : active_) {
        a.frameStart = a.position;
        if (a.endPending) {
            a.phase = a.pendingPhase;
            a.endPending = false;
        } else {
            a.phase = TouchPhase::Stationary;
        }
    }
}

void InputModule::PumpSdl() {
    RenderModule* render = runtime_.FindModule<RenderModule>();
    // Without a window SDL's queue is left alone, and injected input is the only source.
    if (!render || !render->hasWindow()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleSdlEvent(e);
}

void InputModule::HandleSdlEvent(const SDL_Event& e) {
    RenderModule* render = runtime_.FindModule<RenderModule>();
    switch (e.type) {
        case SDL_QUIT:
            runtime_.Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                if (render) render->OnWindowResized();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Nothing stays held while the window is away.
                for (std::size_t k = 0; k < keyHeld_.size(); ++k)
                    if (keyHeld_[k]) ApplyKey(static_cast<KeyCode>(k), false);
                // FingerUp changes phases but never the size of active_, so calling it inside this
                // loop is sound. Fingers driven by keys need no handling here: UpdateKeyFingers
                // lifts them later in this frame, now that their keys are released.
                for (Active& a : active_)
                    if (a.source == Source::Mouse || a.source == Source::Device) FingerUp(a.source, a.sourceId, a.position, true);
                mouseHeld_.fill(false);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats never reach ApplyKey, so they cause no new key-down. Backspace is added by
            // hand because it does not arrive as SDL text input.
            if (e.key.repeat) {
                // Held keys repeat only into text entry.
                if (textInputActive_ && e.key.keysym.sym == SDLK_BACKSPACE) inputString_ += '\b';
                break;
            }
            const KeyCode key = FromSdl(e.key.keysym.sym);
            if (key != KeyCode::None) ApplyKey(key, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_TEXTINPUT:
            if (textInputActive_) inputString_ += e.text.text;
            break;
        case SDL_MOUSEMOTION: {
            // SDL can also report touches as mouse events. Taking those in would give one touch a
            // second finger.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !render) break;
            Vector2 p;
            render->WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), p);
            mousePosition_ = p;
            // Does nothing unless the left button is down, since only then is there a mouse finger
            // to move.
            FingerMove(Source::Mouse, 0, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || !render) break;
            Vector2 p;
            const bool inside = render->WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), p);
            mousePosition_ = p;
            const int index = MouseIndex(e.button.button);
            if (index < 0) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Only presses are turned away. A release out there must still go through, or a drag
            // ending in the bars would leave its finger down.
            if (down && !inside) break;  // a click in the black bars touches nothing
            mouseHeld_[static_cast<std::size_t>(index)] = down;
            (down ? mouseDown_ : mouseUp_)[static_cast<std::size_t>(index)] = true;
            if (index == 0) {
                if (down) FingerDown(Source::Mouse, 0, p, FreeFingerId(0));
                else FingerUp(Source::Mouse, 0, p, false);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!render || !render->window()) break;
            int ww = 0, wh = 0;
            // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide
            // becomes 400, which WindowToScreen can then convert.
            SDL_GetWindowSize(render->window(), &ww, &wh);
            Vector2 p;
            const bool inside = render->WindowToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh), p);
            const auto id = static_cast<std::int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // A finger that lands outside gets no entry, so its later motion and release find
                // nothing and are ignored.
                if (inside) FingerDown(Source::Device, id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                FingerMove(Source::Device, id, p);
            } else {
                FingerUp(Source::Device, id, p, false);
            }
            break;
        }
        default:
            break;
    }
}

void InputModule::ApplyPending() {
    if (pending_.empty()) return;
    std::vector<Pending> batch;
    // The queue is emptied before the loop, so input injected while the batch is applied waits for
    // the next frame and cannot invalidate the iteration.
    batch.swap(pending_);
    for (const Pending& p : batch) {
        switch (p.kind) {
            case Pending::TouchEvent:
                switch (p.phase) {
                    // The injected id is also the wanted finger id, so the game sees the touch
                    // under the number the caller chose.
                    case TouchPhase::Began: FingerDown(Source::Injected, p.id, p.position, p.id); break;
                    case TouchPhase::Moved:
                    case TouchPhase::Stationary: FingerMove(Source::Injected, p.id, p.position); break;
                    case TouchPhase::Ended: FingerUp(Source::Injected, p.id, p.position, false); break;
                    case TouchPhase::Canceled: FingerUp(Source::Injected, p.id, p.position, true); break;
                }
                break;
            case Pending::Key:
                ApplyKey(p.key, p.down);
                break;
            case Pending::Text:
                inputString_ += p.text;
                break;
            case Pending::MouseButton: {
                if (p.id < 0 || p.id > 2) break;
                mousePosition_ = p.position;
                mouseHeld_[static_cast<std::size_t>(p.id)] = p.down;
                (p.down ? mouseDown_ : mouseUp_)[static_cast<std::size_t>(p.id)] = true;
                if (p.id == 0) {
                    if (p.down) FingerDown(Source::Mouse, 0, p.position, FreeFingerId(0));
                    else FingerUp(Source::Mouse, 0, p.position, false);
                }
                break;
            }
            case Pending::MouseMove:
                mousePosition_ = p.position;
                FingerMove(Source::Mouse, 0, p.position);
                break;
        }
    }
    // Keep the buffer's capacity for the next frame.
    batch.clear();
    // Skipped if something was queued meanwhile, as the swap would throw it away.
    if (pending_.empty()) pending_.swap(batch);
}

// Keeps held state and edges in step: a second press of a held key, or the release of one not
// held, sets no edge. A key whose slot is 0 is ignored.
void InputModule::ApplyKey(KeyCode key, bool down) {
    const std::size_t k = Slot(key);
    if (k == 0) return;
    if (down) {
        if (!keyHeld_[k]) {
            keyHeld_[k] = true;
            keyDown_[k] = true;
            anyKeyDown_ = true;
        }
    } else if (keyHeld_[k]) {
        keyHeld_[k] = false;
        keyUp_[k] = true;
    }
    if (key == KeyCode::Backspace) {
        // Outside text entry Backspace is the back key, which the game reads as Escape.
        if (down && !textInputActive_ && !backspaceIsBack_) {
            // Remembers that this press was turned into Escape, so its release also releases
            // Escape even if text entry has started in between. The nested call goes no deeper,
            // because its key is not Backspace.
            backspaceIsBack_ = true;
            ApplyKey(KeyCode::Escape, true);
        } else if (!down && backspaceIsBack_) {
            backspaceIsBack_ = false;
            ApplyKey(KeyCode::Escape, false);
        }
    }
    // T tilts the board, like the other pinball keys only outside text entry.
    if (down && keyDown_[k] && key == KeyCode::T && keyboardFingers && !textInputActive_) tiltKeyDown_ = true;
    // Ordinary characters come in as text events; these two keys are put into the string here as
    // control characters.
    if (down && textInputActive_) {
        if (key == KeyCode::Backspace) inputString_ += '\b';
        if (key == KeyCode::Return) inputString_ += '\n';
    }
    // F11 or Alt+Enter switches full screen.
    const bool alt = keyHeld_[Slot(KeyCode::LeftAlt)] || keyHeld_[Slot(KeyCode::RightAlt)];
    if (down && (key == KeyCode::F11 || (key == KeyCode::Return && alt))) runtime_.Module<RenderModule>().ToggleFullscreen();
}

// ---- Fingers ------------------------------------------------------------------

InputModule::Active* InputModule::Find(Source source, std::int64_t sourceId) {
    // Fingers that are ending, or due to end next frame, are passed over, so a new press from the
    // same source gets an entry of its own. The pointer holds until active_ grows or shrinks.
    for (Active& a : active_)
        if (a.source == source && a.sourceId == sourceId && a.phase != TouchPhase::Ended && a.phase != TouchPhase::Canceled &&
            !a.endPending)
            return &a;
    return nullptr;
}

// Ended fingers keep their id until BeginFrame removes them. With 0 and 1 in use, a wish for 0
// gives 2; a negative wish takes the lowest free id.
int InputModule::FreeFingerId(int wanted) const {
    auto used = [this](int id) {
        return std::any_of(active_.begin(), active_.end(), [id](const Active& a) { return a.fingerId == id; });
    };
    if (wanted >= 0 && !used(wanted)) return wanted;
    int id = 0;
    while (used(id)) ++id;
    return id;
}

void InputModule::FingerDown(Source source, std::int64_t sourceId, Vector2 position, int wantedId) {
    // A second press from a source that is already down counts as a move, which keeps one live
    // finger per source and source id.
    if (Find(source, sourceId)) {
        FingerMove(source, sourceId, position);
        return;
    }
    const int id = wantedId >= 0 ? wantedId : FreeFingerId(-1);
    // A finger id taken by a touch that is just ending: the new touch replaces it.
    active_.erase(std::remove_if(active_.begin(), active_.end(), [id](const Active& a) { return a.fingerId == id; }),
                  active_.end());
    const float now = Time::realtimeSinceStartup();
    // The position is stored twice, as the current one and as the frame's start, so the new finger
    // begins with no movement.
    active_.push_back({id, source, sourceId, position, position, TouchPhase::Began, false, TouchPhase::Ended, now});
}

void InputModule::FingerMove(Source source, std::int64_t sourceId, Vector2 position) {
    if (Active* a = Find(source, sourceId)) a->position = position;
}

void InputModule::FingerUp(Source source, std::int64_t sourceId, Vector2 position, bool cancelled) {
    Active* a = Find(source, sourceId);
    if (!a) return;
    a->position = position;
    const TouchPhase end = cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
    // A quick tap can go down and up within one frame. Frame 1 then publishes Began and frame 2
    // publishes Ended, so listeners see both phases.
    if (a->phase == TouchPhase::Began) {
        // Reported as begun this frame and as ended in the next.
        a->endPending = true;
        a->pendingPhase = end;
    } else {
        a->phase = end;
    }
}

// Works from which keys are held, not from key events: each call compares the wanted state with
// the finger that exists. Once text entry starts, allowed turns false and fingers already down are
// lifted.
void InputModule::UpdateKeyFingers() {
    const bool allowed = keyboardFingers && !textInputActive_;
    // One key of a group is enough, so going from Z to the left arrow while either stays held
    // keeps the same finger down.
    auto held = [this](std::initializer_list<KeyCode> keys) {
        return std::any_of(keys.begin(), keys.end(), [this](KeyCode k) { return keyHeld_[Slot(k)]; });
    };
    auto drive = [this](Source source, bool want, Vector2 point) {
        const bool have = Find(source, 0) != nullptr;
        if (want && !have) FingerDown(source, 0, point);
        else if (!want && have) FingerUp(source, 0, point, false);
    };
    drive(Source::LeftKeys, allowed && held({KeyCode::LeftArrow, KeyCode::Z, KeyCode::LeftShift}), LeftKeyPoint());
    drive(Source::RightKeys, allowed && held({KeyCode::RightArrow, KeyCode::M, KeyCode::RightShift}), RightKeyPoint());
    drive(Source::CentreKeys, allowed && held({KeyCode::Space, KeyCode::DownArrow}), CentreKeyPoint());
}

void InputModule::PublishTouches() {
    touches_.clear();
    const float now = Time::realtimeSinceStartup();
    for (Active& a : active_) {
        Touch t;
        t.fingerId = a.fingerId;
        t.position = a.position;
        // Movement within this frame only.
        t.deltaPosition = a.phase == TouchPhase::Began ? Vector2(0.0f) : a.position - a.frameStart;
        t.phase = a.phase;
        // Time since the touch last began, moved or ended, not since the last frame: after moving
        // at 10.0 s and resting until 10.5 s, the next move reports 0.5. That is why lastChange
        // stands still while the touch is stationary.
        t.deltaTime = now - a.lastChange;
        if (a.phase != TouchPhase::Stationary) a.lastChange = now;
        touches_.push_back(t);
    }
}

}  // namespace engine
