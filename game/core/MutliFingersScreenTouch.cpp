/*
 * Turns touches into flipper presses: a landing finger is assigned to the left or right half of
 * the board, counted there, and given a pooled marker that follows it. The table of held fingers
 * and the two static counters change together, and TapInput hears of a half's presses and of the
 * moment its last finger leaves. A finger enters through the touch-start event, may change half
 * through the drag methods, and leaves through TappedUp or the sweep in Update, which drops
 * fingers the input module no longer reports as down. Counting never depends on a marker, so
 * flippers respond even without a marker template.
 */
#include "game/core/MutliFingersScreenTouch.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "game/core/FingerShadow.h"
#include "game/core/FingerTouch.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/TapInput.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/PauseMenuEnabled.h"

namespace orvane {

engine::Ref<MutliFingersScreenTouch> MutliFingersScreenTouch::Instance;
int MutliFingersScreenTouch::LeftCounter = 0;
int MutliFingersScreenTouch::RightCounter = 0;

namespace {

// The depth in front of the camera at which a landing finger is placed.
constexpr float kTouchDepth = 5.0f;
// More fingers than anyone has: the table never reallocates in play.
constexpr std::size_t kExpectedFingers = 16;

// The first touch with this id decides. A touch still listed in its Ended or Canceled phase counts
// as lifted, and so does every finger when there is no input module.
bool IsDown(const engine::InputModule* input, int fingerId) {
    if (!input) return false;
    for (const engine::Touch& touch : input->touches()) {
        if (touch.fingerId != fingerId) continue;
        return touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled;
    }
    return false;
}

}  // namespace

// Zeroes the counters but leaves an instance's finger table alone; a later release of a finger
// still in that table relies on the clamp in ReleaseAt.
void MutliFingersScreenTouch::ResetStatics() {
    Instance = nullptr;
    LeftCounter = 0;
    RightCounter = 0;
}

void MutliFingersScreenTouch::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    // The counters are static and outlive an instance, so they are zeroed together with the table
    // they must agree with.
    LeftCounter = 0;
    RightCounter = 0;
    _currentIndex = 0;
    _heldFingers.clear();
    _heldFingers.reserve(kExpectedFingers);
    // A pool size of 0 or less becomes 1.
    PoolSize = std::max(PoolSize, 1);
    _touchObjectPool.clear();
    _fingerTouches.clear();
    if (!touchGameObject) {
        engine::Log::Error("MutliFingersScreenTouch: no finger marker template; fingers are counted where they land "
                           "and released when they lift");
        return;
    }
    for (int i = 0; i < PoolSize; ++i) MakeMarker();
}

void MutliFingersScreenTouch::OnEnable() {
    // Enabling again must not add a second subscription, or one landing finger would be counted
    // twice.
    if (_subscribed) return;
    _subscribed = true;
    const engine::Ref<MutliFingersScreenTouch> self(this);
    engine::Gestures::Subscribe(
        engine::GestureType::TouchStart,
        [self](const engine::Gesture& g) {
            if (MutliFingersScreenTouch* handler = self.Get()) handler->On_TouchStart(g);
        },
        this);
}

void MutliFingersScreenTouch::Start() {
    if (!TapInput::Instance) engine::Log::Error("MutliFingersScreenTouch: no TapInput in the scene; touches move no flipper");
}

void MutliFingersScreenTouch::OnDestroy() {
    VantorBehaviour2D::OnDestroy();
    engine::Gestures::UnsubscribeAll(this);
}

engine::GameObject* MutliFingersScreenTouch::MakeMarker() {
    engine::GameObject* marker = engine::Instantiate(*touchGameObject, transform()->position(),
                                                     GlobalDeclarations::QUATERNION_IDENTITY);
    if (!marker) return nullptr;
    if (engine::Transform* canvas = TouchObjectCanvas.Get()) marker->transform()->SetParent(canvas, true);
    // An inactive, unbound marker is the kind the pool search prefers.
    marker->SetActive(false);
    _touchObjectPool.emplace_back(marker);
    // Both lists grow together, so an index means the same marker in each. The entry is null if
    // the template carries no FingerTouch, which is why users of this list test for null.
    _fingerTouches.emplace_back(marker->GetComponent<FingerTouch>());
    return marker;
}

// ---- Halves ------------------------------------------------------------------

float MutliFingersScreenTouch::CentreX() const {
    if (engine::GameObject* centre = ScreenCenter.Get()) return centre->transform()->position().x;
    if (engine::Camera* camera = engine::Camera::main()) return camera->transform()->position().x;
    return 0.0f;
}

