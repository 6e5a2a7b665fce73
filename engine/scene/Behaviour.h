#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/MethodTable.h"

namespace engine {

class Collision2D;
class Collider2D;

// A started engine routine, for StopCoroutine.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A component with an enabled flag and the engine's callbacks.
//
// Lifecycle: Awake once when the object is first active in the hierarchy;
// OnEnable after it and on every later enabling; Start once before the first
// Update/FixedUpdate while enabled; OnDisable on disabling or deactivation;
// OnDestroy on destruction if it woke.
class Behaviour : public Component {
public:
    Behaviour* AsBehaviour() final { return this; }
    const Behaviour* AsBehaviour() const final { return this; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Active in the hierarchy, enabled, and OnEnable has run.
    bool isActiveAndEnabled() const { return enabledNow_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts, dispatched after each physics step (see engine/physics).
    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnCollisionStay2D(Collision2D&) {}
    virtual void OnCollisionExit2D(Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // Engine routines: run at once up to their first wait; stop when the
    // object is deactivated or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    // Named methods and delayed calls (game time; they survive disabling and
    // deactivation and end with the object).
    virtual const MethodTable* Methods() const { return nullptr; }
    bool CallMethod(std::string_view name);
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float firstDelay, float period);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

protected:
    Behaviour() = default;

    // Engine components that never need the per-frame callbacks clear these so
    // the frame loop skips them.
    enum CallbackFlags : std::uint8_t { kWantsUpdate = 1, kWantsFixedUpdate = 2, kWantsLateUpdate = 4 };
    std::uint8_t callbackFlags_ = kWantsUpdate | kWantsFixedUpdate | kWantsLateUpdate;

private:
    friend class Runtime;
    bool enabled_ = true;
    bool awake_ = false;
    bool enabledNow_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace engine
