/*
 * Connects a behaviour to the current Runtime: flag and enabled changes are reported to it, and
 * coroutines and delayed calls are handed to its schedulers. Work is filed under the behaviour's
 * instance ID, which is how the stop, cancel and query methods find it again. Without a current
 * Runtime, scheduling requests are dropped and queries answer false, while CallMethod still works
 * because it needs just the method table.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

Behaviour::CallbackFlagSet& Behaviour::CallbackFlagSet::Set(std::uint8_t bits) {
    if (bits == bits_) return *this;
    // Stored before the Runtime is told, so a read of the flags during the notification sees the
    // new bits.
    bits_ = bits;
    // Constructors set them before the object is attached: nothing to tell yet.
    if (Runtime* rt = Runtime::Current(); rt && owner_->gameObject()) rt->OnCallbackFlagsChanged(*owner_);
    return *this;
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (Runtime* rt = Runtime::Current()) rt->OnEnabledChanged(*this);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    Runtime* rt = Runtime::Current();
    // The enabled flag is not consulted: a disabled behaviour on an active object can still start
    // routines.
    if (!rt || IsDestroyed() || !gameObject() || !gameObject()->activeInHierarchy()) {
        // Starting a routine on an inactive object is refused, as the object
        // could never run it.
        Log::Warning("Coroutine couldn't be started because the game object '" +
                     (gameObject() ? gameObject()->name() : std::string("?")) + "' is inactive");
        return {};
    }
    return Coroutine{rt->engineRoutines().Start(std::move(routine), GetInstanceID())};
}

void Behaviour::StopCoroutine(Coroutine routine) {
    if (Runtime* rt = Runtime::Current(); rt && routine) rt->engineRoutines().Kill(routine.id);
}

void Behaviour::StopAllCoroutines() {
    if (Runtime* rt = Runtime::Current()) rt->engineRoutines().KillOwner(GetInstanceID());
}

bool Behaviour::CallMethod(std::string_view name) {
    const MethodTable* table = Methods();
    // Find tries the class's own entries before its base table, so a derived entry wins over a
    // base entry of the same name.
    const MethodTable::Entry* entry = table ? table->Find(name) : nullptr;
    if (!entry) {
        Log::Error("No method named '" + std::string(name) + "' on " + (gameObject() ? gameObject()->name() : "?"));
        return false;
    }
    entry->call(*this);
    return true;
}

// Shares the lookup and error path of InvokeRepeating; the negative period stands for no
// repetition.
void Behaviour::Invoke(const std::string& name, float delay) { InvokeRepeating(name, delay, -1.0f); }

void Behaviour::InvokeRepeating(const std::string& name, float firstDelay, float period) {
    Runtime* rt = Runtime::Current();
    if (!rt || IsDestroyed()) return;
    const MethodTable* table = Methods();
    const MethodTable::Entry* entry = table ? table->Find(name) : nullptr;
    if (!entry) {
        Log::Error("Trying to Invoke method: " + (gameObject() ? gameObject()->name() : std::string("?")) + "." + name +
                   " couldn't be called.");
        return;
    }
    // The name is resolved now, not when the call falls due. The closure holds a copy of the
    // callable and a weak handle, so a call that comes due after Destroy finds an empty handle and
    // does nothing.
    Ref<Behaviour> self(this);
    MethodTable::Call call = entry->call;
    rt->delayedCalls().Add(GetInstanceID(), name, firstDelay, period, [self, call] {
        if (Behaviour* b = self.Get()) call(*b);
    });
}

void Behaviour::CancelInvoke(const std::string& name) {
    if (Runtime* rt = Runtime::Current()) rt->delayedCalls().Cancel(GetInstanceID(), name);
}

void Behaviour::CancelInvoke() {
    if (Runtime* rt = Runtime::Current()) rt->delayedCalls().CancelOwner(GetInstanceID());
}

bool Behaviour::IsInvoking(const std::string& name) const {
    Runtime* rt = Runtime::Current();
    return rt && rt->delayedCalls().IsPending(GetInstanceID(), name);
}

bool Behaviour::IsInvoking() const {
    Runtime* rt = Runtime::Current();
    return rt && rt->delayedCalls().IsPending(GetInstanceID());
}

}  // namespace engine
