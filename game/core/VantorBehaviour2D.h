#pragma once
// The common base of nearly every behaviour of the game. It gives each object
// the mission objective ids the scene sets on it, one list of the scheduler
// routines it started (stopped together, and stopped when the object goes),
// and cached accessors for the object's own components.
//
// Subclasses that replace Awake or OnDestroy call the base's; Awake first,
// before any scheduler routine starts, since it creates the handle list. Every
// scheduler routine a subclass starts has its handle appended to
// _coroutineHandles at once (StartHandledCoroutine does both); handles are
// never removed.

#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class Collider2D;
class Material;
class Renderer;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace orvane {

class VantorBehaviour2D : public engine::Behaviour {
public:
    // Ids of the mission indicators that belong to this object; may be empty.
    std::vector<std::string> MatchingObjectiveIds;

    // Cached lookups: each returns its cache while it holds a live component
    // and otherwise looks the component up again (an empty answer is cached
    // too, and looked up again on the next read).
    engine::Transform* transform() const;
    engine::Animator* animator() const;
    engine::Collider2D* collider2D() const;
    engine::SpriteRenderer* spriteRenderer() const;
    // The own material instance of the renderer on this object (any kind).
    engine::Material* material() const;
    engine::Rigidbody2D* rigidbody2D() const;

    // Store the reference as given, an empty one included (which makes the
    // next read look the component up again).
    void SetAnimator(engine::Animator* value);
    void SetSpriteRenderer(engine::SpriteRenderer* value);
    void SetMaterial(engine::Material* value);

    // Kills every listed scheduler routine, in list order. The list keeps its
    // entries; killing an ended routine does nothing.
    void StopMyCoroutines();

    // Waking: creates the empty handle list.
    void Awake() override;
    // Destruction: stops the listed routines, kills the tweens aimed at this
    // object without completing them, stops the engine routines and cancels the
    // delayed calls. Every step runs even when an earlier one fails, so nothing
    // is left aimed at a destroyed object.
    void OnDestroy() override;

protected:
    VantorBehaviour2D() = default;

    // Runs a routine on the scheduler and lists its handle. Before Awake there
    // is no list: the routine is refused, with the same log line the
    // destruction step writes, rather than left running unlisted.
    engine::RoutineHandle StartHandledCoroutine(engine::Routine routine,
                                                engine::Segment segment = engine::Segment::Update);

    // Missing until the object wakes.
    std::optional<std::vector<engine::RoutineHandle>> _coroutineHandles;

private:
    void LogMissingHandles() const;
    void KillTweensOfObject();

    mutable engine::Ref<engine::Transform> _transform;
    mutable engine::Ref<engine::Animator> _animator;
    mutable engine::Ref<engine::Collider2D> _collider2D;
    mutable engine::Ref<engine::SpriteRenderer> _renderer;
    mutable engine::Ref<engine::Material> _material;
    mutable engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    // A material looked up from this object's renderer goes with that renderer.
    mutable engine::Ref<engine::Renderer> _materialOwner;
    mutable bool _materialFromRenderer = false;
};

}  // namespace orvane
