/*
 * Keeps the slot table behind weak handles and registers each object in it for its lifetime.
 * Construction takes a slot and records its generation; destruction empties the slot and advances
 * the generation, so older handles stop matching. The state is global and has no locking.
 */
#include "engine/scene/Object.h"

namespace engine {

namespace {
std::uint64_t g_nextInstanceId = 1;
}

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    // Slot 0 is never handed out, so a zero handle is always empty.
    static std::vector<Slot> slots(1);
    return slots;
}

std::vector<std::uint32_t>& ObjectTable::FreeList() {
    static std::vector<std::uint32_t> freeList;
    return freeList;
}

std::uint32_t ObjectTable::Acquire(Object* object) {
    auto& slots = Slots();
    auto& freeList = FreeList();
    if (!freeList.empty()) {
        const std::uint32_t index = freeList.back();
        freeList.pop_back();
        // The generation stays as Release left it. If slot 3 was released at generation 1, its
        // next object gets (3, 2), and an old handle (3, 1) resolves to null.
        slots[index].object = object;
        return index;
    }
    slots.push_back(Slot{object, 1});
    return static_cast<std::uint32_t>(slots.size() - 1);
}

void ObjectTable::Release(std::uint32_t index) {
    auto& slots = Slots();
    if (index == 0 || index >= slots.size()) return;
    slots[index].object = nullptr;
    ++slots[index].generation;
    FreeList().push_back(index);
}

Object* ObjectTable::Resolve(std::uint32_t index, std::uint32_t generation) {
    const auto& slots = Slots();
    if (index >= slots.size()) return nullptr;
    const Slot& s = slots[index];
    // An object marked destroyed but not yet freed is still returned; Ref::Get filters it out.
    return s.generation == generation ? s.object : nullptr;
}

std::uint32_t ObjectTable::Generation(std::uint32_t index) {
    const auto& slots = Slots();
    return index < slots.size() ? slots[index].generation : 0;
}

// Slot 0 is reserved, hence the minus one.
std::size_t ObjectTable::LiveCount() { return Slots().size() - 1 - FreeList().size(); }

Object::Object() : Object(std::string()) {}

// Members initialise in declaration order, so slot_ must stay declared before generation_, which
// reads it.
Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(g_nextInstanceId++), slot_(ObjectTable::Acquire(this)),
      generation_(ObjectTable::Generation(slot_)) {}

Object::~Object() { ObjectTable::Release(slot_); }

}  // namespace engine
