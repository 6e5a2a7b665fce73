/*
 * Turns a frame's touch list into gesture events and calls the handlers subscribed to them.
 * Process keeps one Finger record per finger id from its Began phase until it lifts, fills a
 * Gesture from the touch and that record, and hands it to Dispatch once per event. Handlers may
 * subscribe or unsubscribe while they run, so a removal during a dispatch only marks the entry,
 * and the outermost Dispatch sweeps the marked ones out. The statics at the end pass calls on to
 * the current runtime's recogniser.
 */
#include "engine/input/Gestures.h"

#include <algorithm>
#include <exception>

#include "engine/input/InputModule.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

// ---- Gesture -----------------------------------------------------------------

Vector3 Gesture::GetTouchToWorldPoint(float z) const {
    // Without a main camera the screen position itself serves as x and y, so the caller gets a
    // point either way.
    const Camera* camera = Camera::main();
    if (!camera) return Vector3(position, z);
    return camera->ScreenToWorldPoint(Vector3(position, z));
}

Vector3 Gesture::GetTouchToWorldPoint(const Vector3& worldPosition) const {
    const Camera* camera = Camera::main();
    if (!camera) return Vector3(position, worldPosition.z);
    // The z of a screen point is its depth from the camera. Handing that depth back with the
    // touch's position puts the result level with worldPosition.
    const float depth = camera->WorldToScreenPoint(worldPosition).z;
    return camera->ScreenToWorldPoint(Vector3(position, depth));
}

// ---- Recogniser --------------------------------------------------------------

GestureRecognizer::GestureRecognizer() : picker_(&GestureRecognizer::PickWithPhysics) {}

// The point's z is dropped, as the physics is 2D. The mask keeps its bits through the cast: the
// default 0xffffffff arrives as -1, with every bit still set.
GameObject* GestureRecognizer::PickWithPhysics(const Vector3& worldPoint, std::uint32_t layerMask) {
    Collider2D* hit = Physics2D::OverlapPoint(Vector2(worldPoint), static_cast<int>(layerMask));
    return hit ? hit->gameObject() : nullptr;
}

int GestureRecognizer::Subscribe(GestureType type, Handler handler, const void* owner) {
    // Ids count up from 1, which leaves 0 free for Gestures::Subscribe to return when there is no
    // runtime.
    const int id = nextId_++;
    subscribers_.push_back({id, type, std::make_shared<Handler>(std::move(handler)), owner, false});
    return id;
}

void GestureRecognizer::Unsubscribe(int id) {
    for (Subscriber& s : subscribers_)
        if (s.id == id) s.removed = true;
    // Erasing shifts later entries down while a running Dispatch walks the list by index, so the
    // sweep waits until no dispatch is active.
    if (dispatching_ == 0)
        subscribers_.erase(std::remove_if(subscribers_.begin(), subscribers_.end(), [](const Subscriber& s) { return s.removed; }),
                           subscribers_.end());
}

// A null owner matches every subscriber that named none, because null is the default in Subscribe.
void GestureRecognizer::UnsubscribeAll(const void* owner) {
    for (Subscriber& s : subscribers_)
        if (s.owner == owner) s.removed = true;
    if (dispatching_ == 0)
        subscribers_.erase(std::remove_if(subscribers_.begin(), subscribers_.end(), [](const Subscriber& s) { return s.removed; }),
                           subscribers_.end());
}

// Entries marked during a dispatch are still in the list, so they are left out of the count.
int GestureRecognizer::subscriberCount() const {
    return static_cast<int>(std::count_if(subscribers_.begin(), subscribers_.end(), [](const Subscriber& s) { return !s.removed; }));
}

void GestureRecognizer::Dispatch(const Gesture& g) {
    // A depth count and not a flag: if a handler leads to a nested Dispatch, the inner one must
    // not sweep the list under the outer loop.
    ++dispatching_;
    // Only those subscribed before this event hear it.
    const std::size_t count = subscribers_.size();
    // Walked by index because a handler that subscribes may make the vector reallocate. The
    // removed mark is read at each turn, so a handler unsubscribed by an earlier one no longer
    // hears this event.
    for (std::size_t i = 0; i < count; ++i) {
        if (subscribers_[i].removed || subscribers_[i].type != g.type) continue;
        const std::shared_ptr<Handler> handler = subscribers_[i].handler;
        // Catching here also ensures that the depth count comes down again; if it stayed above 0,
        // no later sweep would run.
        try {
            (*handler)(g);
        } catch (const std::exception& e) {
            Log::Exception(std::string("Exception in a gesture handler: ") + e.what());
        } catch (...) {
            Log::Exception("Exception in a gesture handler");
        }
    }
    if (--dispatching_ == 0)
        subscribers_.erase(std::remove_if(subscribers_.begin(), subscribers_.end(), [](const Subscriber& s) { return s.removed; }),
                           subscribers_.end());
}

