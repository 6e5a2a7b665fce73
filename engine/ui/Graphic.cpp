/*
 * Computes the transition tint from the clock whenever it is asked for, so a fade needs no update
 * step.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Time.h"

namespace engine {

Graphic::Graphic() { callbackFlags_ = 0; }

void Graphic::CrossFadeColor(const Color& target, float duration) {
    // Must come before the other fields change: an interrupted fade continues from the tint it had
    // reached.
    tintFrom_ = tint();
    tintTo_ = target;
    tintStart_ = Time::realtimeSinceStartup();
    tintDuration_ = std::max(0.0f, duration);
}

Color Graphic::tint() const {
    if (tintDuration_ <= 0.0f) return tintTo_;
    const float t = (Time::realtimeSinceStartup() - tintStart_) / tintDuration_;
    return Color::Lerp(tintFrom_, tintTo_, t);
}

}  // namespace engine
