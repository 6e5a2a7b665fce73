#pragma once
// Methods a behaviour class lets others call by name: delayed calls, animation
// events and buttons bound in content. Each class declares its table once:
//
//   const MethodTable* Methods() const override {
//       static const MethodTable table = MethodTable::Of<Door>({
//           {"Open", &Door::Open},
//           {"Close", &Door::Close},
//       }, Base::Methods());
//       return &table;
//   }

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;

class MethodTable {
public:
    using Call = std::function<void(Behaviour&)>;
    struct Entry {
        std::string name;
        Call call;
    };

    template <class T>
    static MethodTable Of(std::initializer_list<std::pair<const char*, void (T::*)()>> methods,
                          const MethodTable* base = nullptr) {
        MethodTable table;
        table.base_ = base;
        for (const auto& [name, method] : methods) {
            auto m = method;
            table.entries_.push_back({name, [m](Behaviour& b) { (static_cast<T&>(b).*m)(); }});
        }
        return table;
    }

    const Entry* Find(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.name == name) return &e;
        return base_ ? base_->Find(name) : nullptr;
    }

private:
    std::vector<Entry> entries_;
    const MethodTable* base_ = nullptr;
};

}  // namespace engine
