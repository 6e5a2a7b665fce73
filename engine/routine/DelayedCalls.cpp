/*
 * Keeps a list of timed calls and fires the due ones from Tick. Cancelling only marks an entry,
 * and the outermost Tick erases marked entries once its calls are done, so calls may add or cancel
 * entries while the list is being walked. Queries skip marked entries, so a cancelled call stops
 * counting at once.
 */
#include "engine/routine/DelayedCalls.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kClockSlack = 1e-9;
}

void DelayedCalls::Add(std::uint64_t owner, std::string name, double delay, double period,
                       std::function<void()> call) {
    Entry e;
    e.owner = owner;
    e.name = std::move(name);
    // Counted from the time of the latest Tick; a negative delay counts as 0.
    e.due = now_ + (delay > 0.0 ? delay : 0.0);
    e.period = period;
    e.seq = ++seq_;
    e.call = std::move(call);
    entries_.push_back(std::move(e));
}

void DelayedCalls::Cancel(std::uint64_t owner, const std::string& name) {
    for (auto& e : entries_)
        if (e.owner == owner && e.name == name) e.cancelled = true;
}

void DelayedCalls::CancelOwner(std::uint64_t owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.cancelled = true;
}

bool DelayedCalls::IsPending(std::uint64_t owner, const std::string& name) const {
    for (const auto& e : entries_)
        if (!e.cancelled && e.owner == owner && e.name == name) return true;
    return false;
}

bool DelayedCalls::IsPending(std::uint64_t owner) const {
    for (const auto& e : entries_)
        if (!e.cancelled && e.owner == owner) return true;
    return false;
}

std::size_t DelayedCalls::Count() const {
    std::size_t n = 0;
    for (const auto& e : entries_)
        if (!e.cancelled) ++n;
    return n;
}

void DelayedCalls::Tick(double now) {
    now_ = now;
    const std::uint64_t lastSeq = seq_;
    due_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.cancelled && e.seq <= lastSeq && now + kClockSlack >= e.due) due_.push_back(i);
    }
    // Calls due at the same moment run in the order they were added.
    std::sort(due_.begin(), due_.end(), [this](std::size_t a, std::size_t b) {
        if (entries_[a].due != entries_[b].due) return entries_[a].due < entries_[b].due;
        return entries_[a].seq < entries_[b].seq;
    });

    ++ticking_;
    for (std::size_t index : due_) {
        // Entries may be appended while calls run, so re-read by index.
        if (entries_[index].cancelled) continue;
        std::function<void()> call;
        if (entries_[index].period < 0.0) {
            // Marked before the call runs, so inside it IsPending no longer sees this entry and
            // the same name can be added afresh.
            entries_[index].cancelled = true;
            call = std::move(entries_[index].call);
        } else {
            Entry& e = entries_[index];
            // With period 1 and due 3, a tick at 3.2 gives 4 and keeps the rhythm; a tick at 7.5
            // skips ahead to 8.5.
            e.due = e.period > 0.0 ? e.due + e.period : now;
            // A long hitch must not queue a burst of catch-up calls.
            if (e.due + kClockSlack < now) e.due = now + e.period;
            call = e.call;
        }
        if (call) call();
    }
    --ticking_;

    // due_ holds indices into entries_, so nothing may be erased while a tick is still using them.
    if (ticking_ == 0)
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
                       entries_.end());
}

}  // namespace engine
