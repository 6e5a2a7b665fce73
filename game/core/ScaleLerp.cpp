#include "game/core/ScaleLerp.h"

#include "engine/motion/Tweens.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace orvane {

// Everything happens in the routine: no per-frame callbacks.
ScaleLerp::ScaleLerp() { callbackFlags_ = 0; }

void ScaleLerp::Start() { StartHandledCoroutine(CR_Scale(), engine::Segment::Update); }

engine::Routine ScaleLerp::CR_Scale() {
    co_await engine::WaitForSeconds(DelayStartSeconds);
    // The loops keep to one schedule: the frame each wait overshoots by is
    // made up by the next.
    double next = engine::Time::time();
    do {
        engine::Transform* own = transform();
        if (!own) co_return;
        // The last loop's tween has normally ended by now (it started a frame
        // ahead of this wait); finishing it first keeps the target exact and
        // two tweens from fighting over the scale.
        _tween.Kill(/*complete=*/true);
        const engine::Vector3 target = own->localScale();
        own->SetLocalScale(ScaleFrom);
        _tween = engine::Tweens::Scale(own, target, LerpDuration);
        next += LerpDuration;
        co_await engine::WaitForSeconds(next - engine::Time::time());
    } while (Loop);
}

}  // namespace orvane
