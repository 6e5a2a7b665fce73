#include "game/core/PositionLerp.h"

#include "engine/motion/Easing.h"
#include "engine/motion/Tweens.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace orvane {

// Everything happens in the routine: no per-frame callbacks.
PositionLerp::PositionLerp() { callbackFlags_ = 0; }

void PositionLerp::Start() { StartHandledCoroutine(CR_Lerp(), engine::Segment::Update); }

engine::Routine PositionLerp::CR_Lerp() {
    co_await engine::WaitForSeconds(DelayStartSeconds);
    engine::Transform* own = transform();
    if (!own) co_return;
    _initialPosition = own->position();
    own->SetPosition(_initialPosition + StartVariation);

    // One routine for the whole life of the object: a fresh routine per swing
    // would add a handle to the list every swing, and the list is never pruned.
    // The waits keep to one schedule, so the frame each wait overshoots by is
    // made up by the next and the swings keep their period.
    const float half = LerpDuration * 0.5f;
    double next = engine::Time::time();
    while (true) {
        for (int leg = 0; leg < 2; ++leg) {
            own = transform();
            if (!own) co_return;
            const engine::Vector3 target = _initialPosition + (leg == 0 ? StartVariation : EndVariation);
            engine::Tweens::Move(own, target, half).SetEase(engine::Ease::Linear);
            next += half;
            co_await engine::WaitForSeconds(next - engine::Time::time());
        }
    }
}

}  // namespace orvane
