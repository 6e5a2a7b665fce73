#include "game/core/VantorBehaviour2D.h"

#include <exception>
#include <utility>

#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"

namespace orvane {

namespace {

// The cache while it holds a live component, else a fresh lookup stored in it.
template <class T, class Lookup>
T* Cached(engine::Ref<T>& cache, Lookup lookup) {
    if (T* live = cache.Get()) return live;
    T* found = lookup();
    cache = engine::Ref<T>(found);
    return found;
}

// Runs one step of the destruction; a failure ends that step only.
template <class Step>
void RunStep(Step step) {
    try {
        step();
    } catch (...) {
        // Dropped on purpose: the remaining steps must still run.
    }
}

}  // namespace

engine::Transform* VantorBehaviour2D::transform() const {
    return Cached(_transform, [this]() -> engine::Transform* {
        engine::GameObject* object = gameObject();
        return object ? object->transform() : nullptr;
    });
}

engine::Animator* VantorBehaviour2D::animator() const {
    return Cached(_animator, [this] { return GetComponent<engine::Animator>(); });
}

engine::Collider2D* VantorBehaviour2D::collider2D() const {
    return Cached(_collider2D, [this] { return GetComponent<engine::Collider2D>(); });
}

engine::SpriteRenderer* VantorBehaviour2D::spriteRenderer() const {
    return Cached(_renderer, [this] { return GetComponent<engine::SpriteRenderer>(); });
}

engine::Material* VantorBehaviour2D::material() const {
    // A material taken from a renderer lives only as long as that renderer.
    if (_materialFromRenderer && !_materialOwner.Get()) _material.Reset();
    if (engine::Material* live = _material.Get()) return live;
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    engine::Material* found = renderer ? renderer->material() : nullptr;
    _material = engine::Ref<engine::Material>(found);
    _materialOwner = engine::Ref<engine::Renderer>(renderer);
    _materialFromRenderer = found != nullptr;
    return found;
}

engine::Rigidbody2D* VantorBehaviour2D::rigidbody2D() const {
    return Cached(_rigidbody2D, [this] { return GetComponent<engine::Rigidbody2D>(); });
}

void VantorBehaviour2D::SetAnimator(engine::Animator* value) { _animator = engine::Ref<engine::Animator>(value); }

void VantorBehaviour2D::SetSpriteRenderer(engine::SpriteRenderer* value) {
    _renderer = engine::Ref<engine::SpriteRenderer>(value);
}

void VantorBehaviour2D::SetMaterial(engine::Material* value) {
    _material = engine::Ref<engine::Material>(value);
    _materialOwner.Reset();
    _materialFromRenderer = false;
}

void VantorBehaviour2D::StopMyCoroutines() {
    if (!_coroutineHandles) return;
    for (const engine::RoutineHandle& handle : *_coroutineHandles) engine::Scheduler::Kill(handle);
}

void VantorBehaviour2D::Awake() { _coroutineHandles.emplace(); }

void VantorBehaviour2D::OnDestroy() {
    // The listed routines; a routine that fails to die does not spare the rest.
    if (_coroutineHandles) {
        for (const engine::RoutineHandle& handle : *_coroutineHandles)
            RunStep([&handle] { engine::Scheduler::Kill(handle); });
    } else {
        RunStep([this] { LogMissingHandles(); });
    }
    RunStep([this] { KillTweensOfObject(); });
    RunStep([this] { StopAllCoroutines(); });
    RunStep([this] { CancelInvoke(); });
}

engine::RoutineHandle VantorBehaviour2D::StartHandledCoroutine(engine::Routine routine, engine::Segment segment) {
    if (!_coroutineHandles) {
        LogMissingHandles();
        return {};
    }
    const engine::RoutineHandle handle = engine::Scheduler::Run(std::move(routine), segment);
    _coroutineHandles->push_back(handle);
    return handle;
}

void VantorBehaviour2D::KillTweensOfObject() {
    // Transform tweens are aimed at the transform, so it counts as the object
    // here; the values stay where the tweens left them.
    engine::GameObject* object = gameObject();
    if (!object) return;
    engine::Tweens::KillTarget(object, /*complete=*/false);
    engine::Tweens::KillTarget(object->transform(), /*complete=*/false);
    engine::Tweens::KillTarget(this, /*complete=*/false);
}

void VantorBehaviour2D::LogMissingHandles() const {
    const engine::GameObject* object = gameObject();
    engine::Log::Info("Coroutine Handles not initialized:" + (object ? object->name() : name()));
}

}  // namespace orvane