// A touch exactly on the centre line counts as left.
bool MutliFingersScreenTouch::IsRightOfCentre(float worldX) const { return worldX > CentreX(); }

MutliFingersScreenTouch::Half MutliFingersScreenTouch::HalfOf(int fingerId) const {
    for (const HeldFinger& held : _heldFingers)
        if (held.fingerId == fingerId) return held.right ? Half::Right : Half::Left;
    return Half::None;
}

// The flag passed to TapInput is true only for the first finger on that half: with one finger
// already on the right, a second makes RightCounter 2 and passes false.
void MutliFingersScreenTouch::Hold(int fingerId, bool right) {
    _heldFingers.push_back({fingerId, right});
    TapInput* flags = TapInput::Instance.Get();
    if (right) {
        ++RightCounter;
        if (flags) flags->RightFlipperPressed(RightCounter == 1);
        return;
    }
    ++LeftCounter;
    if (flags) flags->LeftFlipperPressed(LeftCounter == 1);
}

void MutliFingersScreenTouch::ReleaseAt(std::size_t index) {
    const bool right = _heldFingers[index].right;
    // The half is read before this erase, which shifts later entries down and makes the index
    // stale.
    _heldFingers.erase(_heldFingers.begin() + static_cast<std::ptrdiff_t>(index));
    TapInput* flags = TapInput::Instance.Get();
    int& counter = right ? RightCounter : LeftCounter;
    counter = std::max(counter - 1, 0);
    // The flipper stays up while another finger holds the same half: going from 2 to 1 returns
    // here, going from 1 to 0 lets go. Without a TapInput the count is still kept.
    if (counter != 0 || !flags) return;
    if (right) {
        flags->RightFlipperLetGo();
    } else {
        flags->LeftFlipperLetGo();
    }
}

bool MutliFingersScreenTouch::Release(int fingerId) {
    for (std::size_t i = 0; i < _heldFingers.size(); ++i) {
        if (_heldFingers[i].fingerId != fingerId) continue;
        ReleaseAt(i);
        return true;
    }
    return false;
}

// ---- Gesture events ----------------------------------------------------------

void MutliFingersScreenTouch::On_TouchStart(const engine::Gesture& gesture) {
    const int finger = gesture.fingerIndex;
    // A finger id still counted lost its lift on the way: that touch is over.
    Release(finger);
    // Otherwise two markers would carry the same finger id and MarkerOf could return the old one.
    if (FingerTouch* stale = MarkerOf(finger)) stale->Unbind();

    const engine::Vector3 p = gesture.GetTouchToWorldPoint(kTouchDepth);
    Hold(finger, IsRightOfCentre(p.x));

    bool landedOnMarker = false;
    FingerTouch* marker = GetTouchObjectFromPool(gesture, landedOnMarker);
    if (!marker) return;
    engine::Transform* markerTransform = marker->transform();
    engine::Vector3 grabOffset(0.0f);
    if (landedOnMarker) {
        // The grip is measured at the marker's own depth: a touch at x 2.3 on a marker at x 2.0
        // gives an offset of 0.3.
        grabOffset = gesture.GetTouchToWorldPoint(markerTransform->position()) - markerTransform->position();
    } else {
        markerTransform->SetPosition(p);
    }
    marker->gameObject()->SetActive(true);
    marker->InitTouch(finger, grabOffset);
    if (FingerShadow* shadow = marker->GetComponent<FingerShadow>()) shadow->SetEnabled(true, false);
}

void MutliFingersScreenTouch::On_TouchStart(const engine::Vector3& position) {
    const bool right = IsRightOfCentre(position.x);
    Hold(kNoFinger, right);
    engine::Log::Info(right ? "Unregistered Right" : "Unregistered Left");
}

// Moves a held finger to the left half. An unknown finger or one already on the left changes
// nothing, so repeated calls do not count it twice.
void MutliFingersScreenTouch::TapDraggedLeft(int fingerId) {
    for (HeldFinger& held : _heldFingers) {
        if (held.fingerId != fingerId) continue;
        if (!held.right) return;
        held.right = false;
        ++LeftCounter;
        RightCounter = std::max(RightCounter - 1, 0);
        TapInput* flags = TapInput::Instance.Get();
        if (!flags) return;
        flags->LeftFlipperPressed(LeftCounter == 1);
        // The right flipper drops only if no other finger remains on that half.
        if (RightCounter == 0) flags->RightFlipperLetGo();
        return;
    }
}