// The pointer goes into fingers_ and holds only until that vector next changes.
GestureRecognizer::Finger* GestureRecognizer::FindFinger(int id) {
    for (Finger& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

void GestureRecognizer::Process(const std::vector<Touch>& touches, float realTime,
                                const std::function<bool(Vector2)>& overUi) {
    const int touchCount = static_cast<int>(touches.size());
    const Camera* camera = Camera::main();
    for (const Touch& t : touches) {
        Gesture g;
        g.fingerIndex = t.fingerId;
        g.position = t.position;
        // For a camera looking straight along z, minus its z is the distance to the z = 0 plane: a
        // camera at z = -10 gives a depth of 10.
        g.worldPoint = camera ? camera->ScreenToWorldPoint(Vector3(t.position, -camera->transform()->position().z))
                              : Vector3(t.position, 0.0f);
        g.deltaPosition = t.deltaPosition;
        g.touchCount = touchCount;

        if (t.phase == TouchPhase::Began) {
            // A finger that lands on blocking UI belongs to the UI until it lifts.
            fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == t.fingerId; }),
                           fingers_.end());
            const bool blocked = overUi && overUi(t.position);
            Finger f{t.fingerId, blocked, {}, false, t.position, realTime, realTime, 0.0f};
            if (!blocked && picker_) {
                if (GameObject* picked = picker_(g.worldPoint, pickableLayers)) {
                    f.picked = picked;
                    f.pickedSomething = true;
                }
            }
            // A blocked finger is recorded too, as its ignored flag is what keeps the later phases
            // silent.
            fingers_.push_back(f);
            if (blocked) continue;
            g.type = GestureType::TouchStart;
            g.startPosition = t.position;
            g.pickedObject = f.picked;
            g.deltaPosition = Vector2(0.0f);
            Dispatch(g);
            continue;
        }

        Finger* f = FindFinger(t.fingerId);
        if (!f) continue;  // began before the recogniser saw it
        if (f->ignored) {
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
                const int id = f->id;
                fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [id](const Finger& x) { return x.id == id; }),
                               fingers_.end());
            }
            continue;
        }
        g.startPosition = f->start;
        g.pickedObject = f->picked;
        g.actionTime = realTime - f->startTime;
        g.deltaTime = realTime - f->lastReportTime;
        f->lastReportTime = realTime;
        // The greatest distance so far, not the present one: a finger that goes 40 pixels out and
        // comes back keeps 40, over the default limit of 24, and is no tap.
        f->farthest = std::max(f->farthest, glm::length(t.position - f->start));
        // Copied before any handler runs, because one that calls Reset would leave f dangling
        // between the two dispatches below.
        const bool beganOnObject = f->pickedSomething;

        if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
            g.type = GestureType::TouchDown;
            Dispatch(g);
            if (t.phase == TouchPhase::Moved) {
                g.type = beganOnObject ? GestureType::Drag : GestureType::Swipe;
                Dispatch(g);
            }
            continue;
        }

        // Ended or cancelled.
        const bool tap = t.phase == TouchPhase::Ended && f->farthest <= tapMaxDistance && g.actionTime <= tapMaxTime;
        // The record goes before the last events are sent, so f is invalid after the erase. The id
        // is copied first because the predicate runs while erase moves records about.
        const int id = f->id;
        fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [id](const Finger& x) { return x.id == id; }),
                       fingers_.end());
        g.type = GestureType::TouchUp;
        Dispatch(g);
        if (tap) {
            g.type = GestureType::SimpleTap;
            Dispatch(g);
        }
    }
}

// ---- Static front ----------------------------------------------------------

GestureRecognizer* Gestures::Recognizer() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Module<InputModule>().gestures() : nullptr;
}

int Gestures::Subscribe(GestureType type, GestureRecognizer::Handler handler, const void* owner) {
    GestureRecognizer* r = Recognizer();
    return r ? r->Subscribe(type, std::move(handler), owner) : 0;
}

void Gestures::Unsubscribe(int id) {
    if (Runtime* rt = Runtime::Current())
        if (InputModule* m = rt->FindModule<InputModule>()) m->gestures().Unsubscribe(id);
}

void Gestures::UnsubscribeAll(const void* owner) {
    if (Runtime* rt = Runtime::Current())
        if (InputModule* m = rt->FindModule<InputModule>()) m->gestures().UnsubscribeAll(owner);
}

}  // namespace engine
