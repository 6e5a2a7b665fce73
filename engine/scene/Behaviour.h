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
    // The defaults of the per-frame and contact callbacks note that the class
    // has no handler of its own, and the frame loop and the contact delivery
    // stop offering it that call: a class with thousands of instances and no
    // Update costs nothing per frame. An override therefore never calls them.
    virtual void Update() { unusedCallbacks_ |= kWantsUpdate; }
    virtual void FixedUpdate() { unusedCallbacks_ |= kWantsFixedUpdate; }
    virtual void LateUpdate() { unusedCallbacks_ |= kWantsLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts, dispatched after each physics step (see engine/physics).
    virtual void OnCollisionEnter2D(Collision2D&) { unusedContacts_ |= kCollisionEnter; }
    virtual void OnCollisionStay2D(Collision2D&) { unusedContacts_ |= kCollisionStay; }
    virtual void OnCollisionExit2D(Collision2D&) { unusedContacts_ |= kCollisionExit; }
    virtual void OnTriggerEnter2D(Collider2D&) { unusedContacts_ |= kTriggerEnter; }
    virtual void OnTriggerStay2D(Collider2D&) { unusedContacts_ |= kTriggerStay; }
    virtual void OnTriggerExit2D(Collider2D&) { unusedContacts_ |= kTriggerExit; }

    // One bit per contact callback, for HandlesContact.
    enum ContactCallback : std::uint8_t {
        kCollisionEnter = 1,
        kCollisionStay = 2,
        kCollisionExit = 4,
        kTriggerEnter = 8,
        kTriggerStay = 16,
        kTriggerExit = 32,
    };
    // False once the default of that callback has run: the class has no handler.
    bool HandlesContact(ContactCallback callback) const { return (unusedContacts_ & callback) == 0; }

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
    // the frame loop skips them; a change at run time reaches the frame loop's
    // lists at once.
    enum CallbackFlags : std::uint8_t { kWantsUpdate = 1, kWantsFixedUpdate = 2, kWantsLateUpdate = 4 };
    class CallbackFlagSet {
    public:
        CallbackFlagSet(Behaviour* owner, std::uint8_t bits) : owner_(owner), bits_(bits) {}
        CallbackFlagSet(const CallbackFlagSet&) = delete;
        operator std::uint8_t() const { return bits_; }
        CallbackFlagSet& operator=(std::uint8_t bits) { return Set(bits); }
        CallbackFlagSet& operator|=(std::uint8_t bits) { return Set(static_cast<std::uint8_t>(bits_ | bits)); }
        CallbackFlagSet& operator&=(std::uint8_t bits) { return Set(static_cast<std::uint8_t>(bits_ & bits)); }

    private:
        CallbackFlagSet& Set(std::uint8_t bits);
        Behaviour* owner_;
        std::uint8_t bits_;
    };
    CallbackFlagSet callbackFlags_{this, kWantsUpdate | kWantsFixedUpdate | kWantsLateUpdate};

private:
    friend class Runtime;
    std::uint64_t sequence_ = 0;        // creation order, for the callback lists
    std::uint8_t listed_ = 0;           // the callback lists it stands in (callback flags)
    std::uint8_t unusedCallbacks_ = 0;  // per-frame callbacks left at their default
    std::uint8_t unusedContacts_ = 0;   // contact callbacks left at their default
    bool retired_ = false;              // OnDisable/OnDestroy of its destruction sent
    bool enabled_ = true;
    bool awake_ = false;
    bool enabledNow_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace engine