void MutliFingersScreenTouch::TapDraggedRight(int fingerId) {
    for (HeldFinger& held : _heldFingers) {
        if (held.fingerId != fingerId) continue;
        if (held.right) return;
        held.right = true;
        ++RightCounter;
        LeftCounter = std::max(LeftCounter - 1, 0);
        TapInput* flags = TapInput::Instance.Get();
        if (!flags) return;
        flags->RightFlipperPressed(RightCounter == 1);
        if (LeftCounter == 0) flags->LeftFlipperLetGo();
        return;
    }
}

// Harmless after the sweep has already released the finger: Release finds no entry and the
// counters stay put.
void MutliFingersScreenTouch::TappedUp(int fingerId) { Release(fingerId); }

// ---- Markers -------------------------------------------------------------------

FingerTouch* MutliFingersScreenTouch::MarkerOf(int fingerId) const {
    // Unbound markers read -1: no finger has that id.
    if (fingerId < 0) return nullptr;
    for (const engine::Ref<FingerTouch>& entry : _fingerTouches) {
        FingerTouch* touch = entry.Get();
        if (touch && touch->fingerId == fingerId) return touch;
    }
    return nullptr;
}

FingerTouch* MutliFingersScreenTouch::GetTouchObjectFromPool(const engine::Gesture& gesture, bool& landedOnMarker) {
    // The touch landed on a marker that no finger holds (one still vanishing):
    // it takes that marker, gripped where it touched it.
    if (engine::GameObject* picked = gesture.pickedObject.Get()) {
        FingerTouch* touched = picked->GetComponentInParent<FingerTouch>();
        // The object touched may hold a FingerTouch from outside this pool, which must not be
        // taken over.
        const bool ours = touched && std::any_of(_fingerTouches.begin(), _fingerTouches.end(),
                                                 [&](const engine::Ref<FingerTouch>& m) { return m.Get() == touched; });
        if (ours && !touched->IsBound()) {
            landedOnMarker = true;
            return touched;
        }
    }

    // The next free marker of the ring, a hidden one before one still vanishing.
    const int count = static_cast<int>(_fingerTouches.size());
    FingerTouch* vanishing = nullptr;
    int vanishingIndex = 0;
    // Visits each marker once from _currentIndex, wrapping round. With three markers and a start
    // of 2 the order is 2, 0, 1; if 2 is still vanishing and 0 is hidden, 0 is taken and the next
    // search starts at 1. An empty pool skips the loop, so the modulo never sees zero.
    for (int step = 0; step < count; ++step) {
        const int index = (_currentIndex + step) % count;
        FingerTouch* touch = _fingerTouches[static_cast<std::size_t>(index)].Get();
        if (!touch || touch->IsBound()) continue;
        if (!touch->gameObject()->activeSelf()) {
            _currentIndex = (index + 1) % count;
            return touch;
        }
        if (!vanishing) {
            vanishing = touch;
            vanishingIndex = index;
        }
    }
    if (vanishing) {
        _currentIndex = (vanishingIndex + 1) % count;
        return vanishing;
    }

    // Every marker is held: one more finger than the ring was made for.
    if (!touchGameObject) return nullptr;
    engine::GameObject* grown = MakeMarker();
    // MakeMarker appends, so the new marker is the last entry.
    return grown ? _fingerTouches.back().Get() : nullptr;
}

// ---- Each frame --------------------------------------------------------------------

void MutliFingersScreenTouch::Update() {
    ReleaseFingersNoLongerDown();
    BackKey();
}

void MutliFingersScreenTouch::ReleaseFingersNoLongerDown() {
    const engine::InputModule* input = engine::Input::Module();
    // Runs backwards because ReleaseAt erases: the entries that shift have already been checked.
    for (std::size_t i = _heldFingers.size(); i-- > 0;)
        if (!IsDown(input, _heldFingers[i].fingerId)) ReleaseAt(i);
    // Markers are swept separately from the table because a finger can be counted without having a
    // marker.
    for (const engine::Ref<FingerTouch>& entry : _fingerTouches) {
        FingerTouch* touch = entry.Get();
        if (touch && touch->IsBound() && !IsDown(input, touch->fingerId)) touch->Unbind();
    }
}

void MutliFingersScreenTouch::BackKey() {
    // The back key toggles pause, and does nothing while the pause menu is disabled or no menu
    // object exists.
    if (!engine::Input::backKeyDown() || !PauseMenuEnabled::IsPauseMenuEnabled) return;
    MenuLogic2d* menus = MenuLogic2d::Instance.Get();
    if (!menus) return;
    if (menus->IsGamePaused()) {
        menus->PressMenuButtonPlay();
    } else {
        menus->PressPauseButton();
    }
}

}  // namespace orvane
