#pragma once
// An event of a UI control (a click, a value change, the end of an edit).
// Code adds listeners; content binds named methods of behaviours, which are
// called first, through the behaviour's method table (an unknown name writes
// a log line and does nothing else). A listener that throws is logged and the
// rest still run.

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener. A listener added while the event is
    // being invoked first hears the next Invoke.
    int AddListener(Listener listener) {
        Entry e{++lastId_, std::move(listener), false};
        if (invoking_ > 0) {
            added_.push_back(std::move(e));
        } else {
            listeners_.push_back(std::move(e));
        }
        return lastId_;
    }
    // Safe from inside a listener, even its own.
    void RemoveListener(int id) {
        for (auto& l : listeners_)
            if (l.id == id) l.removed = true;
        std::erase_if(added_, [id](const Entry& e) { return e.id == id; });
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.removed = true;
        added_.clear();
        Compact();
    }
    int listenerCount() const {
        int n = static_cast<int>(added_.size());
        for (const auto& l : listeners_) n += !l.removed;
        return n;
    }

    // A method of `target` called by name (its arguments are not passed).
    void AddPersistentCall(Behaviour* target, std::string methodName) {
        persistent_.push_back({Ref<Behaviour>(target), std::move(methodName)});
    }
    int persistentCallCount() const { return static_cast<int>(persistent_.size()); }

    void Invoke(Args... args) {
        ++invoking_;
        // By index: a named call may add more (they wait for the next Invoke).
        const std::size_t persistentCount = persistent_.size();
        for (std::size_t i = 0; i < persistentCount && i < persistent_.size(); ++i) {
            Behaviour* target = persistent_[i].target.Get();
            if (!target) continue;
            const std::string name = persistent_[i].method;  // the list may grow meanwhile
            Guard([&] { target->CallMethod(name); });
        }
        // The list does not move while listeners run: additions wait in
        // added_, removals only mark their entry.
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            if (listeners_[i].removed) continue;
            Guard([&] { listeners_[i].fn(args...); });
        }
        --invoking_;
        Compact();
    }

private:
    struct Entry {
        int id;
        Listener fn;
        bool removed;
    };
    struct Persistent {
        Ref<Behaviour> target;
        std::string method;
    };
    template <class F>
    static void Guard(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Exception: ") + e.what());
        } catch (...) {
            Log::Exception("Exception: unknown error in a UI event listener");
        }
    }
    void Compact() {
        if (invoking_ > 0) return;
        std::erase_if(listeners_, [](const Entry& e) { return e.removed; });
        for (Entry& e : added_) listeners_.push_back(std::move(e));
        added_.clear();
    }

    std::vector<Entry> listeners_;
    std::vector<Entry> added_;
    std::vector<Persistent> persistent_;
    int lastId_ = 0;
    int invoking_ = 0;
};

}  // namespace engine
