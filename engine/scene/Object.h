#pragma once
// The root of every engine object, and the weak handles the game keeps to them.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

// Generation-indexed slots: a handle is (slot, generation), so checking
// whether it is still alive is one array read, and handles cost nothing.
class ObjectTable {
public:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::uint32_t Acquire(Object* object);
    static void Release(std::uint32_t index);
    static Object* Resolve(std::uint32_t index, std::uint32_t generation);
    static std::uint32_t Generation(std::uint32_t index);
    static std::size_t LiveCount();

private:
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeList();
};

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    // Decimal, unique per run.
    std::uint64_t GetInstanceID() const { return instanceId_; }
    std::string InstanceIdText() const { return std::to_string(instanceId_); }
    // True from the moment Destroy is called; the memory lives to the frame's end.
    bool IsDestroyed() const { return destroyed_; }

    std::uint32_t SlotIndex() const { return slot_; }
    std::uint32_t SlotGeneration() const { return generation_; }

    // Implemented by the scene layer (Runtime.cpp): deferred to the frame's end.
    static void Destroy(Object* object, float delay = 0.0f);

protected:
    friend class Runtime;
    friend class GameObject;
    void MarkDestroyed() { destroyed_ = true; }

private:
    std::string name_;
    std::uint64_t instanceId_;
    std::uint32_t slot_;
    std::uint32_t generation_;
    bool destroyed_ = false;
};

// A weak handle. Reads as empty once the object is destroyed (from the call
// to Destroy on, not only once the memory is gone).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Assign(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Assign(static_cast<T*>(other.Get()));
    }

    T* Get() const {
        if (index_ == 0) return nullptr;
        Object* o = ObjectTable::Resolve(index_, generation_);
        if (!o || o->IsDestroyed()) return nullptr;
        return static_cast<T*>(o);
    }
    // The object even if Destroy was called this frame (for engine internals).
    T* GetEvenIfDestroyed() const {
        if (index_ == 0) return nullptr;
        return static_cast<T*>(ObjectTable::Resolve(index_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { index_ = 0; generation_ = 0; }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    void Assign(T* object) {
        if (!object) return;
        const Object* base = object;
        index_ = base->SlotIndex();
        generation_ = base->SlotGeneration();
    }
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// Unity-style liveness test for raw pointers obtained this call.
inline bool IsAlive(const Object* o) { return o && !o->IsDestroyed(); }

}  // namespace engine
