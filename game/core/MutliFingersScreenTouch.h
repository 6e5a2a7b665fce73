#pragma once
// The touch handler of the board scene: every finger that touches the screen
// holds the half it lands on (the centre line itself counts as left), and
// TapInput's flag of a half is raised by that half's first finger and
// lowered when its last finger lets go.
//
// Each finger is kept in a finger-to-half table, so a lift releases exactly
// the half that finger holds, a crossing of the centre moves it once, and a
// finger that was never counted changes nothing; the counters never go below
// 0. Each finger gets a marker of its own from a ring of copies of
// `touchGameObject`: a touch that lands on a marker still vanishing takes that
// marker over, and when every marker is held by a finger the ring grows by
// one. Once a frame the table is checked against the fingers that are really
// down, so a lift that was missed still lets its half go: the flags always end
// as the fingers on the screen say.
//
// Each frame it also maps the back key to pause and resume, while the pause
// menu is enabled.

#include <vector>

#include "engine/input/Gestures.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Transform;
struct Template;
}  // namespace engine

namespace orvane {

class FingerTouch;

class MutliFingersScreenTouch : public VantorBehaviour2D {
public:
    enum class Half { None, Left, Right };

    static engine::Ref<MutliFingersScreenTouch> Instance;

    // Scene values.
    // The finger marker copied into the ring (FingerTouch, FingerShadow, an
    // animator with the appear, idle and vanish clips).
    const engine::Template* touchGameObject = nullptr;
    // Its world x is the border between the halves; empty: the main camera's x.
    engine::Ref<engine::GameObject> ScreenCenter;
    // Parent of the marker copies.
    engine::Ref<engine::Transform> TouchObjectCanvas;
    // Markers made when the handler wakes; at least 1.
    int PoolSize = 10;

    // Fingers counted on each half.
    static int LeftCounter;
    static int RightCounter;

    // A finger touched the screen (the gesture library's touch start).
    void On_TouchStart(const engine::Gesture& gesture);
    // A press at a world position with no finger and no marker; it lasts
    // until the next frame's check, as no finger holds it.
    void On_TouchStart(const engine::Vector3& position);
    // The finger is now over that half; nothing when it already holds it.
    void TapDraggedLeft(int fingerId);
    void TapDraggedRight(int fingerId);
    // The finger lifted: the half it holds is released.
    void TappedUp(int fingerId);

    // The world x of the centre line: ScreenCenter's, else the main camera's.
    float CentreX() const;
    // The one rule for a landing finger: only a point right of the line is right.
    bool IsRightOfCentre(float worldX) const;
    Half HalfOf(int fingerId) const;
    int heldFingerCount() const { return static_cast<int>(_heldFingers.size()); }
    const std::vector<engine::Ref<engine::GameObject>>& touchObjectPool() const { return _touchObjectPool; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics();

private:
    struct HeldFinger {
        int fingerId;
        bool right;
    };
    static constexpr int kNoFinger = -1;

    // Counts the finger on its half and raises the flag for the half's first.
    void Hold(int fingerId, bool right);
    // Lets go of the half the finger holds; false when it holds none.
    bool Release(int fingerId);
    void ReleaseAt(std::size_t index);
    // Lifts that were missed: fingers counted or followed but no longer down.
    void ReleaseFingersNoLongerDown();
    void BackKey();

    engine::GameObject* MakeMarker();
    // The marker the finger takes: the touched marker when it is free, else
    // a free one from the ring (hidden ones first), else a new one.
    FingerTouch* GetTouchObjectFromPool(const engine::Gesture& gesture, bool& landedOnMarker);
    FingerTouch* MarkerOf(int fingerId) const;

    std::vector<engine::Ref<engine::GameObject>> _touchObjectPool;
    // The FingerTouch of each marker, index for index.
    std::vector<engine::Ref<FingerTouch>> _fingerTouches;
    int _currentIndex = 0;
    std::vector<HeldFinger> _heldFingers;
    bool _subscribed = false;
};

}  // namespace orvane
