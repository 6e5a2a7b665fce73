#pragma once
#include <functional>
#include <vector>

namespace engine {

// Something a routine can wait for: a scene load, an HTTP request.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const { return done_; }
    virtual float Progress() const { return done_ ? 1.0f : progress_; }

    bool isDone() const { return IsDone(); }
    float progress() const { return Progress(); }

    // Listeners called once when the operation completes.
    void OnCompleted(std::function<void()> f) {
        if (done_) f();
        else completed_.push_back(std::move(f));
    }

protected:
    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        if (done_) return;
        done_ = true;
        auto listeners = std::move(completed_);
        completed_.clear();
        for (auto& f : listeners) f();
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::vector<std::function<void()>> completed_;
};

}  // namespace engine
