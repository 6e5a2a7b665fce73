#pragma once
// Delayed calls by name, in game time. The scene layer resolves names to
// methods; this queue only keeps time and order.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class DelayedCalls {
public:
    // period < 0: one call. period >= 0: repeating; a period of 0 calls once a frame.
    void Add(std::uint64_t owner, std::string name, double delay, double period, std::function<void()> call);
    void Cancel(std::uint64_t owner, const std::string& name);
    void CancelOwner(std::uint64_t owner);
    bool IsPending(std::uint64_t owner, const std::string& name) const;
    bool IsPending(std::uint64_t owner) const;
    std::size_t Count() const;

    // Calls what is due at `now`, earliest first; each entry at most once per
    // tick, and entries added during the tick wait for the next one.
    void Tick(double now);
    double Now() const { return now_; }

private:
    struct Entry {
        std::uint64_t owner = 0;
        std::string name;
        double due = 0.0;
        double period = -1.0;
        std::uint64_t seq = 0;
        std::function<void()> call;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    std::vector<std::size_t> due_;  // scratch, kept to avoid per-frame allocation
    std::uint64_t seq_ = 0;
    double now_ = 0.0;
    int ticking_ = 0;
};

}  // namespace engine
