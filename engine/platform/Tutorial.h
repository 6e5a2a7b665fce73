#pragma once
// Local stand-in for the adaptive tutorial service, which decides whether the
// controls tutorial is shown and hears its progress.
//
// Settings, read on every call:
//   "Platform.Tutorial.Show" (int, default 1): the service's answer to
//       ShouldShow (1 show, 0 do not).
//
// Each report is counted here and also appended to the analytics file as
// "tutorial_step" {"step": n}, "tutorial_skip" {"step": n} or
// "tutorial_complete" {"steps": n}, n being the steps reported so far.

#include "engine/scene/Runtime.h"

namespace engine {

// The tutorial service of a Runtime (runtime.Module<Tutorial>()).
class Tutorial final : public RuntimeModule {
public:
    explicit Tutorial(Runtime& runtime);
    // The service of the current runtime, or null when there is none.
    static Tutorial* Current();

    bool ShouldShow() const;
    void Step();
    void Skip();
    void Complete();

    int steps() const { return steps_; }
    bool skipped() const { return skipped_; }
    bool completed() const { return completed_; }

private:
    int steps_ = 0;
    bool skipped_ = false;
    bool completed_ = false;
};

}  // namespace engine
