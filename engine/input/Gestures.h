#pragma once
// The gesture recogniser: turns the frame's touches into the events the game
// listens to, each carrying a Gesture record.
//
//   TouchStart  a finger touched the screen (every new finger)
//   TouchDown   each later frame the finger is held, with its movement since the last report
//   Swipe       each frame a finger moved, when it began on no pickable object
//   Drag        each frame a finger moved, when it began on a pickable object
//   TouchUp     the finger lifted (or the touch was cancelled)
//   SimpleTap   after TouchUp, for a short touch that hardly moved
//
// The picked object is found once, when the finger touches: the picker is
// asked for the object under the touch's world point (by default the
// physics colliders at that point, on `pickableLayers`). Fingers that begin
// over blocking UI are ignored until they lift. Handlers are called during
// the input step of the frame; one that throws is logged and the others still run.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;

enum class GestureType { TouchStart, TouchDown, TouchUp, Swipe, Drag, SimpleTap };

struct Gesture {
    GestureType type = GestureType::TouchStart;
    int fingerIndex = 0;
    Vector2 position{0.0f};       // screen pixels, y up
    Vector3 worldPoint{0.0f};     // the touch on the world's z = 0 plane, through the main camera
    Vector2 startPosition{0.0f};  // where the finger touched
    Vector2 deltaPosition{0.0f};  // movement since the last report
    float deltaTime = 0.0f;       // real seconds since the last report
    float actionTime = 0.0f;      // real seconds since the finger touched
    int touchCount = 0;           // fingers on the screen this frame
    Ref<GameObject> pickedObject; // what the finger began on; empty when nothing
    bool isOverGui = false;

    Vector2 swipeVector() const { return position - startPosition; }
    float swipeLength() const { return glm::length(position - startPosition); }
    // The touch's world point at `z` units in front of the main camera.
    Vector3 GetTouchToWorldPoint(float z) const;
    // The touch's world point at the depth of a world position.
    Vector3 GetTouchToWorldPoint(const Vector3& worldPosition) const;
};

class GestureRecognizer {
public:
    using Handler = std::function<void(const Gesture&)>;
    // The object under a world point, or null.
    using Picker = std::function<GameObject*(const Vector3& worldPoint, std::uint32_t layerMask)>;

    GestureRecognizer();

    // Returns an id for Unsubscribe. Handlers added during a dispatch first
    // hear the next event.
    int Subscribe(GestureType type, Handler handler, const void* owner = nullptr);
    void Unsubscribe(int id);
    void UnsubscribeAll(const void* owner);
    int subscriberCount() const;

    void SetPicker(Picker picker) { picker_ = std::move(picker); }
    // The default picker: physics colliders at the point, when physics provides it.
    static GameObject* PickWithPhysics(const Vector3& worldPoint, std::uint32_t layerMask);
    std::uint32_t pickableLayers = 0xffffffffu;
    float tapMaxDistance = 24.0f;  // pixels
    float tapMaxTime = 0.5f;       // seconds

    // Runs the recogniser over this frame's touches (the input module calls it).
    void Process(const std::vector<Touch>& touches, float realTime, const std::function<bool(Vector2)>& overUi);
    // Forgets every finger (a scene switch does not need it; tests may).
    void Reset() { fingers_.clear(); }

private:
    struct Subscriber {
        int id;
        GestureType type;
        std::shared_ptr<Handler> handler;  // shared: a call survives the list growing under it
        const void* owner;
        bool removed;
    };
    struct Finger {
        int id;
        bool ignored;
        Ref<GameObject> picked;
        bool pickedSomething;
        Vector2 start;
        float startTime;
        float lastReportTime;
        float farthest;  // from the start, in pixels
    };
    void Dispatch(const Gesture& g);
    Finger* FindFinger(int id);

    std::vector<Subscriber> subscribers_;
    std::vector<Finger> fingers_;
    Picker picker_;
    int nextId_ = 1;
    int dispatching_ = 0;
};

// Static front over the current runtime's recogniser.
class Gestures {
public:
    static int Subscribe(GestureType type, GestureRecognizer::Handler handler, const void* owner = nullptr);
    static void Unsubscribe(int id);
    static void UnsubscribeAll(const void* owner);
    static GestureRecognizer* Recognizer();
};

}  // namespace engine
