#pragma once
// C++20 coroutines as the engine's routines. A routine is lazy: it does not
// run until a runner (or a parent routine awaiting it) starts it, and from then
// on it runs synchronously up to its first wait.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class AsyncOperation;

// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind : std::uint8_t {
        None,        // running or just started
        NextFrame,   // resume on the runner's next tick
        Seconds,     // seconds on the runner's own clock (game time unless the runner says otherwise)
        RealSeconds, // seconds of real (unscaled) time, whatever the runner's clock
        FixedStep,   // resume at the next fixed step
        Condition,   // resume once `condition` returns true
        Async,       // resume once the operation reports done
    };
    Kind kind = Kind::None;
    double duration = 0.0;            // as asked by the awaitable
    double until = 0.0;               // absolute target, set when the runner arms the wait
    std::uint64_t suspendedTick = 0;  // runner tick in which the wait was armed
    bool armed = false;
    std::function<bool()> condition;
    const AsyncOperation* operation = nullptr;
};

struct RoutineRecord;

// The coroutine type every engine routine returns.
class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        std::coroutine_handle<> continuation;  // the routine that awaits this one

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child inside the awaiting routine's record.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Bookkeeping for one running routine tree (a root and the children it awaits).
class RoutineRunner;

struct RoutineRecord {
    RoutineRunner* runner = nullptr;
    std::uint64_t id = 0;
    std::uint64_t owner = 0;  // instance id of the owning behaviour, 0 for none
    Routine::Handle root;
    std::coroutine_handle<> current;  // innermost suspended frame
    RoutineWait wait;
    bool finished = false;
    bool killed = false;
    bool running = false;
};

// ---- Awaitables ---------------------------------------------------------
// Each awaitable only says what it waits for; the runner that resumed the
// routine arms the wait against its own clocks once the routine has suspended.

namespace detail {
template <class Fill>
struct WaitAwaiter {
    Fill fill;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        RoutineRecord* r = h.promise().record;
        r->current = h;
        r->wait = RoutineWait{};
        fill(r->wait);
    }
    void await_resume() const noexcept {}
};
template <class Fill>
WaitAwaiter<Fill> MakeWait(Fill f) { return WaitAwaiter<Fill>{std::move(f)}; }
}  // namespace detail

inline auto NextFrame() {
    return detail::MakeWait([](RoutineWait& w) { w.kind = RoutineWait::Kind::NextFrame; });
}
// Seconds on the runner's clock: game time for engine routines and the update
// segment. A wait of 0 resumes on the next frame, never in the same one.
inline auto WaitForSeconds(double seconds) {
    return detail::MakeWait([seconds](RoutineWait& w) {
        w.kind = RoutineWait::Kind::Seconds;
        w.duration = seconds;
    });
}
inline auto WaitForSecondsRealtime(double seconds) {
    return detail::MakeWait([seconds](RoutineWait& w) {
        w.kind = RoutineWait::Kind::RealSeconds;
        w.duration = seconds;
    });
}
inline auto WaitForFixedUpdate() {
    return detail::MakeWait([](RoutineWait& w) { w.kind = RoutineWait::Kind::FixedStep; });
}
inline auto WaitUntil(std::function<bool()> condition) {
    return detail::MakeWait([c = std::move(condition)](RoutineWait& w) mutable {
        w.kind = RoutineWait::Kind::Condition;
        w.condition = std::move(c);
    });
}
inline auto WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
inline auto WaitFor(const AsyncOperation& op) {
    return detail::MakeWait([&op](RoutineWait& w) {
        w.kind = RoutineWait::Kind::Async;
        w.operation = &op;
    });
}

}  // namespace engine
