#pragma once
// dynamic_cast for component lookups, answered from a small cache keyed by the
// object's dynamic type. GetComponent<T> and friends ask the same few
// questions every frame ("is this CircleCollider2D a Collider2D?"); the
// compiler's cast walks the class hierarchy and compares type names each
// time. For one complete type the answer (null, or the same pointer offset)
// never changes, so it is worked out once per type and read afterwards.
// Game thread only, like the lookups that use it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

template <class T, class From>
T* TypeCast(From* object) {
    static_assert(std::is_polymorphic_v<From>);
    if (!object) return nullptr;
    if constexpr (std::is_base_of_v<T, From>) {
        return static_cast<T*>(object);
    } else {
        struct Entry {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = 0;
            bool is = false;
        };
        static std::array<Entry, 64> cache;
        const std::type_info* type = &typeid(*object);
        // Type descriptors lie a few bytes apart: spread them over the slots.
        const std::uintptr_t hash = reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull;
        Entry& e = cache[static_cast<std::size_t>(hash >> 58)];
        if (e.type != type) {
            // First time this type is asked about here (or it shares the slot).
            T* cast = dynamic_cast<T*>(object);
            e.type = type;
            e.is = cast != nullptr;
            e.offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object) : 0;
            return cast;
        }
        if (!e.is) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(object) + e.offset);
    }
}

}  // namespace engine
