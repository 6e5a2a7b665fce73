/*
 * Start hands one routine to the scheduler's Update segment, which waits out the delay and then
 * leaves the punch to a tween.
 */
#include "game/core/AppearWithPunch.h"

#include "engine/motion/Tweens.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Transform.h"

namespace orvane {

namespace {
constexpr int kPunchVibrato = 4;
constexpr float kPunchElasticity = 0.4f;
}  // namespace

// Everything happens in the routine: no per-frame callbacks.
AppearWithPunch::AppearWithPunch() { callbackFlags_ = 0; }

void AppearWithPunch::Start() { StartHandledCoroutine(CR_Punch(), engine::Segment::Update); }

engine::Routine AppearWithPunch::CR_Punch() {
    co_await engine::WaitForSeconds(DelayStartSeconds);
    engine::Transform* own = transform();
    if (!own) co_return;
    // The punch is equal on all three axes: a PunchAmount of 0.2 gives (0.2, 0.2, 0.2).
    engine::Tweens::PunchScale(own, engine::Vector3(1.0f) * PunchAmount, LerpDuration, kPunchVibrato,
                               kPunchElasticity);
}

}  // namespace orvane
