/*
 * Counts tutorial steps in memory and forwards each report as an analytics event. Step raises the
 * count before sending, so the first event carries 1, while Skip and Complete send the count
 * unchanged.
 */
#include "engine/platform/Tutorial.h"

#include <limits>

#include "engine/platform/Analytics.h"
#include "engine/platform/Settings.h"

namespace engine {

Tutorial::Tutorial(Runtime&) {}

Tutorial* Tutorial::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &runtime->Module<Tutorial>() : nullptr;
}

bool Tutorial::ShouldShow() const { return Settings::GetInt("Platform.Tutorial.Show", 1) != 0; }

void Tutorial::Step() {
    // The count stops at the largest int, because signed overflow is undefined.
    if (steps_ < std::numeric_limits<int>::max()) ++steps_;
    // A failure to record is the analytics stand-in's to report; the tutorial goes on.
    Analytics::SendCustomEvent("tutorial_step", {{"step", steps_}});
}

void Tutorial::Skip() {
    skipped_ = true;
    Analytics::SendCustomEvent("tutorial_skip", {{"step", steps_}});
}

void Tutorial::Complete() {
    completed_ = true;
    Analytics::SendCustomEvent("tutorial_complete", {{"steps", steps_}});
}

}  // namespace engine
