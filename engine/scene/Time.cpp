/*
 * Reads the current runtime's TimeState and narrows its doubles to float; SetTimeScale is the one
 * call that writes. While a fixed step runs, deltaTime and time switch to the fixed clock, so the
 * same movement code works in both Update and FixedUpdate.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Runtime.h"

namespace engine {

namespace {
const TimeState& State() {
    // Answers when no runtime exists: times read 0, but timeScale reads 1 and fixedDeltaTime 0.02.
    static const TimeState none;
    Runtime* rt = Runtime::Current();
    return rt ? rt->time() : none;
}
}  // namespace

float Time::deltaTime() {
    const TimeState& t = State();
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }
float Time::time() {
    const TimeState& t = State();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().unscaledTime); }
float Time::timeScale() { return static_cast<float>(State().timeScale); }
void Time::SetTimeScale(float scale) {
    // Negative scales are stored as 0, so -0.5 becomes 0 while 0.5 stays.
    if (Runtime* rt = Runtime::Current()) rt->time().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::maximumDeltaTime() { return static_cast<float>(State().maximumDeltaTime); }
std::int64_t Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

}  // namespace engine
